// The order of one turn, and what waits for a later one.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "loop/LoopFixture.h"
#include "platform/core/Log.h"
#include "platform/loop/Timer.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

using TurnOrder = LoopFixture;

// Callbacks of each kind are queued on a hand-set clock, and the trace shows the order in which
// the loop runs them. Due time decides first, then the kind, then creation within a kind; the
// render and draw steps come last and need a frame in the turn. Work scheduled by a running
// callback waits for a later turn, even when it is due at the same millisecond. Frames come every
// 20 ms here, so the first is due at 20.
TEST_F(TurnOrder, KindsDueAtOneMsRunInTheirOrderWhateverTheirCreation) {
    // Made in the reverse of the running order, so creation order cannot explain the result.
    clock.set(20);
    // A posted task is due at the time of posting, so the clock stands at 20 for this call and
    // goes back to 0 for the others, which count their 20 ms from there.
    loop.post(noting("task"));
    clock.set(0);
    loop.postInputAt(20, noting("input"));
    loop.callLater(20, noting("call"));
    Timer timer(loop, 20, noting("timer"));
    timer.start();
    loop.addFrameListener(noting("frame"));
    loop.callBeforeRender(noting("render"));
    loop.setDrawHandler(noting("draw"));

    loop.runTurn();

    EXPECT_THAT(trace, ElementsAre("20 frame", "20 timer", "20 call", "20 input", "20 task", "20 render",
                                   "20 draw"));
}

TEST_F(TurnOrder, FrameRunsBeforeATimerTickAtTheSameMs) {
    loop.addFrameListener([&] {
        // Frames also run at 20, 40 and so on; only those that coincide with a tick are noted.
        if (loop.nowMs() % 100 == 0) note("frame");
    });
    Timer timer(loop, 100, noting("tick"));
    timer.start();

    loop.runUntil(200);

    EXPECT_THAT(trace, ElementsAre("100 frame", "100 tick", "200 frame", "200 tick"));
}

TEST_F(TurnOrder, WithinAKindEqualDueTimesRunInOrderOfCreation) {
    Timer first(loop, 50, noting("first timer"));
    Timer second(loop, 50, noting("second timer"));
    second.start();   // started first, created second
    first.start();
    loop.callLater(30, noting("early call"));
    // 20 + 10 makes this call due at 30 like the early one, so only creation order can separate
    // them.
    clock.set(20);
    loop.callLater(10, noting("late call"));   // also due at 30
    clock.set(0);

    loop.runUntil(50);

    EXPECT_THAT(trace, ElementsAre("30 early call", "30 late call", "50 first timer", "50 second timer"));
}

TEST_F(TurnOrder, LateTurnRunsEarlierDueTimesFirstAndEverythingSeesThePresent) {
    loop.addFrameListener(noting("frame"));            // due 20
    Timer timer(loop, 100, noting("tick"));            // due 100
    timer.start();
    loop.callLater(50, noting("call 50"));
    loop.postInputAt(30, noting("input 30"));
    loop.callLater(5, noting("call 5"));

    // One turn covers everything overdue, sorted by due time 5, 20, 30, 50, 100. The frame runs
    // once for all its missed times, and each callback reads 1000 as the present.
    clock.set(1000);
    loop.runTurn();

    EXPECT_THAT(trace, ElementsAre("1000 call 5", "1000 frame", "1000 input 30", "1000 call 50", "1000 tick"));
}

TEST_F(TurnOrder, WhatATurnSchedulesRunsOnALaterTurnAtTheSameMs) {
    loop.addFrameListener([&] {
        note("frame");
        loop.post(noting("task"));
        loop.callLater(0, noting("call 0"));
        loop.postInput(noting("input"));
    });
    loop.setDrawHandler(noting("draw"));

    loop.runTurn();
    EXPECT_THAT(trace, ElementsAre("20 frame", "20 draw"));

    // The next frame is due at 40, so this turn stays at 20 and has no draw.
    loop.runTurn();
    EXPECT_THAT(trace, ElementsAre("20 frame", "20 draw", "20 call 0", "20 input", "20 task"));
    EXPECT_EQ(clock.nowMs(), 20);
}

