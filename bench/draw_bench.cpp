// Drawing sprites through the display tree against calling SDL directly for the same
// sprites, on SDL's software renderer without a screen (dummy video driver). The tree
// should cost at most 1.3 times the direct calls.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/render/SdlRenderer.h"

namespace {

constexpr int kPictures = 8;
constexpr int kSpriteSize = 32;

struct Sprite {
    int picture;
    int x, y;
};

// One window and renderer for every benchmark of the run.
struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::vector<std::shared_ptr<qv::BitmapData>> pictures;

    Screen() {
        if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, qv::Stage::DESIGN_WIDTH, qv::Stage::DESIGN_HEIGHT, SDL_WINDOW_HIDDEN);
        sdl = qv::createSdlRenderer(window, "software");
        for (int i = 0; i < kPictures; ++i) {
            qv::PixelBuffer p(kSpriteSize, kSpriteSize);
            for (int y = 0; y < kSpriteSize; ++y)
                for (int x = 0; x < kSpriteSize; ++x) {
                    int dx = x - kSpriteSize / 2, dy = y - kSpriteSize / 2;
                    std::uint8_t a = dx * dx + dy * dy < 14 * 14 ? 255 : 0;  // a disc: real alpha blending
                    p.set(x, y, qv::PixelBuffer::argb(a, std::uint8_t(i * 30), std::uint8_t(x * 8), std::uint8_t(y * 8)));
                }
            pictures.push_back(qv::BitmapData::create(std::move(p)));
        }
    }
    ~Screen() {
        pictures.clear();
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

Screen& screen() {
    static Screen s;
    return s;
}

std::vector<Sprite> layout(int count) {
    qv::Random random(7);
    std::vector<Sprite> sprites;
    for (int i = 0; i < count; ++i)
        sprites.push_back({int(random.nextU64() % kPictures),
                           int(random.nextDouble() * (qv::Stage::DESIGN_WIDTH - kSpriteSize)),
                           int(random.nextDouble() * (qv::Stage::DESIGN_HEIGHT - kSpriteSize))});
    return sprites;
}

void draw_tree(benchmark::State& state) {
    Screen& s = screen();
    auto stage = qv::Stage::create();
    // Sprites in a few layers, as a battle scene has them.
    std::vector<std::shared_ptr<qv::Container>> layers;
    for (int i = 0; i < 4; ++i) layers.push_back(stage->addChild(qv::Container::create()));
    int i = 0;
    for (const Sprite& sp : layout(int(state.range(0)))) {
        auto b = layers[std::size_t(i++ % 4)]->addChild(qv::Bitmap::create(s.pictures[std::size_t(sp.picture)]));
        b->setPosition(sp.x, sp.y);
    }
    qv::SdlRenderer renderer(s.sdl);
    for (auto _ : state) {
        renderer.draw(*stage);
        SDL_RenderFlush(s.sdl);
    }
    state.counters["sprites"] = double(state.range(0));
}

void draw_direct(benchmark::State& state) {
    Screen& s = screen();
    std::vector<SDL_Texture*> textures;
    for (const auto& p : s.pictures) {
        SDL_Texture* t = SDL_CreateTexture(s.sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSpriteSize, kSpriteSize);
        SDL_UpdateTexture(t, nullptr, p->pixels().pixels.data(), kSpriteSize * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    std::vector<Sprite> sprites = layout(int(state.range(0)));
    for (auto _ : state) {
        SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 255);
        SDL_RenderClear(s.sdl);
        for (const Sprite& sp : sprites) {
            SDL_Rect dst{sp.x, sp.y, kSpriteSize, kSpriteSize};
            SDL_RenderCopy(s.sdl, textures[std::size_t(sp.picture)], nullptr, &dst);
        }
        SDL_RenderFlush(s.sdl);
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    state.counters["sprites"] = double(state.range(0));
}

}  // namespace

BENCHMARK(draw_tree)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(draw_direct)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
