// Who keeps what alive, and removing or destroying things from inside their own callbacks.

#include <gmock/gmock.h>

#include <memory>

#include "loop/LoopFixture.h"
#include "platform/loop/Timer.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

using Lifetime = LoopFixture;

struct Target {
    int hits = 0;
};

TEST_F(Lifetime, PendingCallKeepsItsTargetAliveUntilItRuns) {
    auto target = std::make_shared<Target>();
    std::weak_ptr<Target> watch = target;
    loop.callLater(10, [target] { ++target->hits; });
    // From here the copy inside the pending callback is the sole owner, so the weak pointer shows
    // exactly when the loop lets go of that callback.
    target.reset();

    loop.runUntil(9);
    EXPECT_FALSE(watch.expired());
    loop.runUntil(10);
    EXPECT_TRUE(watch.expired());   // released as soon as it has run
}

TEST_F(Lifetime, CancellingReleasesTheTargetAtOnce) {
    auto target = std::make_shared<Target>();
    std::weak_ptr<Target> watch = target;
    const CallId id = loop.callLater(10, [target] { ++target->hits; });
    target.reset();

    loop.cancelCall(id);

    EXPECT_TRUE(watch.expired());
}

// Cancelling a call destroys what it captured; that destructor may itself use the loop.
struct CancelsOnDestruction {
    EventLoop& loop;
    CallId other;
    ~CancelsOnDestruction() { loop.cancelCall(other); }
};

TEST_F(Lifetime, ACaptureWhoseDestructorCancelsAnotherCallIsSafe) {
    const CallId other = loop.callLater(10, noting("other"));
    auto guard = std::make_shared<CancelsOnDestruction>(CancelsOnDestruction{loop, other});
    const CallId first = loop.callLater(10, [guard] {});
    // The captured copy is now the last owner, so cancelling the first call destroys the guard,
    // and its destructor calls back into cancelCall().
    guard.reset();

    loop.cancelCall(first);
    loop.runUntil(10);

    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(loop.pendingCallCount(), 0u);
}

