// One-shot delayed calls: ids, cancelling, when they run.

#include <gmock/gmock.h>

#include <set>

#include "loop/LoopFixture.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

using DelayedCall = LoopFixture;

TEST_F(DelayedCall, RunsOnceAtItsDueMsAndRoundsFractionsUp) {
    // The calls are scheduled out of due order on purpose. They run by due time: -5 counts as 0,
    // 10.5 becomes 11 so that it is not early, and 30 stays as it is.
    loop.callLater(30, noting("30"));
    loop.callLater(10.5, noting("10.5"));
    loop.callLater(-5, noting("negative"));
    EXPECT_EQ(loop.pendingCallCount(), 3u);

    loop.runUntil(100);

    EXPECT_THAT(trace, ElementsAre("0 negative", "11 10.5", "30 30"));
    EXPECT_EQ(loop.pendingCallCount(), 0u);
}

TEST_F(DelayedCall, IdsAreNeverZeroAndNeverReused) {
    std::set<CallId> seen;
    // Delays cycle through 0, 1 and 2 ms, every second call is cancelled and every fifth pass runs
    // a turn. New ids are thus handed out after others were cancelled or run, and the set catches
    // a repeat of any earlier one.
    for (int i = 0; i < 20; ++i) {
        const CallId id = loop.callLater(i % 3, [] {});
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(seen.insert(id).second);
        if (i % 2 == 0) loop.cancelCall(id);
        if (i % 5 == 0) loop.runTurn();
    }
}

TEST_F(DelayedCall, CancelIsIdempotentAndIgnoresUnknownIds) {
    const CallId kept = loop.callLater(10, noting("kept"));
    const CallId cancelled = loop.callLater(10, noting("cancelled"));
    loop.cancelCall(cancelled);
    loop.cancelCall(cancelled);
    loop.cancelCall(0);
    loop.cancelCall(cancelled + 1000);
    EXPECT_EQ(loop.pendingCallCount(), 1u);

    loop.runUntil(20);
    loop.cancelCall(kept);   // already run

    EXPECT_THAT(trace, ElementsAre("10 kept"));
}

TEST_F(DelayedCall, CancelledByAnEarlierCallbackOfTheSameTurnDoesNotRun) {
    // Captured by reference because the id is not known until the second call is scheduled; the
    // first callback reads it when it runs.
    CallId victim = 0;
    loop.callLater(10, [&] {
        note("first");
        loop.cancelCall(victim);
    });
    victim = loop.callLater(10, noting("victim"));
    loop.runUntil(20);
    EXPECT_THAT(trace, ElementsAre("10 first"));
}

TEST_F(DelayedCall, CancellingItselfWhileRunningIsHarmless) {
    CallId self = 0;
    self = loop.callLater(10, [&] {
        note("run");
        loop.cancelCall(self);
    });
    loop.runUntil(20);
    EXPECT_THAT(trace, ElementsAre("10 run"));
}

TEST_F(DelayedCall, NeverRunsInsideTheCallThatScheduledIt) {
    int turn = 0;
    // The poller runs once per turn, so this counter numbers the turns.
    loop.setInputPoller([&] { ++turn; });
    loop.callLater(10, [&] {
        note("outer in turn " + std::to_string(turn));
        // With delay 0 the inner call is already due at 10 ms, yet it waits for turn 2, after the
        // outer callback has finished.
        loop.callLater(0, [&] { note("inner in turn " + std::to_string(turn)); });
        note("outer done");
    });
    loop.runUntil(10);
    EXPECT_THAT(trace, ElementsAre("10 outer in turn 1", "10 outer done", "10 inner in turn 2"));
}

}  // namespace
}  // namespace qv::test
