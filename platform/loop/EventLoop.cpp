/*
 * Keeps timers, calls, input and tasks in one set ordered by DueKey, while the next frame is
 * worked out from an origin and an index and joins them only when a turn collects what is due. The
 * turn walks its own copy of the due keys, and runDue() looks each one up again before running it,
 * so callbacks may cancel or schedule things freely. A new token marks every rescheduling, which
 * is how an outdated key is recognised. One counter supplies ids, creation order and tokens.
 */
#include "platform/loop/EventLoop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/loop/Timer.h"

namespace qv {
namespace {

constexpr double kMaxFrameRate = 1000;
// Turns at one ms before the loop decides something reschedules itself for ever.
constexpr int kMaxTurnsAtOneMs = 10000;

// What a one-shot of a kind is, for the diagnostic when it throws.
const char* oneShotName(DueKind kind) {
    switch (kind) {
        case DueKind::Call: return "a delayed call";
        case DueKind::Input: return "an input handler";
        default: return "a posted task";
    }
}

// Incremented before use, so the first loop gets 1 and no loop has serial 0.
std::uint64_t loopsMade = 0;

}  // namespace

EventLoop::EventLoop(Clock& clock) : clock_(clock), serial_(++loopsMade) {
    // With the index starting at 1, the first frame is due one interval after construction: 20 ms
    // at the default 50 fps.
    frameOriginMs_ = clock_.nowMs();
    frameToken_ = nextSeq_++;
    log::setTimeSource([this] { return clock_.nowMs(); });
}

EventLoop::~EventLoop() {
    // Expires lifetime() before any captured object is destroyed, so destructors that check it
    // already see the loop as gone. The log's time source goes too, since it captured this.
    alive_.reset();
    log::setTimeSource({});
    for (auto& [id, timer] : timers_) {
        timer->loop_ = nullptr;
        timer->running_ = false;
    }
    timers_.clear();
    schedule_.clear();
    // Moved out first: a captured object's destructor may call back into the loop.
    OneShots calls = std::move(calls_);
    OneShots inputs = std::move(inputs_);
    OneShots tasks = std::move(tasks_);
    auto listeners = std::move(frameListeners_);
    auto beforeRender = std::move(beforeRender_);
}

std::int64_t EventLoop::nowMs() const { return clock_.nowMs(); }
Clock& EventLoop::clock() { return clock_; }

// ---- frames ----

void EventLoop::setFrameRate(double fps) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(fps > 0)) {
        log::diagnostic("frame rate " + std::to_string(fps) + " ignored");
        return;
    }
    fps = std::min(fps, kMaxFrameRate);
    if (fps == fps_) return;
    fps_ = fps;
    // Starts a new grid at the present ms. The new token makes a frame key already collected in
    // this turn stale, so that frame is skipped.
    frameOriginMs_ = clock_.nowMs();
    frameIndex_ = 1;
    frameToken_ = nextSeq_++;
}

double EventLoop::frameRate() const { return fps_; }

ListenerId EventLoop::addFrameListener(std::function<void()> onFrame) {
    const ListenerId id = nextSeq_++;
    frameListeners_.emplace(id, std::make_shared<std::function<void()>>(std::move(onFrame)));
    return id;
}

void EventLoop::removeFrameListener(ListenerId id) {
    auto it = frameListeners_.find(id);
    if (it == frameListeners_.end()) return;
    auto keep = std::move(it->second);   // destroyed after the map is consistent again
    frameListeners_.erase(it);
}

std::uint64_t EventLoop::frameCount() const { return framesRun_; }

// At 60 fps from origin 0, frames 1, 2 and 3 fall at 16.67, 33.33 and 50 ms and so run at 17, 34
// and 50.
std::int64_t EventLoop::frameDueMs(std::int64_t index) const {
    // index * 1000 / fps rather than a running sum: exact for whole results, no drift.
    return frameOriginMs_ + wholeMsNotBefore(static_cast<double>(index) * 1000.0 / fps_);
}

void EventLoop::runFrame(std::int64_t now) {
    std::int64_t next = frameIndex_ + 1;
    if (frameDueMs(next) <= now) {
        // Behind: drop the missed frames and stay on the grid.
        next = static_cast<std::int64_t>(std::floor(static_cast<double>(now - frameOriginMs_) * fps_ / 1000.0));
        // Example at 50 fps, origin 0, with frame 3 run late at 125 ms: the floor of 6.25 gives 6,
        // which is due at 120 and already past, so the loop below moves on to 7, due at 140.
        next = std::max(next, frameIndex_ + 1);
        while (frameDueMs(next) <= now) ++next;
    }
    // Set before the listeners run: one that calls setFrameRate() resets the index and token, and
    // that must not be overwritten afterwards.
    frameIndex_ = next;
    frameToken_ = nextSeq_++;
    ++framesRun_;

    // A copy of the ids, because listeners may add or remove others. One added now is not in the
    // copy and first runs with the next frame.
    std::vector<ListenerId> ids;
    ids.reserve(frameListeners_.size());
    for (const auto& entry : frameListeners_) ids.push_back(entry.first);
    for (ListenerId id : ids) {
        auto it = frameListeners_.find(id);
        if (it == frameListeners_.end()) continue;   // removed earlier in this frame
        auto onFrame = it->second;                   // survives its own removal
        if (*onFrame) runGuarded("a frame listener", *onFrame);
        if (quit_) return;
    }
}

