// Nothing thrown leaves the loop: a callback of any kind that throws writes one diagnostic
// naming its kind, and every other callback of the turn, and of later turns, still runs.

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "loop/LoopFixture.h"
#include "platform/loop/Timer.h"
#include "services/LogCapture.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using ErrorBoundary = LoopFixture;

enum class Kind { Frame, Timer, Call, Input, Task, Render, Draw, Poller };

TEST_F(ErrorBoundary, ACallbackThatThrowsEndsAloneAndTheTurnGoesOn) {
    struct Case {
        Kind throwing;
        const char* callback;
        const char* named;
    };
    const std::vector<Case> cases{
        {Kind::Frame, "frame", "a frame listener"},      {Kind::Timer, "timer", "a timer"},
        {Kind::Call, "call", "a delayed call"},          {Kind::Input, "input", "an input handler"},
        {Kind::Task, "task", "a posted task"},           {Kind::Render, "render", "a render-phase call"},
        {Kind::Draw, "draw", "the draw"},                {Kind::Poller, "poll", "the input poller"},
    };
    for (const Case& c : cases) {
        ManualClock clock;
        EventLoop loop(clock);
        std::vector<std::string> ran;
        // One callback of each kind, all due at 20 ms; the one of the case's kind throws first.
        const auto callback = [&](Kind kind, std::string name) {
            return [&ran, kind, name, throwing = c.throwing] {
                if (kind == throwing) throw std::runtime_error("broken " + name);
                ran.push_back(name);
            };
        };
        loop.addFrameListener(callback(Kind::Frame, "frame"));
        loop.addFrameListener([&] { ran.push_back("second frame"); });
        Timer timer(loop, 20, callback(Kind::Timer, "timer"));
        timer.start();
        loop.callLater(20, callback(Kind::Call, "call"));
        loop.postInputAt(20, callback(Kind::Input, "input"));
        loop.callBeforeRender(callback(Kind::Render, "render"));
        loop.callBeforeRender([&] { ran.push_back("second render"); });
        loop.setDrawHandler(callback(Kind::Draw, "draw"));
        bool polled = false;
        loop.setInputPoller([&, poll = callback(Kind::Poller, "poll")] {
            if (polled) return;
            polled = true;
            loop.post(callback(Kind::Task, "task"));
            poll();
        });
        clock.set(20);
        LogCapture log;

        loop.runTurn();

        std::vector<std::string> expected{"poll",  "frame", "second frame", "timer",         "call",
                                          "input", "task",  "render",       "second render", "draw"};
        std::erase(expected, c.callback);
        EXPECT_EQ(ran, expected) << c.named;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(std::string(c.named) + " failed: broken " + c.callback)));

        // Later turns are untouched: the timer ticks again, frames and draws go on.
        loop.runUntil(40);
        EXPECT_EQ(timer.currentCount(), 2) << c.named;
        EXPECT_EQ(loop.frameCount(), 2u) << c.named;
    }
}

TEST_F(ErrorBoundary, AnExceptionOfAnyTypeIsCaught) {
    LogCapture log;
    loop.callLater(10, [] { throw 42; });
    loop.callLater(10, noting("after"));

    loop.runUntil(10);

    EXPECT_THAT(trace, ElementsAre("10 after"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("a delayed call failed: an exception of unknown type"));
}

}  // namespace
}  // namespace qv::test
