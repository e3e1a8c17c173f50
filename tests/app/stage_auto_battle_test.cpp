// Stage 1 from a first start played by auto-battle, switched on by a tap on the HUD's
// button once the walk-in's talk has closed: the fight is won, the end plays its slow
// motion and its talk, the result is settled and saved.

#include "FirstStartRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace {

using first_start::timeOf;

TEST(StageAutoBattle, AWholeStageIsWonByAutoBattleAndItsResultSettledAndSaved) {
    first_start::Run run("auto-battle", 300000, false, "stage1_auto.txt",
                         {.seed = first_start::kAutoBattleWinSeed});
    ASSERT_EQ(run.exitCode, 0) << run.trace;
    const std::string& trace = run.trace;

    // Each after the one before it (other lines may come between).
    const std::vector<std::string> inOrder{
        "enter GameView\n", "weather CLOUD\n", "scene 1 of stage 1\n", "status START\n", "show DialogueView\n",
        "close DialogueView\n", "auto-battle on\n", "status END\n", "scene won\n", "weather stops\n",
        "frame rate 25\n", "frame rate 50\n",
        "show DialogueView\n", "close DialogueView\n", "show GameOverWin\n", "settle stage 1 won: 3 stars",
        "stage 2 opened\n", "hero 11000002 unlocked\n", "hero 11000002 joins the party\n", "profile saved\n"};
    ASSERT_EQ(first_start::missingInOrder(run.trace, inOrder), "") << "missing or out of order in:\n" << run.trace;
    // The button acts at the tap's release, one frame after the press.
    EXPECT_GE(timeOf(trace, "auto-battle on"), 16000);
    EXPECT_LE(timeOf(trace, "auto-battle on"), 16040);
    EXPECT_EQ(trace.find("quorvane:"), std::string::npos) << trace;
    EXPECT_TRUE(first_start::fs::exists(run.dir / "fight.png"));

    const auto saved = nlohmann::json::parse(first_start::readFile(run.dataDir / "zuqArchive.json"));
    EXPECT_EQ(saved["levelOpenId"], 2);
    EXPECT_EQ(saved["levelStatSet"]["1"][0], 3);
    EXPECT_TRUE(saved["userVO"]["partnerHeros"].contains("11000002"));
    EXPECT_TRUE(saved["userVO"]["unlockHeros"].contains("11000002"));

    first_start::Run again("auto-battle-again", 300000, false, "stage1_auto.txt",
                            {.seed = first_start::kAutoBattleWinSeed});
    EXPECT_EQ(again.trace, trace);
}

}  // namespace
