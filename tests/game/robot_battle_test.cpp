// Stage 1 of the real content from a first start, fought by robots on both sides (auto-
// battle on before the scene): it ends, won or lost, with casts from both sides, and once
// the battle is left nothing of it keeps running.

#include "ContentBattleFixture.h"

#include "game/control/GameControl.h"

namespace {

using RobotBattleTest = ContentBattleFixture;

TEST_F(RobotBattleTest, StageOneFoughtByRobotsEndsWithCastsFromBothSidesAndLeavesNothingRunning) {
    FightInfo::aotumaticBattle = true;
    auto app = std::make_shared<Quorvane>();
    app->start();
    ASSERT_TRUE(runUntil(60000, [] { return ViewManager::currViewName == ViewConst::VIEW_GAME; }));

    // The stage's talks are tapped through as they show.
    ASSERT_TRUE(runUntil(600000, [this] {
        tapTalk();
        return traced("scene won") || traced("scene lost");
    }));
    EXPECT_GT(castsBy('1'), 0);
    EXPECT_GT(castsBy('3'), 0);
    for (const auto& line : trace) EXPECT_EQ(line.rfind("quorvane:", 0), std::string::npos) << line;

    // Leaving the battle.
    GameControl::exitGame();
    EXPECT_FALSE(GameInfo::roleList);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    UIAlert::reset();
    runFor(11000);
    EXPECT_EQ(loop.pendingCallCount(), callsBefore);
    EXPECT_EQ(loop.runningTimerCount(), timersBefore);
}

}  // namespace
