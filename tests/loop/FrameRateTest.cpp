// Frames at exact intervals of the clock, rate changes, dropped frames, listeners.

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "loop/LoopFixture.h"
#include "platform/core/Log.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

using FrameRate = LoopFixture;

TEST_F(FrameRate, DefaultsToFiftyWithTheFirstFrameOneIntervalAfterStart) {
    loop.addFrameListener(noting("frame"));
    // 50 frames a second is one every 20 ms, and no frame runs at time 0.
    EXPECT_EQ(loop.frameRate(), 50);
    loop.runUntil(60);
    EXPECT_THAT(trace, ElementsAre("20 frame", "40 frame", "60 frame"));
}

TEST_F(FrameRate, FramesPerSecondAreExactAndDoNotDrift) {
    struct Case {
        double fps;
        std::uint64_t framesIn3s;
    };
    // An interval of 1000 / 60 ms is not a whole number. Rounding each one up to 17 ms would give
    // 58 frames in the first second instead of 60, so the count shows that rounding does not
    // accumulate.
    for (const Case c : {Case{25, 75}, Case{50, 150}, Case{60, 180}}) {
        ManualClock manual;
        EventLoop fresh(manual);
        fresh.setFrameRate(c.fps);
        fresh.runUntil(1000);
        EXPECT_EQ(fresh.frameCount(), c.framesIn3s / 3) << c.fps << " fps";
        fresh.runUntil(3000);
        EXPECT_EQ(fresh.frameCount(), c.framesIn3s) << c.fps << " fps";
    }
}

TEST_F(FrameRate, SixtyPerSecondRunsAtTheFirstWholeMsNotBeforeEachFrame) {
    loop.setFrameRate(60);
    loop.addFrameListener(noting("frame"));
    loop.runUntil(100);
    // The exact times are 16.67, 33.33, 50, 66.67, 83.33 and 100. Each is rounded up by itself,
    // which makes the gaps 17, 17, 16 and so on.
    EXPECT_THAT(trace, ElementsAre("17 frame", "34 frame", "50 frame", "67 frame", "84 frame", "100 frame"));
}

TEST_F(FrameRate, ChangeMovesTheNextFrameOneNewIntervalAfterIt) {
    loop.addFrameListener(noting("frame"));
    // At 25 a second the interval is 40 ms, counted from the change: 30 + 40 = 70, then 110. The
    // frame that was due at 40 is replaced.
    loop.callLater(30, [&] { loop.setFrameRate(25); });
    loop.runUntil(110);
    EXPECT_THAT(trace, ElementsAre("20 frame", "70 frame", "110 frame"));
}

TEST_F(FrameRate, ChangeFromInsideAFrameTakesEffectFromThatFrame) {
    loop.addFrameListener([&] {
        note("frame");
        // The new grid starts at this frame: 20 + 16.67 gives 37 and 20 + 33.33 gives 54.
        if (loop.nowMs() == 20) loop.setFrameRate(60);
    });
    loop.runUntil(60);
    EXPECT_THAT(trace, ElementsAre("20 frame", "37 frame", "54 frame"));
}

TEST_F(FrameRate, SettingTheRateInForceKeepsThePhase) {
    loop.addFrameListener(noting("frame"));
    // If an unchanged rate restarted the interval, the second frame would move from 40 to 50 and
    // be absent from the trace.
    loop.callLater(30, [&] { loop.setFrameRate(50); });
    loop.runUntil(40);
    EXPECT_THAT(trace, ElementsAre("20 frame", "40 frame"));
}

TEST_F(FrameRate, ARateChangeEarlierInALateTurnReplacesTheOverdueFrame) {
    loop.addFrameListener(noting("frame"));
    loop.callLater(10, [&] { loop.setFrameRate(25); });
    // Both the call due at 10 and the frame due at 20 are now late. The call goes first and moves
    // the next frame to 1000 + 40, so this turn has no frame left to run.
    clock.set(1000);
    loop.runTurn();
    EXPECT_TRUE(trace.empty());
    loop.runTurn();
    EXPECT_THAT(trace, ElementsAre("1040 frame"));
}

TEST_F(FrameRate, BehindTimeFramesAreDroppedNotBurst) {
    loop.addFrameListener(noting("frame"));
    // Fifty frames fell due between 20 and 1000. One runs, and the next follows at 1020.
    clock.set(1000);
    loop.runTurn();
    EXPECT_EQ(loop.frameCount(), 1u);

    loop.runUntil(1040);
    EXPECT_THAT(trace, ElementsAre("1000 frame", "1020 frame", "1040 frame"));
}

TEST_F(FrameRate, DroppedFramesKeepTheGridAtSixty) {
    loop.setFrameRate(60);
    loop.addFrameListener(noting("frame"));
    // Frame 59 runs late at 990, but the next stays at 1000 instead of 990 + 16.67. Frame 61 is
    // due at 1016.67 and so runs at 1017.
    clock.set(990);   // frame 59 is due at 983.3, frame 60 at 1000
    loop.runUntil(1017);
    EXPECT_THAT(trace, ElementsAre("990 frame", "1000 frame", "1017 frame"));
}

TEST_F(FrameRate, ImpossibleRatesAreIgnoredWithADiagnostic) {
    std::vector<std::string> diagnostics;
    log::setSink([&](std::string_view line) { diagnostics.emplace_back(line); });
    loop.setFrameRate(0);
    loop.setFrameRate(-25);
    // NaN compares false with every number, so a plain test for zero or less would let it through.
    loop.setFrameRate(std::nan(""));
    // The sink refers to the local vector, so it is removed before that vector goes out of scope.
    log::setSink({});
    EXPECT_EQ(loop.frameRate(), 50);
    EXPECT_EQ(diagnostics.size(), 3u);
}

TEST_F(FrameRate, ListenersRunInOrderOfAdditionAndChangesApplyAtOnce) {
    // Both ids are assigned after the lambdas that may use them are written, hence the capture by
    // reference.
    ListenerId second = 0;
    ListenerId self = 0;
    loop.addFrameListener([&] {
        note("first");
        if (loop.nowMs() == 20) {
            loop.removeFrameListener(second);   // not called later in this frame
            loop.addFrameListener(noting("added"));   // first called at the next frame
        }
    });
    second = loop.addFrameListener(noting("second"));
    self = loop.addFrameListener([&] {
        note("self");
        loop.removeFrameListener(self);
        loop.removeFrameListener(self);   // idempotent
    });
    loop.removeFrameListener(987654);   // unknown

    loop.runUntil(40);

    EXPECT_THAT(trace, ElementsAre("20 first", "20 self", "40 first", "40 added"));
}

}  // namespace
}  // namespace qv::test
