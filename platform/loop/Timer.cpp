/*
 * Holds a timer's period, count and phase, and leaves the waiting to the loop: running timers are
 * scheduled there, and stopping or destroying one takes it out again.
 */
#include "platform/loop/Timer.h"

#include <utility>

#include "platform/loop/EventLoop.h"

namespace qv {
namespace {

double clampPeriod(double ms) { return ms >= Timer::kMinPeriodMs ? ms : Timer::kMinPeriodMs; }   // NaN too

}  // namespace

Timer::Timer(EventLoop& loop, double periodMs, std::function<void()> onTick)
    : loop_(&loop),
      periodMs_(clampPeriod(periodMs)),
      onTick_(std::make_shared<std::function<void()>>(std::move(onTick))) {
    id_ = loop_->registerTimer(*this);
}

Timer::~Timer() {
    if (loop_) loop_->unregisterTimer(*this);
}

void Timer::start() {
    if (running_ || !loop_) return;
    running_ = true;
    restartPeriod();
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    if (loop_) loop_->unscheduleTimer(*this);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setPeriod(double ms) {
    periodMs_ = clampPeriod(ms);
    if (running_ && loop_) {
        loop_->unscheduleTimer(*this);
        restartPeriod();
    }
}

void Timer::restartPeriod() {
    // The phase starts afresh from the loop's present time: a period set to 200 ms when the loop
    // reads 1000 makes the next tick due at 1200, however much of the old period had passed.
    anchorMs_ = loop_->nowMs();
    tickIndex_ = 1;
    loop_->scheduleTimer(*this);
}

double Timer::period() const { return periodMs_; }
bool Timer::running() const { return running_; }
int Timer::currentCount() const { return count_; }

}  // namespace qv
