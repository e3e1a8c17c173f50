/*
 * Time here is SDL's tick count less the count taken at construction; waiting sleeps only towards
 * a moment still ahead.
 */
#include "platform/loop/RealClock.h"

#include <SDL.h>

namespace qv {

RealClock::RealClock() : startTicks_(SDL_GetTicks64()) {}

std::int64_t RealClock::nowMs() const {
    return static_cast<std::int64_t>(SDL_GetTicks64() - startTicks_);
}

void RealClock::waitUntil(std::int64_t ms) {
    const std::int64_t wait = ms - nowMs();
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait));
}

}  // namespace qv
