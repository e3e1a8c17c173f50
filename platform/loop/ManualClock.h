#pragma once
// A clock that moves only when told: tests and --simulate, where a whole battle
// runs as fast as the machine allows.

#include <cstdint>

#include "platform/loop/Clock.h"

namespace qv {

class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t startMs = 0) : now_(startMs) {}

    std::int64_t nowMs() const override { return now_; }
    void waitUntil(std::int64_t ms) override {
        if (ms > now_) now_ = ms;
    }

    // Puts the clock anywhere, also backwards; for tests that stage a late turn.
    void set(std::int64_t ms) { now_ = ms; }
    void advance(std::int64_t ms) { now_ += ms; }

private:
    std::int64_t now_;
};

}  // namespace qv
