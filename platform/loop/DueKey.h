#pragma once
// The place of one scheduled thing in the event loop's order: by due ms, then kind,
// then creation. See EventLoop.h for the order of one turn.

#include <cmath>
#include <compare>
#include <cstdint>

namespace qv {

// In the order they run when due at the same millisecond.
enum class DueKind : std::uint8_t { Frame, Timer, Call, Input, Task };

struct DueKey {
    std::int64_t dueMs = 0;        // the first whole ms at which it may run
    DueKind kind = DueKind::Frame;
    std::uint64_t order = 0;       // creation order within its kind
    std::uint64_t token = 0;       // this scheduling; rescheduling makes a new one

    auto operator<=>(const DueKey&) const = default;
};

// Fractional due times run at the first whole ms not before them. The small tolerance
// keeps a rounding error in k * 1000 / fps from pushing a frame one ms late.
inline std::int64_t wholeMsNotBefore(double ms) {
    return static_cast<std::int64_t>(std::ceil(ms - 1e-6));
}

}  // namespace qv
