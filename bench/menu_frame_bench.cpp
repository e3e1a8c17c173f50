// One frame of the main menu of a played profile (stage 16 open, a partner, level 15): a
// loop turn's worth of game time, then the draw, on SDL's software renderer without a
// screen. First the menu alone (budget 20 ms), then with the stage chooser open over it
// (at 60 frames a second: budget 16.7 ms).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "BenchScreen.h"
#include "ContentGame.h"
#include "engine/manager/ViewManager.h"
#include "game/constant/ViewConst.h"
#include "game/control/AssetsControl.h"
#include "game/control/GameControl.h"
#include "game/model/GameInfo.h"
#include "game/model/UserInfo.h"
#include "game/view/ViewList.h"
#include "game/view/main/MainView.h"
#include "platform/assets/AssetPath.h"
#include "platform/builtin/Builtin.h"
#include "platform/bundle/TextBundles.h"
#include "platform/core/Context.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/render/SdlRenderer.h"
#include "platform/text/FontLibrary.h"

#include <string>

namespace {

// The menus profile, as the check of the built game saves it.
void playedProfile() {
    GameInfo::levelOpenId = 16;
    GameInfo::hardLevelOpenId = 2;
    auto stars = qv::Store::Value::object();
    for (int id = 1; id < 16; ++id)
        if (id != 5) stars[std::to_string(id)] = qv::Store::Value::array({3, 1000 + id});
    GameInfo::levelStatSet = stars;
    UserInfo::userVO = UserInfo::newProfile();
    UserInfo::userVO->setLv(15);
    UserInfo::userVO->setGold(50000);
    UserVO::IdSet partners;
    partners.put(11000002, 11000002);
    UserInfo::userVO->setPartnerHeros(partners);
    UserVO::IdSet unlocked;
    for (int id : {11000030, 11000002, 11000008}) unlocked.put(id, id);
    UserInfo::userVO->setUnlockHeros(std::move(unlocked));
}

std::shared_ptr<MainView> menu() {
    return std::dynamic_pointer_cast<MainView>(ViewManager::getView(ViewConst::VIEW_MAIN));
}

void menu_frame(benchmark::State& state, bool chooser) {
    SDL_Renderer* sdl = bench::screen().sdl;
    bench::ContentGame game;
    if (!game.ok()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    // The menu's captions, in English with the game's font.
    qv::FontLibrary fonts;
    std::string error;
    if (!fonts.open(qv::defaultAssetsFolder() + "/font/wqy-microhei.ttc", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    qv::context().fonts = &fonts;
    qv::context().texts->load("en", qv::builtin::asString(qv::builtin::textBundle("en")));
    ViewList::install();
    ViewManager::initViews();
    ViewManager::initLayers(game.stage());
    playedProfile();
    AssetsControl::loadGameMainRes();
    for (int waited = 0; waited < 600 && !(menu() && menu()->parent() && menu()->playGame); ++waited) game.runFor(100);
    if (!menu() || !menu()->parent()) {
        state.SkipWithError("the main menu did not come up");
        ViewManager::reset();
        return;
    }
    game.runFor(3000);  // the party's walk-in
    if (chooser) {
        ViewManager::showWin(ViewConst::WIN_LEVELS, true);
        game.runFor(500);
    }
    const auto frameMs = static_cast<std::int64_t>(1000 / qv::context().loop->frameRate());
    qv::SdlRenderer renderer(sdl);
    renderer.draw(game.stage());  // the textures are made on the first draw
    for (auto _ : state) {
        game.runFor(frameMs);
        renderer.draw(game.stage());
        SDL_RenderFlush(sdl);
    }
    state.counters["draws"] = double(renderer.lastFrameDrawCalls());
    state.counters["fps"] = qv::context().loop->frameRate();

    GameControl::clearHeros();
    ViewManager::reset();
    ViewManager::views.clear();
    game.stage().removeChildren();
    GameInfo::levelOpenId = GameInfo::hardLevelOpenId = 1;
    GameInfo::levelStatSet = qv::Store::Value::object();
    UserInfo::userVO = UserInfo::newProfile();
    qv::context().fonts = nullptr;
}

}  // namespace

BENCHMARK_CAPTURE(menu_frame, main, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(menu_frame, chooser, true)->Unit(benchmark::kMillisecond);
