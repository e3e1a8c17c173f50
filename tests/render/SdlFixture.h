#pragma once
// A hidden window with SDL's software renderer, on whatever video driver the test
// environment names (the dummy one under ctest): real pixels without a screen.

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/SdlRenderer.h"

namespace qv::testing {

struct SdlFixture : ::testing::Test {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;

    void open(int w, int h) {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        sdl = createSdlRenderer(window, "software");
        ASSERT_NE(sdl, nullptr);
    }
    void TearDown() override {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

}  // namespace qv::testing
