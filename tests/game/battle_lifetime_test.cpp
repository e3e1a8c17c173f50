// Stage 1 of the real content fought by robots, restarted within a second of its start
// and left 100 ms after a kill: nothing of either attempt is still pending 15 s later.

#include "ContentBattleFixture.h"

#include "game/control/GameControl.h"

namespace {

using BattleLifetimeTest = ContentBattleFixture;

TEST_F(BattleLifetimeTest, ARestartJustAfterTheStartAndLeavingJustAfterAKillLeaveNothingPending) {
    FightInfo::aotumaticBattle = true;
    auto app = std::make_shared<Quorvane>();
    app->start();
    ASSERT_TRUE(runUntil(60000, [] { return ViewManager::currViewName == ViewConst::VIEW_GAME; }));
    ASSERT_TRUE(runUntil(60000, [this] {
        tapTalk();
        return FightInfo::gameStatus == GameConst::START;
    }));
    runFor(600);
    GameControl::reStartGame();
    ASSERT_TRUE(traced("restart stage 1"));

    const auto killed = [this] {
        for (const auto& line : trace)
            if (line.rfind("die 3", 0) == 0) return true;
        return false;
    };
    ASSERT_TRUE(runUntil(600000, [&] {
        tapTalk();
        return killed();
    }));
    runFor(100);
    GameControl::exitGame();
    UIAlert::reset();
    runFor(15000);
    EXPECT_EQ(loop.pendingCallCount(), callsBefore);
    EXPECT_EQ(loop.runningTimerCount(), timersBefore);
    for (const auto& line : trace) EXPECT_EQ(line.rfind("quorvane:", 0), std::string::npos) << line;
}

}  // namespace
