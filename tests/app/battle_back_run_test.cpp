// Stage 1 won from a first start, then the result window's Back: the hero screen, and its
// own Back to the main menu through the loading screen and the saved profile, where the
// weather plays again.

#include "FirstStartRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BattleBackRun, TheResultWindowsBackLeadsToTheHeroScreenAndItsBackToTheMainMenu) {
    first_start::Run run("battle-back", 60000, false, "stage1_win_back.txt",
                         {.seed = first_start::kAutoBattleWinSeed});
    ASSERT_EQ(run.exitCode, 0) << run.trace;
    // Each after the one before it (other lines may come between).
    const std::vector<std::string> inOrder{"show GameOverWin\n", "settle stage 1 won: ", "profile saved\n",
                                           "enter HeroView\n",   "enter LoadingView\n",  "profile loaded\n",
                                           "enter MainView\n",    "weather CLOUD\n"};
    ASSERT_EQ(first_start::missingInOrder(run.trace, inOrder), "") << "missing or out of order in:\n" << run.trace;
    EXPECT_EQ(run.trace.find("quorvane:"), std::string::npos) << run.trace;
    EXPECT_TRUE(first_start::fs::exists(run.dir / "hero.png"));
}

}  // namespace
