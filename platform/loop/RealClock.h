#pragma once
// Wall time from SDL's millisecond counter, counted from the clock's construction.
// SDL's counter and SDL_Delay exist on every platform SDL runs on.

#include <cstdint>

#include "platform/loop/Clock.h"

namespace qv {

class RealClock : public Clock {
public:
    RealClock();
    std::int64_t nowMs() const override;
    void waitUntil(std::int64_t ms) override;

private:
    std::uint64_t startTicks_;
};

}  // namespace qv
