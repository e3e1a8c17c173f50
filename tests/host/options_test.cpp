/*
 * Feeds argument lists to parseOptions and script texts to parseScript and checks what they
 * return. Both report failure through an error string that is empty on success, so a test looks at
 * the error before it reads the parsed values.
 */
#include "platform/host/Options.h"
#include "platform/host/Script.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Options, ReadsEveryOption) {
    auto p = parseOptions({"--assets", "a", "--data-dir", "d", "--lang", "zh", "--window", "1280x720", "--headless",
                           "--simulate", "--draw-all", "--run-for", "3000", "--script", "s.txt", "--screenshot", "x.png",
                           "--seed", "42", "--verbose"});
    ASSERT_EQ(p.error, "");
    const Options& o = p.options;
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.lang, "zh");
    EXPECT_EQ(o.windowWidth, 1280);
    EXPECT_EQ(o.windowHeight, 720);
    EXPECT_TRUE(o.headless && o.simulate && o.drawAll && o.verbose && o.seedGiven);
    EXPECT_EQ(o.runForMs, 3000);
    EXPECT_EQ(o.seed, 42u);
}

TEST(Options, RejectsBadArguments) {
    // The lists cover an unknown option, an unknown language, a window without a height or with
    // zero width, a negative time, a number with trailing letters, and two options whose value is
    // missing.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"}, {"--lang", "fr"}, {"--window", "100"}, {"--window", "0x5"},
        {"--run-for", "-1"}, {"--run-for", "12abc"}, {"--seed"}, {"--assets"},
    };
    for (const auto& args : bad) EXPECT_NE(parseOptions(args).error, "") << args[0];
}

TEST(Script, ParsesEveryAction) {
    auto s = parseScript("# comment\n\nat 100 down 10 20\nat 120 move 11.5 20\nat 140 up 12 20\n"
                         "at 200 tap 5 6\nat 300 key back\nat 400 screenshot a.png\nat 500 quit\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 7u);
    // The comment and the blank line yield no event, so index 1 is the move at 120 ms.
    EXPECT_EQ(s.events[1].kind, ScriptEvent::Kind::Move);
    EXPECT_FLOAT_EQ(s.events[1].x, 11.5f);
    EXPECT_EQ(s.events[4].text, "back");
    EXPECT_EQ(s.events[6].atMs, 500);
}

TEST(Script, MalformedLineNamesItsNumber) {
    for (const char* text : {"at 1 quit\nat x tap 1 2\n", "at 1 quit\nat 5 tap 1\n", "at 1 quit\nat 5 jump\n",
                             "at 1 quit\nwhen 5 quit\n",
                             // Times the loop cannot hold, and coordinates that are no place on screen.
                             "at 1 quit\nat 9223372036854775807 tap 1 2\n", "at 1 quit\nat 1000000000000001 quit\n",
                             "at 1 quit\nat 10 down nan 5\n", "at 1 quit\nat 10 move 5 inf\n",
                             "at 1 quit\nat 10 up -infinity 5\n"}) {
        auto s = parseScript(text);
        EXPECT_EQ(s.error.rfind("line 2:", 0), 0u) << s.error;
        EXPECT_TRUE(s.events.empty());
    }
    // The greatest time accepted: one more fails above. Negative and exponent coordinates pass
    // because they are finite.
    EXPECT_EQ(parseScript("at 1000000000000000 tap -3.5 1e6\n").error, "");
}

}  // namespace
}  // namespace qv
