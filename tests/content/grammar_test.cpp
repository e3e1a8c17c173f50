// Every data file parses and follows the element and attribute grammar the game reads.
#include <gtest/gtest.h>

#include "content/ContentFiles.h"

using namespace content;

namespace {

// Checks a small XML text against the grammar of the named file. The problems come back as strings
// of their own, so the local document may go away.
std::vector<std::string> check(const std::string& file, const char* xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml));
    return checkGrammar(doc.document_element(), ruleOf(file));
}

}  // namespace

// Shows that the checker can fail, without which a clean result for the real files would prove
// little. Clean fixtures stand among the faulty ones to show that it does not report too much.
TEST(ContentGrammar, CheckerFindsEachKindOfFault) {
    struct Case {
        const char* file;
        const char* xml;
        const char* fault;  // part of the expected report; nullptr for a clean fixture
    };
    // The near misses matter most. "81002:10;;" is clean because empty list parts are skipped,
    // while "3,,9" is bad because a frame list allows none. A scene directly under storys is
    // refused since the level between them is missing.
    const Case cases[] = {
        {"maps.xml", R"(<maps><map id="20010001" imgFile="80000000" type="1" layer="0"/></maps>)", nullptr},
        {"maps.xml", R"(<maps><map id="20010001" imgFile="80000000" type="1"/></maps>)", "missing layer"},
        {"maps.xml", R"(<maps><map id="20010001" imgFile="8000000x" type="1" layer="0"/></maps>)", "bad imgFile"},
        {"maps.xml", R"(<maps><map id="1" imgFile="2" type="1" layer="0" tint="3"/></maps>)", "unknown attribute tint"},
        {"maps.xml", R"(<maps><maps id="1"/></maps>)", "element not read"},
        {"roles.xml", R"(<res><resImg id="1" imgFile="1" displayW="9" displayH="9" animaFrame="3,,9"/></res>)",
         "bad animaFrame"},
        {"skills.xml",
         R"(<root><effectGroup id="1" type="1"><effect resId="2" imgFile="2" statu="0" animaFrame="4,8" loop="1"
            playSpeed="60" displayW="9" displayH="9"/></effectGroup></root>)",
         "bad animaFrame"},
        {"item.xml",
         R"(<Objects><obj id="1" name="a" desc="b" icon="2" type="1" lv="1" price="5" expropertie="81002:10;;"/></Objects>)",
         nullptr},
        {"item.xml",
         R"(<Objects><obj id="1" name="a" desc="b" icon="2" type="1" lv="1" price="5" expropertie="81002;81001:5"/></Objects>)",
         "bad expropertie"},
        {"item.xml",
         R"(<Objects><obj id="1" name="a" desc="b" icon="2" type="1" lv="1" price="5" expropertie="81002:10:5"/></Objects>)",
         "bad expropertie"},
        {"item.xml", R"(<Objects><obj id="1" name="" desc="b" icon="2" type="1" lv="1" price="5"/></Objects>)",
         "bad name"},
        {"plots.xml", R"(<plots><storys><level id="1"><scene id="1" stat="2"><story id="1" roleId="2"
            direction="0" content="Hi"/></scene></level></storys></plots>)",
         nullptr},
        {"plots.xml", R"(<plots><storys><scene id="1" stat="2"/></storys></plots>)", "element not read"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = check(c.file, c.xml);
        if (!c.fault) {
            EXPECT_TRUE(problems.empty()) << c.xml << "\n" << join(problems);
        } else {
            // Looks for the fault anywhere in the joined report, so further problems in the same
            // fixture do not fail the case.
            EXPECT_NE(join(problems).find(c.fault), std::string::npos) << c.xml << "\n" << join(problems);
        }
    }
}

TEST(ContentGrammar, AttributeListsReadAsTheStoreReadsThem) {
    EXPECT_EQ(toAttributes("81002:10;81001:10;81006:1"),
              (std::vector<std::pair<int, int>>{{81002, 10}, {81001, 10}, {81006, 1}}));
    // Separators at either end add no pair.
    EXPECT_EQ(toAttributes(";81002:10;"), (std::vector<std::pair<int, int>>{{81002, 10}}));
    // An empty text is a list without pairs, which differs from the missing value that the
    // malformed texts below give.
    EXPECT_EQ(toAttributes(""), (std::vector<std::pair<int, int>>{}));
    EXPECT_FALSE(toAttributes("81002"));
    EXPECT_FALSE(toAttributes("81002:10:5"));
    EXPECT_FALSE(toInt("1.9"));
    EXPECT_EQ(toInt("-84"), -84);
}

// Common files are read once from assets/conf, the others once for each language.
TEST(ContentGrammar, EveryDataFileOfEveryLanguageFollowsItsGrammar) {
    std::vector<std::pair<std::string, std::string>> files;  // path, file name
    for (const std::string& file : kCommonFiles) files.emplace_back(assetPath(file), file);
    for (const std::string& language : kLanguages)
        for (const std::string& file : kLanguageFiles) files.emplace_back(assetPath(file, language), file);
    // Seven common files and three in each of three languages make 16. A changed list must change
    // this number too, so a file cannot drop out unnoticed.
    ASSERT_EQ(files.size(), 16u);
    for (const auto& [path, file] : files) {
        Document document;
        std::string error;
        // A file that does not load ends the test here, while grammar problems are only recorded
        // and the loop goes on to the next file.
        ASSERT_TRUE(load(document, path, &error)) << error;
        const std::vector<std::string> problems = checkGrammar(document.root, ruleOf(file));
        EXPECT_TRUE(problems.empty()) << path << "\n" << join(problems);
        // The grammar demands no children, so a bare root element would pass it; this check
        // catches that.
        EXPECT_TRUE(document.root.first_child()) << path << " is empty";
    }
}