// ---- one-shot calls, input, tasks ----

EventLoop::OneShots& EventLoop::oneShotsOf(DueKind kind) {
    switch (kind) {
        case DueKind::Call: return calls_;
        case DueKind::Input: return inputs_;
        default: return tasks_;
    }
}

std::uint64_t EventLoop::schedule(DueKind kind, std::int64_t dueMs, std::function<void()> fn) {
    const std::uint64_t id = nextSeq_++;
    // The id doubles as order and token, which lets runDue() hand the token to runOneShot() as the
    // map key.
    const DueKey key{dueMs, kind, id, id};
    oneShotsOf(kind).emplace(id, OneShot{key, std::move(fn)});
    schedule_.insert(key);
    return id;
}

CallId EventLoop::callLater(double delayMs, std::function<void()> fn) {
    const double delay = delayMs > 0 ? std::min(delayMs, static_cast<double>(kMaxMs)) : 0.0;   // NaN too
    const std::int64_t now = clock_.nowMs();
    // Rounded up, so a delay of 0.4 ms is due at now + 1.
    return schedule(DueKind::Call, now + wholeMsNotBefore(delay), std::move(fn));
}

void EventLoop::cancelCall(CallId id) {
    // Only calls_ is searched, so an id that has already run does nothing here, and neither does a
    // call cancelling itself while it runs.
    auto it = calls_.find(id);
    if (it == calls_.end()) return;
    schedule_.erase(it->second.key);
    auto fn = std::move(it->second.fn);   // destroyed at once, after the map is consistent
    calls_.erase(it);
}

std::size_t EventLoop::pendingCallCount() const { return calls_.size(); }

void EventLoop::post(std::function<void()> task) {
    schedule(DueKind::Task, clock_.nowMs(), std::move(task));
}

void EventLoop::postInput(std::function<void()> handler) {
    schedule(DueKind::Input, clock_.nowMs(), std::move(handler));
}

void EventLoop::postInputAt(std::int64_t atMs, std::function<void()> handler) {
    // Input for a moment already past is handled as input of the present.
    schedule(DueKind::Input, std::max(atMs, clock_.nowMs()), std::move(handler));
}

void EventLoop::runOneShot(DueKind kind, std::uint64_t id) {
    OneShots& from = oneShotsOf(kind);
    auto it = from.find(id);
    if (it == from.end()) return;
    // Taken out of the map before it runs, so the callback may schedule or cancel without touching
    // its own entry.
    std::function<void()> fn = std::move(it->second.fn);
    from.erase(it);
    if (fn) runGuarded(oneShotName(kind), fn);
}

// ---- render phase ----

void EventLoop::callBeforeRender(std::function<void()> fn) { beforeRender_.push_back(std::move(fn)); }
void EventLoop::setDrawHandler(std::function<void()> draw) { draw_ = std::move(draw); }
void EventLoop::setInputPoller(std::function<void()> poll) { poller_ = std::move(poll); }

void EventLoop::runRenderPhase() {
    // Calls added during the render phase wait for the next draw.
    auto calls = std::move(beforeRender_);
    beforeRender_.clear();
    for (auto& fn : calls) {
        if (fn) runGuarded("a render-phase call", fn);
        // A quit drops the remaining calls: they were moved into the local vector and are
        // destroyed with it.
        if (quit_) return;
    }
}

// ---- timers ----

std::uint64_t EventLoop::registerTimer(Timer& timer) {
    const std::uint64_t id = nextSeq_++;
    timers_.emplace(id, &timer);
    return id;
}

void EventLoop::unregisterTimer(Timer& timer) {
    unscheduleTimer(timer);
    timers_.erase(timer.id_);
}

// Overwrites key_, so the previous key must already be out of the schedule; otherwise it would
// stay there with nothing left to erase it by. With a period of 16.5 and an anchor of 100, ticks 1
// and 2 are due at 117 and 133.
void EventLoop::scheduleTimer(Timer& timer) {
    const double due = static_cast<double>(timer.tickIndex_) * timer.periodMs_;
    timer.key_ = DueKey{timer.anchorMs_ + wholeMsNotBefore(due), DueKind::Timer, timer.id_, nextSeq_++};
    schedule_.insert(timer.key_);
}

void EventLoop::unscheduleTimer(Timer& timer) { schedule_.erase(timer.key_); }

std::size_t EventLoop::runningTimerCount() const {
    return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(),
                                                  [](const auto& entry) { return entry.second->running_; }));
}

