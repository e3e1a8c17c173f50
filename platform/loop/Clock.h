#pragma once
// Game time. The event loop asks its clock what time it is and how to wait;
// the real clock follows SDL's millisecond counter, the manual one is moved by hand.

#include <cstdint>

namespace qv {

class Clock {
public:
    virtual ~Clock() = default;
    // Game time in whole ms since start.
    virtual std::int64_t nowMs() const = 0;
    // Real: sleep until then, may return early. Manual: jump there (never back).
    virtual void waitUntil(std::int64_t ms) = 0;
};

}  // namespace qv
