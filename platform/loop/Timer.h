#pragma once
// A repeating timer on the event loop. Its owner owns it; the loop only points at it,
// so a timer never keeps its owner alive, and destroying it (also from inside its own
// tick) unregisters it. A timer outliving its loop is inert.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/loop/DueKey.h"

namespace qv {

class EventLoop;

class Timer {
public:
    static constexpr double kMinPeriodMs = 1;   // shorter would tick at one ms for ever

    Timer(EventLoop& loop, double periodMs, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();                 // no-op when running (keeps its phase); first tick one period after
    void stop();
    void reset();                 // stop and zero the tick count
    void setPeriod(double ms);    // while running: restarts the current period
    double period() const;
    bool running() const;
    int currentCount() const;     // ticks since the last reset

private:
    friend class EventLoop;

    void restartPeriod();

    EventLoop* loop_;
    std::uint64_t id_ = 0;
    double periodMs_;
    // Kept alive by the loop while it runs, so the tick may destroy this Timer.
    std::shared_ptr<std::function<void()>> onTick_;
    bool running_ = false;
    int count_ = 0;
    std::int64_t anchorMs_ = 0;   // start, period change or re-anchoring
    std::int64_t tickIndex_ = 1;  // next tick: anchor + index * period
    DueKey key_;
};

}  // namespace qv
