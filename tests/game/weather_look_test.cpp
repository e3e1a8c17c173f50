// The afterimage trail behind a sprinting hero, and each weather kind over a battlefield of
// its land 10 s into the battle, from the real content, drawn headless by the SDL software
// renderer into the test's temporary folder (quorvane_weather/KIND.png and trail.png) for a
// person to look at.

#include "ContentBattleFixture.h"

#include "engine/ui/JoyStickReport.h"
#include "game/constant/WeatherConst.h"
#include "game/control/AssetsControl.h"
#include "game/control/GameControl.h"
#include "game/control/WeatherFactory.h"
#include "game/model/record/TroopVO.h"
#include "game/model/weather/WeatherLayer.h"
#include "game/view/BattleView.h"
#include "engine/conf/MapConst.h"
#include "platform/render/PngFile.h"
#include "platform/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

class WeatherLookTest : public ContentBattleFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("weather", 0, 0, 1136, 640, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        sdl = qv::createSdlRenderer(window, "software");
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<qv::SdlRenderer>(sdl);
        folder = std::filesystem::path(::testing::TempDir()) / "quorvane_weather";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A stage of the content on that land, or stage 1 moved there.
    static std::shared_ptr<TroopVO> stageOn(int mapType) {
        std::shared_ptr<TroopVO> found;
        ResInfo::getTroopList().forEach([&](const std::string&, const std::shared_ptr<TroopVO>& troop) {
            if (!found && troop && troop->getMapId() == mapType) found = troop;
        });
        if (found) return found;
        auto moved = std::make_shared<TroopVO>(*ResInfo::getTroopList().getValue(1));
        moved->setMapId(mapType);
        return moved;
    }
    int battlesEntered() const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), std::string("enter GameView")));
    }
    void save(const std::string& name) {
        renderer->draw(*stage);
        EXPECT_TRUE(qv::savePng(renderer->readPixels(), (folder / (name + ".png")).string())) << name;
    }
    static std::string lower(std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<qv::SdlRenderer> renderer;
    std::filesystem::path folder;
};

TEST_F(WeatherLookTest, ATrailBehindASprintingHeroAndEachKindOverItsLand) {
    auto app = std::make_shared<Quorvane>();
    app->start();
    ASSERT_TRUE(runUntil(60000, [] { return ViewManager::currViewName == ViewConst::VIEW_GAME; }));
    // The trail first, on stage 1: the later stages' foes soon fell a new hero.
    ASSERT_TRUE(runUntil(60000, [this] {
        tapTalk();
        return FightInfo::gameStatus == GameConst::START;
    }));
    auto hero = FightInfo::mainHero;
    ASSERT_TRUE(hero);
    hero->doSprint(JoyStickReport{1, Point{1, 0}, 0});
    runFor(260);
    EXPECT_GT(BattleView::scene()->itemLayer->numChildren(), 3u);
    save("trail");

    for (int mapType = MapConst::TYPE_1; mapType <= MapConst::TYPE_7; ++mapType) {
        const int kind = WeatherFactory::getInstance().getMapWeatherId(mapType);
        SCOPED_TRACE(WeatherConst::name(kind));
        GameControl::exitGame();
        GameInfo::currTroopVO = stageOn(mapType);
        const int before = battlesEntered();
        AssetsControl::loadGameFightRes(GameInfo::currTroopVO);
        ASSERT_TRUE(runUntil(60000, [&] { return battlesEntered() > before; }));
        runFor(10000);
        auto view = BattleView::view();
        ASSERT_TRUE(view && view->weatherLayer);
        // Bolts come and go within a burst: the picture waits for one.
        runUntil(3000, [&] { return view->weatherLayer->numChildren() > 0; });
        EXPECT_GT(view->weatherLayer->numChildren(), 0u);
        save(lower(WeatherConst::name(kind)));
    }
}

}  // namespace
