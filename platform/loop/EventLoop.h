#pragma once
// The game's one event loop on its one thread: the per-frame event, repeating timers
// (Timer.h), one-shot delayed calls, input, posted tasks, render-phase calls and the
// draw, all timed by one Clock.
//
// One turn (runTurn):
//  1. Wait for the next due moment with the clock's waitUntil: a manual clock jumps
//     there, the real one sleeps (never past the next due moment, so the host gets to
//     read input at least once a frame) and may wake early.
//  2. The input poller runs: the host reads SDL's events and posts them as input.
//  3. Everything due at or before the present ms is picked, then run in order of
//     (due ms, kind, creation), the kinds being:
//        a. the per-frame event: every frame listener, in order of addition
//        b. repeating timers
//        c. one-shot delayed calls (callLater)
//        d. input (postInput, postInputAt)
//        e. posted tasks (post): load completions
//     The kind order breaks ties at one ms only; a late turn runs earlier due times
//     first. What is scheduled during the turn waits for a later turn, even when it is
//     already due: a call never runs inside the call that scheduled it, and a task
//     posted at ms T runs on the next turn, which under a manual clock is again at T.
//     Whatever is cancelled, stopped or removed before its place in the turn is skipped.
//  4. On a turn that ran a frame: the render-phase calls (callBeforeRender) in order,
//     then the draw handler.
//  A quit request ends the turn right after the callback that made it.
//  Nothing thrown leaves the loop: a callback that throws ends alone, with one
//  diagnostic naming its kind, and the rest of the turn runs as if it had returned.
//
// Timing:
//  - Frames come every 1000/fps ms of the clock, whatever the display's refresh rate.
//    Due times are kept as fractions of a ms so that 60 fps does not drift; a frame
//    runs at the first whole ms not before its due time. A change of rate makes the
//    next frame due one new interval after the change.
//  - Behind time, frames are dropped, never burst: one frame runs, and the next stays
//    on the frame grid, after the present.
//  - A timer late by less than a period keeps its phase; one that missed a whole period
//    or more fires once and is re-anchored at the present ms.
//  - Every callback reads the clock's present value, late or not.
//  - Should something keep rescheduling itself at the same ms for ever, the loop lets
//    the clock move on by a ms after many turns, with a diagnostic, rather than hang.
//
// Lifetimes: a pending call, input or task owns its function and everything it
// captured until it has run (or, for a call, been cancelled: that destroys it at once).
// A Timer is owned by its owner, not by the loop; destroying it unregisters it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/DueKey.h"

namespace qv {

class Timer;

using CallId = std::uint64_t;       // never reused, 0 = none
using ListenerId = std::uint64_t;   // never reused, 0 = none

class EventLoop {
public:
    static constexpr double kDefaultFrameRate = 50;
    // The latest game time, and the longest delay, the loop schedules: far beyond any game,
    // far below overflow. Longer delays are cut to it; times from outside are checked against it.
    static constexpr std::int64_t kMaxMs = 1'000'000'000'000'000;

    explicit EventLoop(Clock& clock);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    std::int64_t nowMs() const;
    Clock& clock();
    // A number no other loop of this process has had, so that an id kept somewhere that
    // outlives loops (a singleton) can tell whether it belongs to the loop now in use.
    std::uint64_t serial() const { return serial_; }
    // Expires when the loop goes: an object that keeps a call id and may outlive the loop
    // (one held by a static at exit) checks it before cancelling.
    std::weak_ptr<const void> lifetime() const { return alive_; }

    // Setting the rate in force changes nothing (the frame grid keeps its phase).
    void setFrameRate(double fps);
    double frameRate() const;
    ListenerId addFrameListener(std::function<void()> onFrame);
    void removeFrameListener(ListenerId id);
    std::uint64_t frameCount() const;   // frames run so far
    std::size_t frameListenerCount() const { return frameListeners_.size(); }

    CallId callLater(double delayMs, std::function<void()> fn);
    void cancelCall(CallId id);
    std::size_t pendingCallCount() const;
    std::size_t runningTimerCount() const;

    void post(std::function<void()> task);
    void postInput(std::function<void()> handler);
    void postInputAt(std::int64_t atMs, std::function<void()> handler);
    void callBeforeRender(std::function<void()> fn);
    void setDrawHandler(std::function<void()> draw);
    void setInputPoller(std::function<void()> poll);   // once a turn, after the wait

    void runTurn();
    void runUntil(std::int64_t ms);   // also runs what falls due at ms itself
    int run();
    void quit(int exitCode = 0);
    bool quitRequested() const;
    int exitCode() const;

private:
    friend class Timer;

    struct OneShot {
        DueKey key;
        std::function<void()> fn;
    };
    using OneShots = std::map<std::uint64_t, OneShot>;

    static constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

    void turn(std::int64_t waitLimitMs);
    std::int64_t nextDueMs() const;
    std::int64_t frameDueMs(std::int64_t index) const;
    std::vector<DueKey> collectDue(std::int64_t now) const;
    bool runDue(const DueKey& key, std::int64_t now);   // true when it ran a frame
    void runFrame(std::int64_t now);
    void runTimer(std::uint64_t timerId, std::int64_t now);
    void runOneShot(DueKind kind, std::uint64_t id);
    void runRenderPhase();
    OneShots& oneShotsOf(DueKind kind);
    std::uint64_t schedule(DueKind kind, std::int64_t dueMs, std::function<void()> fn);
    bool stalled() const;

    // For Timer.
    std::uint64_t registerTimer(Timer& timer);
    void unregisterTimer(Timer& timer);
    void scheduleTimer(Timer& timer);
    void unscheduleTimer(Timer& timer);

    Clock& clock_;
    std::uint64_t serial_;
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
    std::uint64_t nextSeq_ = 1;   // ids, creation order and tokens alike: never reused
    std::set<DueKey> schedule_;   // timers, calls, input and tasks; the frame is apart
    OneShots calls_;
    OneShots inputs_;
    OneShots tasks_;
    std::map<std::uint64_t, Timer*> timers_;
    std::map<ListenerId, std::shared_ptr<std::function<void()>>> frameListeners_;
    std::vector<std::function<void()>> beforeRender_;
    std::function<void()> draw_;
    std::function<void()> poller_;

    double fps_ = kDefaultFrameRate;
    std::int64_t frameOriginMs_ = 0;   // the last change of rate
    std::int64_t frameIndex_ = 1;      // next frame: origin + index * 1000 / fps
    std::uint64_t frameToken_ = 0;
    std::uint64_t framesRun_ = 0;

    std::int64_t lastTurnMs_ = std::numeric_limits<std::int64_t>::min();
    int turnsAtLastMs_ = 0;
    bool reportedStall_ = false;

    bool quit_ = false;
    int exitCode_ = 0;
};

}  // namespace qv
