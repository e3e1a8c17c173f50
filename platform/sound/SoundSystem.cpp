#include "platform/sound/SoundSystem.h"

#include <algorithm>
#include <cmath>

namespace qv {

int mixerPlayCount(int gameLoops) {
    // SDL_mixer plays N times in all for N >= 1 (0 also once), and -1 for ever. The
    // game's largest count cannot take its extra first play without overflowing, and
    // means for ever anyway.
    if (gameLoops >= SoundSystem::kLoopForever) return -1;
    if (gameLoops <= 0) return 1;
    return gameLoops + 1;
}

int mixerVolume(double volume) {
    if (!(volume > 0)) return 0;   // also NaN
    return static_cast<int>(std::lround(std::min(volume, 1.0) * 128.0));
}

}  // namespace qv
