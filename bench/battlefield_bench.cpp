// One frame of the battle screen (stage 1's battle scene with the party standing at its start
// points and the enemies placed, from the content set's pictures) against the floor of any full-screen frame: one opaque
// picture of the screen's size copied once, straight through SDL. Both on SDL's software
// renderer without a screen; the battlefield should cost at most three times the floor.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "BenchScreen.h"
#include "ContentGame.h"
#include "game/model/scene/GameScene.h"
#include "platform/display/Stage.h"
#include "platform/render/SdlRenderer.h"

namespace {

void draw_battlefield(benchmark::State& state) {
    SDL_Renderer* sdl = bench::screen().sdl;
    bench::ContentGame game;
    game.prepareStageOne();
    if (!game.ok() || !game.preloadStageOne()) {
        state.SkipWithError(game.ok() ? "the preload did not finish" : game.error().c_str());
        return;
    }
    auto scene = game.stage().addChild(GameScene::create());
    scene->init();
    scene->roleLayer->initGameRole();
    game.runFor(1000);  // the walk-in
    scene->setY(-135);  // the camera looks at the lower part of the field, where the party stands
    qv::SdlRenderer renderer(sdl);
    renderer.draw(game.stage());  // the textures are made on the first draw
    for (auto _ : state) {
        renderer.draw(game.stage());
        SDL_RenderFlush(sdl);
    }
    state.counters["draws"] = double(renderer.lastFrameDrawCalls());
    game.stage().removeChildren();
}

void draw_fullscreen_copy(benchmark::State& state) {
    SDL_Renderer* sdl = bench::screen().sdl;
    const int w = qv::Stage::DESIGN_WIDTH, h = qv::Stage::DESIGN_HEIGHT;
    SDL_Texture* picture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<std::uint32_t> pixels(std::size_t(w) * h);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(sdl, picture, nullptr, nullptr);
        SDL_RenderFlush(sdl);
    }
    SDL_DestroyTexture(picture);
}

}  // namespace

BENCHMARK(draw_battlefield)->Unit(benchmark::kMicrosecond);
BENCHMARK(draw_fullscreen_copy)->Unit(benchmark::kMicrosecond);
