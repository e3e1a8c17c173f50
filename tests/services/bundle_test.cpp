/*
 * Checks the lookup of interface texts by language and key, first on small bundles written inline
 * and then on the JSON bundles in the source tree. A test loads a bundle under a language code,
 * picks the current language and reads texts, so load and setLanguage both come before the first
 * lookup. Faults show up as a false result with an error text, or as the key itself plus a log
 * line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LogCapture.h"
#include "platform/bundle/TextBundles.h"

namespace qv {
namespace {

using test::LogCapture;

TEST(TextBundlesTest, LooksUpInTheCurrentLanguage) {
    TextBundles texts;
    ASSERT_TRUE(texts.load("en", R"({"TXT_OK":"OK","TXT_BACK":"Back"})"));
    ASSERT_TRUE(texts.load("zh", R"({"TXT_OK":"确定"})"));
    texts.setLanguage("en");
    EXPECT_EQ(texts.text("TXT_OK"), "OK");
    texts.setLanguage("zh");
    EXPECT_EQ(texts.text("TXT_OK"), "确定");
    // The keys come back sorted, not in load order: TXT_OK was loaded first but TXT_BACK leads.
    EXPECT_EQ(texts.keys("en"), (std::vector<std::string>{"TXT_BACK", "TXT_OK"}));
}

TEST(TextBundlesTest, FillsTheOneParameter) {
    TextBundles texts;
    ASSERT_TRUE(texts.load("en", R"({"MSG_RESURRECTION_HERO":"Spend {0} gold?","TXT_GOLD":"Gold"})"));
    texts.setLanguage("en");
    EXPECT_EQ(texts.text("MSG_RESURRECTION_HERO", "3000"), "Spend 3000 gold?");
    EXPECT_EQ(texts.text("MSG_RESURRECTION_HERO"), "Spend {0} gold?") << "without a value the mark stays";
    EXPECT_EQ(texts.text("TXT_GOLD", "5"), "Gold") << "a text without a mark ignores the value";
    // Each {0} is replaced, while {1} stays as it is because there is a single parameter.
    EXPECT_EQ(fillParameter("{0}+{0}={1}", "x"), "x+x={1}");
    EXPECT_EQ(fillParameter("{0", "x"), "{0");
}

TEST(TextBundlesTest, MissingKeyAnswersWithItselfAndIsReportedOnce) {
    TextBundles texts;
    ASSERT_TRUE(texts.load("en", R"({"TXT_OK":"OK"})"));
    texts.setLanguage("en");
    LogCapture log;
    EXPECT_EQ(texts.text("TXT_NOPE"), "TXT_NOPE");
    // The second lookup goes through the overload with a value, and still adds no second log line
    // for the same key.
    EXPECT_EQ(texts.text("TXT_NOPE", "1"), "TXT_NOPE");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.any("TXT_NOPE"));
    texts.setLanguage("tw");  // no bundle at all
    EXPECT_EQ(texts.text("TXT_OK"), "TXT_OK");
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(TextBundlesTest, RefusesWhatIsNotAnObjectOfTexts) {
    TextBundles texts;
    ASSERT_TRUE(texts.load("en", R"({"TXT_OK":"OK"})"));
    // One case is broken JSON, one is an array, and two are objects with a value that is not a
    // text.
    for (const char* bad : {"{", "[1]", R"({"TXT_OK":3})", R"({"TXT_OK":null})"}) {
        std::string error;
        EXPECT_FALSE(texts.load("en", bad, &error)) << bad;
        EXPECT_NE(error.find("\"en\""), std::string::npos) << error;
    }
    EXPECT_TRUE(texts.has("en", "TXT_OK")) << "a refused bundle leaves the old one";
}

// A file that cannot be opened gives an empty string, so callers must check what they got.
std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(QUORVANE_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every key that the game shows must be in each of the three bundles.
TEST(ShippedTextBundlesTest, HoldEveryRequiredKey) {
    std::vector<std::string> required;
    std::istringstream list(readSource("content/texts/required-keys.txt"));
    for (std::string line; std::getline(list, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') required.push_back(line);
    }
    // Without this check an unreadable or nearly empty list would let the loop below pass with
    // nothing tested.
    ASSERT_GT(required.size(), 100u);
    for (const std::string code : {"en", "zh", "tw"}) {
        TextBundles texts;
        std::string error;
        ASSERT_TRUE(texts.load(code, readSource("content/texts/" + code + ".json"), &error)) << error;
        for (const std::string& key : required) EXPECT_TRUE(texts.has(code, key)) << code << ".json lacks " << key;
    }
}

}  // namespace
}  // namespace qv