void EventLoop::runTimer(std::uint64_t timerId, std::int64_t now) {
    auto it = timers_.find(timerId);
    if (it == timers_.end()) return;
    Timer& timer = *it->second;
    ++timer.count_;
    // Rescheduled before the tick runs, so the tick may stop, restart or destroy it.
    ++timer.tickIndex_;
    const double nextDue = static_cast<double>(timer.tickIndex_) * timer.periodMs_;
    // With a period of 20 and an anchor of 0, tick 3 is due at 60. Run at 75, it leaves the next
    // at 80; run at 85, the next would already be past, so the anchor becomes 85 and the next tick
    // is due at 105.
    if (timer.anchorMs_ + wholeMsNotBefore(nextDue) <= now) {
        timer.anchorMs_ = now;   // missed a whole period: fire once, re-anchor
        timer.tickIndex_ = 1;
    }
    scheduleTimer(timer);
    auto onTick = timer.onTick_;
    // The timer may be gone once the tick returns, so nothing after this call may use it.
    if (onTick && *onTick) runGuarded("a timer", *onTick);
}

// ---- turns ----

std::int64_t EventLoop::nextDueMs() const {
    // There is always a next frame, so a turn without a limit still has a moment to wait for.
    const std::int64_t frame = frameDueMs(frameIndex_);
    return schedule_.empty() ? frame : std::min(frame, schedule_.begin()->dueMs);
}

std::vector<DueKey> EventLoop::collectDue(std::int64_t now) const {
    std::vector<DueKey> due;
    for (const DueKey& key : schedule_) {
        // The set is sorted by due time first, so the first later key ends the search.
        if (key.dueMs > now) break;
        due.push_back(key);
    }
    const std::int64_t frameDue = frameDueMs(frameIndex_);
    if (frameDue <= now) {
        // Frame is the lowest kind, so lower_bound puts it ahead of anything else due at the same
        // ms but after whatever was due earlier.
        const DueKey frame{frameDue, DueKind::Frame, 0, frameToken_};
        due.insert(std::lower_bound(due.begin(), due.end(), frame), frame);
    }
    return due;
}

bool EventLoop::runDue(const DueKey& key, std::int64_t now) {
    if (key.kind == DueKind::Frame) {
        if (key.token != frameToken_) return false;   // the rate changed earlier in this turn
        runFrame(now);
        return true;
    }
    auto it = schedule_.find(key);
    if (it == schedule_.end()) return false;   // cancelled, stopped or rescheduled
    // Erased before running: runTimer() puts a new key in for the next tick.
    schedule_.erase(it);
    if (key.kind == DueKind::Timer) {
        runTimer(key.order, now);
    } else {
        runOneShot(key.kind, key.token);
    }
    return false;
}

bool EventLoop::stalled() const { return turnsAtLastMs_ >= kMaxTurnsAtOneMs; }

void EventLoop::turn(std::int64_t waitLimitMs) {
    if (quit_) return;
    std::int64_t now = clock_.nowMs();
    // Counts further turns at an unchanged ms. The first one sets 0, so stalled() becomes true on
    // turn 10001.
    if (now == lastTurnMs_) {
        ++turnsAtLastMs_;
    } else {
        lastTurnMs_ = now;
        turnsAtLastMs_ = 0;
    }

    std::int64_t target = std::min(nextDueMs(), waitLimitMs);
    if (stalled()) {
        if (!reportedStall_) {
            log::diagnostic("something reschedules itself at " + std::to_string(now) +
                            " ms without end; letting the clock move on");
            reportedStall_ = true;
        }
        // Forces a wait of at least 1 ms, even past waitLimitMs. Once the clock has moved, the
        // next turn starts the count again.
        target = std::max(target, now + 1);
    }
    if (target > now) clock_.waitUntil(target);

    if (poller_) runGuarded("the input poller", poller_);
    if (quit_) return;
    // Read again because the wait and the poller took time. Input the poller has just posted is
    // due by now and runs in this same turn.
    now = clock_.nowMs();

    bool ranFrame = false;
    for (const DueKey& key : collectDue(now)) {
        // runDue() has to stand on the left of ||: the other way round, everything after the frame
        // would be short-circuited and not run.
        ranFrame = runDue(key, now) || ranFrame;
        if (quit_) return;
    }
    if (!ranFrame) return;
    runRenderPhase();
    if (quit_) return;
    if (draw_) runGuarded("the draw", draw_);
}

void EventLoop::runTurn() { turn(kNoLimit); }

void EventLoop::runUntil(std::int64_t ms) {
    while (!quit_) {
        // Reaching ms is not enough: work due at ms, including what a callback posts at that
        // moment, still needs further turns.
        if (clock_.nowMs() >= ms && nextDueMs() > ms) break;
        turn(ms);
    }
}

int EventLoop::run() {
    while (!quit_) runTurn();
    return exitCode_;
}

void EventLoop::quit(int exitCode) {
    if (quit_) return;   // the first request decides the exit code
    quit_ = true;
    exitCode_ = exitCode;
}

bool EventLoop::quitRequested() const { return quit_; }
int EventLoop::exitCode() const { return exitCode_; }

}  // namespace qv