TEST_F(TurnOrder, RenderPhaseWaitsForATurnWithAFrame) {
    loop.setDrawHandler(noting("draw"));
    loop.callLater(10, [&] {
        note("call");
        loop.callBeforeRender(noting("render"));
    });
    // Registered at 0 but held until the frame at 20. What it registers while the render phase
    // runs misses that phase and waits for 40.
    loop.callBeforeRender([&] {
        note("render first");
        loop.callBeforeRender(noting("render at the next draw"));
    });

    loop.runUntil(40);

    EXPECT_THAT(trace, ElementsAre("10 call", "20 render first", "20 render", "20 draw",
                                   "40 render at the next draw", "40 draw"));
}

TEST_F(TurnOrder, InputPolledAtTheStartOfATurnRunsInThatTurn) {
    loop.addFrameListener(noting("frame"));
    bool polled = false;
    loop.setInputPoller([&] {
        // Without this guard each poll would post another touch.
        if (polled) return;
        polled = true;
        loop.postInput(noting("touch"));
    });

    loop.runTurn();

    EXPECT_THAT(trace, ElementsAre("20 frame", "20 touch"));
}

TEST_F(TurnOrder, RunUntilRunsWhatIsDueAtItsEndAndStopsThere) {
    loop.addFrameListener(noting("frame"));
    // Nothing is due at 30, yet the clock still ends there.
    loop.runUntil(30);
    EXPECT_THAT(trace, ElementsAre("20 frame"));
    EXPECT_EQ(clock.nowMs(), 30);

    loop.runUntil(40);
    EXPECT_THAT(trace, ElementsAre("20 frame", "40 frame"));
    EXPECT_EQ(clock.nowMs(), 40);
}

TEST_F(TurnOrder, QuitEndsTheTurnAndRunReturnsTheExitCode) {
    loop.addFrameListener(noting("frame"));
    loop.callLater(20, [&] {
        note("quit");
        loop.quit(3);
        loop.quit(5);   // the first request decides
    });
    // Due at the same ms but created after the quitting call, so it is dropped along with the draw
    // of that frame.
    loop.callLater(20, noting("after quit"));
    loop.setDrawHandler(noting("draw"));

    EXPECT_EQ(loop.run(), 3);
    EXPECT_TRUE(loop.quitRequested());
    EXPECT_THAT(trace, ElementsAre("20 frame", "20 quit"));
}

TEST_F(TurnOrder, AFrameThatPostsEveryTimeStillLetsTimeAdvance) {
    int tasks = 0;
    loop.addFrameListener([&] { loop.post([&] { ++tasks; }); });

    // 1000 / 20 gives 50 frames; the task posted by the last one, at 1000, still runs before the
    // return.
    loop.runUntil(1000);

    EXPECT_EQ(loop.frameCount(), 50u);
    EXPECT_EQ(tasks, 50);
}

TEST_F(TurnOrder, ATaskThatRepostsItselfForEverCannotHangTheLoop) {
    std::vector<std::string> diagnostics;
    log::setSink([&](std::string_view line) { diagnostics.emplace_back(line); });
    // The lambda holds a reference to the function itself, so again must outlive the run.
    std::function<void()> again = [&] { loop.post(again); };
    loop.post(again);

    loop.runUntil(3);

    // The sink writes to a local vector, so it is taken out before an ASSERT can leave the test.
    log::setSink({});
    EXPECT_GE(clock.nowMs(), 3);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_THAT(diagnostics[0], ::testing::HasSubstr("reschedules itself"));
}

TEST_F(TurnOrder, TraceLinesCarryTheLoopsTime) {
    std::vector<std::string> lines;
    log::setSink([&](std::string_view line) { lines.emplace_back(line); });
    log::setVerbose(true);
    loop.callLater(40, [] { log::step("SHOW MAIN"); });

    loop.runUntil(40);

    log::setVerbose(false);
    log::setSink({});
    EXPECT_THAT(lines, ElementsAre("[40] SHOW MAIN"));
}

}  // namespace
}  // namespace qv::test