TEST_F(Lifetime, DestroyingTheLoopReleasesWhatIsPending) {
    auto target = std::make_shared<Target>();
    std::weak_ptr<Target> watch = target;
    {
        // Declared before the loop that refers to it, so it is destroyed after that loop.
        ManualClock manual;
        EventLoop doomed(manual);
        // One capture goes into each kind of queue and one into the frame listeners. A single copy
        // left behind by the loop's destructor would keep the target alive past the reset below.
        doomed.callLater(10, [target] {});
        doomed.post([target] {});
        doomed.postInput([target] {});
        doomed.callBeforeRender([target] {});
        doomed.addFrameListener([target] {});
    }
    target.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(Lifetime, CapturesReleasedByADyingLoopMayStillCallIt) {
    auto dyingClock = std::make_unique<ManualClock>();
    auto dying = std::make_unique<EventLoop>(*dyingClock);
    const CallId other = dying->callLater(20, [] {});
    // Each guard is shared by a delayed call and a posted task, so it dies when the second of the
    // two is released. That happens while the loop is being destroyed, and the guard's destructor
    // then calls cancelCall() on that same loop.
    for (int i = 0; i < 3; ++i) {
        auto guard = std::make_shared<CancelsOnDestruction>(CancelsOnDestruction{*dying, other});
        dying->callLater(10, [guard] {});
        dying->post([guard] {});
    }
    dying.reset();   // must neither crash nor touch freed memory
    SUCCEED();
}

// An owner that holds its timer, the usual way: the tick captures the owner by pointer.
struct Blinker {
    explicit Blinker(EventLoop& loop) : timer(loop, 100, [this] { ++ticks; }) { timer.start(); }
    int ticks = 0;
    // Declared after the counter, so it is destroyed first and no tick can reach a counter that is
    // already gone. The raw pointer in the tick is valid because the timer lives inside its owner.
    Timer timer;
};

TEST_F(Lifetime, ARunningTimerDoesNotKeepItsOwnerAlive) {
    auto owner = std::make_shared<Blinker>(loop);
    std::weak_ptr<Blinker> watch = owner;
    loop.runUntil(100);
    EXPECT_EQ(owner->ticks, 1);
    EXPECT_EQ(loop.runningTimerCount(), 1u);

    // This drops the only strong reference. The loop still had the timer running, so an expired
    // pointer proves that it held no share in the owner.
    owner.reset();

    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(loop.runningTimerCount(), 0u);
    loop.runUntil(1000);   // its due tick is gone with it
}

TEST_F(Lifetime, ATimerDestroyedInsideItsOwnTickStopsAtOnce) {
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(loop, 100, [&] {
        note("tick");
        // The timer goes away while its own callback is executing. The next note still reads the
        // lambda's captures, so the callable has to survive until it returns; no tick follows at
        // 200.
        timer.reset();
        note("after");
    });
    timer->start();

    loop.runUntil(500);

    EXPECT_THAT(trace, ElementsAre("100 tick", "100 after"));
    EXPECT_EQ(loop.runningTimerCount(), 0u);
}

TEST_F(Lifetime, AnOwnerDestroyingItselfInsideItsTimersTickIsSafe) {
    struct SelfDestructing {
        SelfDestructing(EventLoop& loop, std::unique_ptr<SelfDestructing>& holder)
            : timer(loop, 100, [&holder] { holder.reset(); }) {
            timer.start();
        }
        Timer timer;
    };
    // Exists before the object does, because the constructor stores a reference to it in the tick.
    // The tick captures this holder rather than the object, so it uses nothing of the object after
    // destroying it.
    std::unique_ptr<SelfDestructing> holder;
    holder = std::make_unique<SelfDestructing>(loop, holder);

    loop.runUntil(300);

    EXPECT_EQ(holder, nullptr);
}

TEST_F(Lifetime, ATimerDestroyedEarlierInTheSameTurnDoesNotTick) {
    // Declared ahead of the killer, whose lambda refers to it. Both timers are due at 100, so the
    // second is destroyed with its tick already due. At 200 the pointer is empty and resetting it
    // again does nothing.
    std::unique_ptr<Timer> doomed;
    Timer killer(loop, 100, [&] {   // created first, so it ticks first
        note("killer");
        doomed.reset();
    });
    doomed = std::make_unique<Timer>(loop, 100, noting("doomed"));
    killer.start();
    doomed->start();

    loop.runUntil(200);

    EXPECT_THAT(trace, ElementsAre("100 killer", "200 killer"));
}

TEST_F(Lifetime, AListenerRemovingItselfAndDestroyingItsOwnerIsSafe) {
    struct Follower {
        EventLoop& loop;
        ListenerId id = 0;
        int frames = 0;
    };
    auto follower = std::make_shared<Follower>(Follower{loop});
    std::weak_ptr<Follower> watch = follower;
    // Capturing the shared pointer by reference adds no owner, so the reset inside the listener
    // destroys the follower.
    follower->id = loop.addFrameListener([&follower] {
        ++follower->frames;
        // Removal comes before the reset because the loop and the id are both read through the
        // follower. The lambda keeps using its capture afterwards, so removing a running listener
        // must not destroy it mid-call.
        follower->loop.removeFrameListener(follower->id);
        follower.reset();
    });

    loop.runUntil(100);

    EXPECT_TRUE(watch.expired());
}

TEST_F(Lifetime, ATimerOutlivingItsLoopIsInert) {
    auto manual = std::make_unique<ManualClock>();
    auto shortLived = std::make_unique<EventLoop>(*manual);
    Timer timer(*shortLived, 100, [] {});
    timer.start();
    shortLived.reset();

    EXPECT_FALSE(timer.running());
    // With the loop gone there is nothing to register with, so starting and changing the period
    // must leave the timer stopped without reaching for the loop.
    timer.start();
    timer.setPeriod(50);
    EXPECT_FALSE(timer.running());
}

}  // namespace
}  // namespace qv::test
