// The weather and the afterimage trail: the logic of one frame of each weather kind at its
// steady state (after 20 s of spawning, with the content set's pictures), drawing the rain
// layer on SDL's software renderer without a screen, and one afterimage copy of a
// 200 × 200 frame.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "BenchScreen.h"
#include "ContentGame.h"
#include "engine/conf/BitmapInfo.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIView.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/constant/WeatherConst.h"
#include "game/control/DrawFactory.h"
#include "game/model/FightInfo.h"
#include "game/model/effect/DrawShadow.h"
#include "game/model/effect/ShadowBlur.h"
#include "game/model/weather/WeatherHost.h"
#include "game/model/weather/WeatherLayer.h"
#include "platform/display/Stage.h"
#include "platform/render/SdlRenderer.h"

#include <cctype>
#include <memory>
#include <string>

namespace {

// Being a view lets it stand in the view map in place of the full battle view, and being a weather
// host lets it carry the weather layer, so no battle has to be built.
class WeatherScreen : public UIView, public WeatherHost {
public:
    WeatherScreen() : UIView(ViewConst::VIEW_GAME) {}
};

// The battle view showing a layer that `kind` has spawned into for 20 s.
class SteadyWeather {
public:
    // The order matters: pictures first, then the view registered as current with the fight in
    // START and its layer on the stage, and only then the weather that spawns into that layer. The
    // game is kept by reference, so it must outlive this object.
    explicit SteadyWeather(bench::ContentGame& game, int kind) : game_(game) {
        for (std::size_t i = 0; i < DrawFactory::weatherList.size(); ++i)
            DrawFactory::getInstance().loadWeatherRes(static_cast<int>(i));
        // Loading advances only as the game runs, so it is polled in steps of 1 ms, 10000 at most.
        // Running out of turns is not reported here; callers must check loaded() before measuring.
        for (int turn = 0; turn < 10000 && !allLoaded(); ++turn) game_.runFor(1);
        screen_ = std::make_shared<WeatherScreen>();
        ViewManager::viewMap.put(ViewConst::VIEW_GAME, screen_);
        ViewManager::currViewName = ViewConst::VIEW_GAME;
        FightInfo::gameStatus = GameConst::START;
        screen_->weatherLayer = WeatherLayer::create();
        screen_->weatherLayer->stopDelayTimer();  // no end of the run: spawning goes on
        screen_->addChild(screen_->weatherLayer);
        game_.stage().addChild(screen_);
        DrawFactory::getInstance().addWeather(kind);
        // 20000 ms is 1000 frames of 20 ms, time for the layer to fill before anything is timed.
        game_.runFor(20000);
    }
    // Spawning stops before the stage is emptied and the views are reset, so nothing is added to a
    // layer being taken down.
    ~SteadyWeather() {
        DrawFactory::getInstance().stopAddWeather();
        game_.stage().removeChildren();
        ViewManager::reset();
    }
    bool loaded() const { return allLoaded(); }
    std::size_t particles() const { return screen_->weatherLayer->numChildren(); }

private:
    // True only when every weather in the list has its picture in the cache, not just the kind
    // being measured.
    static bool allLoaded() {
        for (std::size_t i = 0; i < DrawFactory::weatherList.size(); ++i)
            if (!BitmapInfo::getResBd(DrawFactory::weatherKey(static_cast<int>(i)))) return false;
        return true;
    }

    bench::ContentGame& game_;
    std::shared_ptr<WeatherScreen> screen_;
};

void weatherFrame(benchmark::State& state, int kind) {
    bench::ContentGame game;
    // Declared after the game, so it is destroyed first and its destructor can still use the
    // stage.
    SteadyWeather weather(game, kind);
    if (!game.ok() || !weather.loaded()) {
        state.SkipWithError(game.ok() ? "the weather pictures did not load" : game.error().c_str());
        return;
    }
    // The count changes from frame to frame as particles come and go, so the peak is reported.
    std::size_t most = 0;
    for (auto _ : state) {
        game.runFor(20);  // one frame at 50 per second, with the spawns that fall in it
        most = std::max(most, weather.particles());
    }
    state.counters["particles"] = double(most);
}

void weatherDraw(benchmark::State& state) {
    bench::ContentGame game;
    SteadyWeather weather(game, WeatherConst::RAIN);
    if (!game.ok() || !weather.loaded()) {
        state.SkipWithError(game.ok() ? "the weather pictures did not load" : game.error().c_str());
        return;
    }
    SDL_Renderer* sdl = bench::screen().sdl;
    qv::SdlRenderer renderer(sdl);
    renderer.draw(game.stage());  // the textures are made on the first draw
    // Game time stands still in this loop: every iteration draws the same particles, and the count
    // read afterwards holds for all of them.
    for (auto _ : state) {
        renderer.draw(game.stage());
        // SDL may queue draw commands; flushing makes their execution fall inside the measured
        // iteration.
        SDL_RenderFlush(sdl);
    }
    state.counters["particles"] = double(weather.particles());
    state.counters["draws"] = double(renderer.lastFrameDrawCalls());
}

void afterimageCopy(benchmark::State& state) {
    auto frame = qv::Bitmap::create(qv::BitmapData::create(200, 200, 0xFF804020));
    const qv::ColorTransform purple = DrawShadow::getInstance().color;
    for (auto _ : state) {
        // A new copy is made and released in each iteration, so its allocation is part of the
        // cost, while the source frame is shared.
        auto copy = ShadowBlur::create();
        copy->setbitmapData(frame);
        copy->setColor(purple);
        benchmark::DoNotOptimize(copy->bitmapData()->pixels().pixels.data());
    }
}

// The initialiser of this constant registers the benchmarks before main runs, which lets the names
// be built in a loop. The kinds must be consecutive from RAIN to FLOWER.
const bool registered = [] {
    for (int kind = WeatherConst::RAIN; kind <= WeatherConst::FLOWER; ++kind) {
        std::string name = WeatherConst::name(kind);
        // The cast keeps a negative char from reaching tolower, where it would be undefined.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The lambda takes the kind by value because it runs long after the loop variable is gone.
        benchmark::RegisterBenchmark(("BM_WeatherFrame/" + name).c_str(),
                                     [kind](benchmark::State& state) { weatherFrame(state, kind); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_WeatherDraw/rain", weatherDraw)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_AfterimageCopy", afterimageCopy)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
