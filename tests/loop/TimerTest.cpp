// Repeating timers: phase, period changes, lateness.

#include <gmock/gmock.h>

#include "loop/LoopFixture.h"
#include "platform/loop/Timer.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

using TimerTicks = LoopFixture;

// Repeating timers run against a hand-set clock, and each tick is checked by the loop time written
// in the trace. Moving the clock with set() runs nothing; callbacks fire when runTurn() or
// runUntil() is called next. A tick falls one period after its anchor, and the tests show which
// events move that anchor and which leave it.
TEST_F(TimerTicks, FirstTickComesOnePeriodAfterStartAndCountsUp) {
    clock.set(30);
    Timer timer(loop, 100, noting("tick"));
    Timer counted(loop, 100, nullptr);
    timer.start();
    counted.start();
    EXPECT_TRUE(timer.running());

    loop.runUntil(330);

    EXPECT_THAT(trace, ElementsAre("130 tick", "230 tick", "330 tick"));
    EXPECT_EQ(counted.currentCount(), 3);
}

TEST_F(TimerTicks, StartOnARunningTimerKeepsItsPhase) {
    Timer timer(loop, 100, noting("tick"));
    timer.start();
    // A restart at 50 that moved the phase would give a tick at 150 instead of 100.
    loop.callLater(50, [&] { timer.start(); });
    loop.runUntil(200);
    EXPECT_THAT(trace, ElementsAre("100 tick", "200 tick"));
}

TEST_F(TimerTicks, PeriodChangeWhileRunningRestartsTheCurrentPeriod) {
    Timer timer(loop, 100, noting("tick"));
    timer.start();
    // The new period counts from the moment of the change: 50 + 30 = 80, then 110 and 140.
    loop.callLater(50, [&] { timer.setPeriod(30); });
    loop.runUntil(140);
    EXPECT_THAT(trace, ElementsAre("80 tick", "110 tick", "140 tick"));
    EXPECT_EQ(timer.period(), 30);
}

TEST_F(TimerTicks, PeriodChangeInsideItsOwnTickRestartsFromThatTick) {
    Timer* self = nullptr;
    Timer timer(loop, 100, [&] {
        note("tick");
        self->setPeriod(40);
    });
    // The callback reads self at the first tick, so it must be set before the loop runs.
    self = &timer;
    timer.start();
    loop.runUntil(180);
    EXPECT_THAT(trace, ElementsAre("100 tick", "140 tick", "180 tick"));
}

TEST_F(TimerTicks, PeriodChangeWhileStoppedOnlyTakesEffectAtStart) {
    Timer timer(loop, 100, noting("tick"));
    timer.setPeriod(40);
    EXPECT_FALSE(timer.running());
    loop.runUntil(100);
    EXPECT_TRUE(trace.empty());
    timer.start();
    loop.runUntil(140);
    EXPECT_THAT(trace, ElementsAre("140 tick"));
}

TEST_F(TimerTicks, StopKeepsTheCountResetZeroesItAndStartBeginsAFreshPeriod) {
    Timer timer(loop, 100, noting("tick"));
    timer.start();
    loop.runUntil(250);
    timer.stop();
    timer.stop();
    EXPECT_EQ(timer.currentCount(), 2);
    loop.runUntil(400);
    // The fresh period starts at 400, so the tick comes at 500 and raises the kept count from 2 to
    // 3.
    timer.start();
    loop.runUntil(500);
    EXPECT_THAT(trace, ElementsAre("100 tick", "200 tick", "500 tick"));
    EXPECT_EQ(timer.currentCount(), 3);

    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
}

TEST_F(TimerTicks, MissedPeriodsFireOnceAndReAnchorAtThePresent) {
    Timer timer(loop, 100, noting("tick"));
    timer.start();
    // The due times 100 to 1000 have all passed, yet one tick stands for them, and the next is
    // 1050 + 100 rather than 1100.
    clock.set(1050);
    loop.runTurn();
    EXPECT_EQ(timer.currentCount(), 1);
    loop.runUntil(1250);
    EXPECT_THAT(trace, ElementsAre("1050 tick", "1150 tick", "1250 tick"));
}

TEST_F(TimerTicks, ALittleLateKeepsThePhase) {
    Timer timer(loop, 100, noting("tick"));
    timer.start();
    // Only 100 was missed and 200 is still ahead, so the next tick keeps to the old grid.
    clock.set(150);
    loop.runUntil(300);
    EXPECT_THAT(trace, ElementsAre("150 tick", "200 tick", "300 tick"));
}

TEST_F(TimerTicks, FractionalPeriodsDoNotDrift) {
    // 3000 / 16.67 gives 180 ticks; rounding each period up to 17 ms would give only 176.
    Timer timer(loop, 1000.0 / 60, nullptr);
    timer.start();
    loop.runUntil(3000);
    EXPECT_EQ(timer.currentCount(), 180);
}

TEST_F(TimerTicks, PeriodsBelowOneMsTickOncePerMs) {
    Timer timer(loop, 0, nullptr);
    EXPECT_EQ(timer.period(), Timer::kMinPeriodMs);
    timer.start();
    loop.runUntil(5);
    EXPECT_EQ(timer.currentCount(), 5);
}

}  // namespace
}  // namespace qv::test
