/*
 * Starts SDL with its window and renderer on the first call to screen() and takes them down in
 * reverse order at program exit.
 */
#include "BenchScreen.h"

#include "platform/display/Stage.h"
#include "platform/render/SdlRenderer.h"

namespace bench {

namespace {

struct OpenScreen : BenchScreen {
    OpenScreen() {
        // The driver has to be named before SDL_Init reads it.
        if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, qv::Stage::DESIGN_WIDTH, qv::Stage::DESIGN_HEIGHT, SDL_WINDOW_HIDDEN);
        sdl = qv::createSdlRenderer(window, "software");
    }
    ~OpenScreen() {
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

}  // namespace

BenchScreen& screen() {
    static OpenScreen s;
    return s;
}

}  // namespace bench
