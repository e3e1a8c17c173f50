#pragma once
// One hidden 1136 × 640 window on SDL's software renderer without a screen (the dummy video
// driver unless one is named), shared by every drawing benchmark of the run.

#include <SDL.h>

namespace bench {

struct BenchScreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
};

BenchScreen& screen();

}  // namespace bench
