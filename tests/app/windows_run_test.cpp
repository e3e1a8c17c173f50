// Stage 1 played from a first start through its talks, a pause and the result window, won
// and lost, in each language. Every run works in build/screenshots/windows/LANG, so its
// pictures stay there for a person to look at, and keeps its profile in a new folder.

#include "FirstStartRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = first_start::fs;

// A run of a script in a language, kept in build/screenshots/windows/LANG.
struct LangRun {
    LangRun(const std::string& scriptName, const std::string& lang)
        : folder(fs::path(QUORVANE_BINARY_DIR) / "screenshots" / "windows" / lang),
          run("windows-" + lang, 900000, false, scriptName, {folder, lang}),
          trace(run.trace) {}

    // The first of the words still missing from the trace in this order; empty when all stand.
    std::string missingInOrder(const std::vector<std::string>& words) const {
        return first_start::missingInOrder(trace, words);
    }
    int countBetween(const std::string& words, const std::string& from, const std::string& to) const {
        const std::size_t start = run.find(from), end = run.find(to, start);
        int n = 0;
        for (std::size_t at = run.find(words, start); at != std::string::npos && at < end; at = run.find(words, at + 1))
            ++n;
        return n;
    }

    fs::path folder;
    first_start::Run run;
    const std::string& trace;
};

// One language's runs, one after the other: they share the language's working folder.
class WindowsRun : public testing::TestWithParam<const char*> {};

TEST_P(WindowsRun, StageOneWonIntoStageTwoAndLostIntoTheStore) {
    const std::string lang = GetParam();
    {
        SCOPED_TRACE("won");
        LangRun run("stage1_win.txt", lang);
        ASSERT_EQ(run.run.exitCode, 0) << run.trace;
        EXPECT_EQ(run.missingInOrder({"talk 1 12 3\n", "status REDEY\n", "talk end\n", "status START\n",
                                      "show PauseWin\n", "status PAUSE\n", "close PauseWin\n", "status START\n",
                                      "scene won\n", "talk 1 13 3\n", "talk end\n", "show GameOverWin\n",
                                      "settle stage 1 won: ", "close GameOverWin\n", "enter LoadingView\n",
                                      "enter GameView\n"}),
                  "")
            << run.trace;
        EXPECT_EQ(run.countBetween("profile saved\n", "show GameOverWin\n", "close GameOverWin\n"), 1) << run.trace;
        EXPECT_EQ(run.trace.find("quorvane:"), std::string::npos) << run.trace;
        for (const char* shot : {"talk.png", "pause.png", "result_won.png", "stage2.png"})
            EXPECT_TRUE(fs::exists(run.folder / shot)) << shot;
    }
    {
        SCOPED_TRACE("lost");
        LangRun run("stage1_lose.txt", lang);
        ASSERT_EQ(run.run.exitCode, 0) << run.trace;
        EXPECT_EQ(run.missingInOrder({"die 1110000300\n", "revival offer 3000\n", "scene lost\n",
                                      "show GameOverWin\n", "settle stage 1 lost\n", "close GameOverWin\n",
                                      "enter LoadingView\n", "show StoreWin\n", "enter MainView\n"}),
                  "")
            << run.trace;
        EXPECT_EQ(run.countBetween("profile saved\n", "show GameOverWin\n", "close GameOverWin\n"), 1) << run.trace;
        EXPECT_EQ(run.trace.find("quorvane:"), std::string::npos) << run.trace;
        for (const char* shot : {"result_lost.png", "store.png"}) EXPECT_TRUE(fs::exists(run.folder / shot)) << shot;
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, WindowsRun, testing::Values("en", "zh", "tw"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
