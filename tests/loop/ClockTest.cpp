// The two clocks, and a loop on real time returning often enough for input.

#include <gtest/gtest.h>

#include "platform/loop/EventLoop.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/RealClock.h"

namespace qv::test {
namespace {

TEST(ManualClockTest, WaitingJumpsForwardOnlyWhileSetGoesAnywhere) {
    ManualClock clock(100);
    clock.waitUntil(250);
    EXPECT_EQ(clock.nowMs(), 250);
    clock.waitUntil(200);
    EXPECT_EQ(clock.nowMs(), 250);
    clock.advance(5);
    EXPECT_EQ(clock.nowMs(), 255);
    clock.set(10);
    EXPECT_EQ(clock.nowMs(), 10);
}

TEST(RealClockTest, StartsNearZeroAndWaitsForward) {
    RealClock clock;
    const std::int64_t start = clock.nowMs();
    EXPECT_GE(start, 0);
    EXPECT_LT(start, 1000);
    clock.waitUntil(start - 10);   // in the past: returns at once
    const std::int64_t target = start + 5;
    while (clock.nowMs() < target) clock.waitUntil(target);
    EXPECT_GE(clock.nowMs(), target);
}

TEST(RealClockTest, TurnsReturnWithinAboutAFrameAndFramesCome) {
    RealClock clock;
    EventLoop loop(clock);
    int turns = 0;
    while (loop.frameCount() < 3 && turns < 1000) {
        const std::int64_t before = clock.nowMs();
        loop.runTurn();
        ++turns;
        EXPECT_LT(clock.nowMs() - before, 500);   // generous: a loaded machine sleeps late
    }
    EXPECT_EQ(loop.frameCount(), 3u);
    EXPECT_GE(clock.nowMs(), 60);
}

}  // namespace
}  // namespace qv::test
