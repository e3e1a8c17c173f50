// Drawing sprites through the display tree against calling SDL directly for the same
// sprites, on SDL's software renderer without a screen (dummy video driver). The tree
// should cost at most 1.3 times the direct calls, and the same sprites wholly off screen
// at most a twentieth of the tree on screen.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "BenchScreen.h"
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

// The sprite pictures, made once for every benchmark of the run.
const std::vector<std::shared_ptr<qv::BitmapData>>& pictures() {
    static const std::vector<std::shared_ptr<qv::BitmapData>> made = [] {
        std::vector<std::shared_ptr<qv::BitmapData>> list;
        for (int i = 0; i < kPictures; ++i) {
            qv::PixelBuffer p(kSpriteSize, kSpriteSize);
            for (int y = 0; y < kSpriteSize; ++y)
                for (int x = 0; x < kSpriteSize; ++x) {
                    int dx = x - kSpriteSize / 2, dy = y - kSpriteSize / 2;
                    std::uint8_t a = dx * dx + dy * dy < 14 * 14 ? 255 : 0;  // a disc: real alpha blending
                    p.set(x, y, qv::PixelBuffer::argb(a, std::uint8_t(i * 30), std::uint8_t(x * 8), std::uint8_t(y * 8)));
                }
            list.push_back(qv::BitmapData::create(std::move(p)));
        }
        return list;
    }();
    return made;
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

// Sprites in a few layers, as a battle scene has them, shifted right by shiftX.
std::shared_ptr<qv::Stage> spriteTree(int count, double shiftX) {
    auto stage = qv::Stage::create();
    std::vector<std::shared_ptr<qv::Container>> layers;
    for (int i = 0; i < 4; ++i) layers.push_back(stage->addChild(qv::Container::create()));
    int i = 0;
    for (const Sprite& sp : layout(count)) {
        auto b = layers[std::size_t(i++ % 4)]->addChild(qv::Bitmap::create(pictures()[std::size_t(sp.picture)]));
        b->setPosition(sp.x + shiftX, sp.y);
    }
    return stage;
}

void drawTree(benchmark::State& state, double shiftX) {
    SDL_Renderer* sdl = bench::screen().sdl;
    auto stage = spriteTree(int(state.range(0)), shiftX);
    qv::SdlRenderer renderer(sdl);
    for (auto _ : state) {
        renderer.draw(*stage);
        SDL_RenderFlush(sdl);
    }
    state.counters["sprites"] = double(state.range(0));
}

void draw_tree(benchmark::State& state) { drawTree(state, 0); }

// The same sprites one screen width to the right, wholly outside the output. With no
// sprites at all it measures the frame's floor: clearing the output.
void draw_offscreen(benchmark::State& state) { drawTree(state, qv::Stage::DESIGN_WIDTH); }

void draw_direct(benchmark::State& state) {
    SDL_Renderer* sdl = bench::screen().sdl;
    std::vector<SDL_Texture*> textures;
    for (const auto& p : pictures()) {
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSpriteSize, kSpriteSize);
        SDL_UpdateTexture(t, nullptr, p->pixels().pixels.data(), kSpriteSize * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    std::vector<Sprite> sprites = layout(int(state.range(0)));
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Sprite& sp : sprites) {
            SDL_Rect dst{sp.x, sp.y, kSpriteSize, kSpriteSize};
            SDL_RenderCopy(sdl, textures[std::size_t(sp.picture)], nullptr, &dst);
        }
        SDL_RenderFlush(sdl);
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    state.counters["sprites"] = double(state.range(0));
}

}  // namespace

BENCHMARK(draw_tree)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(draw_offscreen)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(draw_direct)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
