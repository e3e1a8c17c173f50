#pragma once
// The picture fixture with the drawn effects at rest: no weather running, no trail, the
// thunder's strike count at 0, both switches on, the battle running on the plain. Two
// screens that carry a weather layer stand under the names of the main menu and the
// battle view, and the weather pictures of the assets folder can be put in the frame cache
// or in the fake folder.

#include "pictures/PreloadFixture.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/conf/MapConst.h"
#include "engine/ui/UIView.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/constant/WeatherConst.h"
#include "game/control/DrawFactory.h"
#include "game/control/WeatherFactory.h"
#include "game/model/FightInfo.h"
#include "game/model/effect/DrawShadow.h"
#include "game/model/record/TroopVO.h"
#include "game/model/weather/ThunderWeather.h"
#include "game/model/weather/WeatherHost.h"
#include "game/model/weather/WeatherInfo.h"
#include "game/model/weather/WeatherLayer.h"
#include "platform/display/Container.h"
#include "platform/loop/Timer.h"

#include <memory>
#include <string>
#include <vector>

class WeatherScreen : public UIView, public WeatherHost {
public:
    explicit WeatherScreen(std::string name) : UIView(std::move(name)) {}
};

class EffectsFixture : public PreloadFixture {
protected:
    // Design-screen size, for positions.
    static constexpr int W = 1136;
    static constexpr int H = 640;

    EffectsFixture() {
        resetEffects();
        SettingsConfig::weatherOpenStutas = true;
        SettingsConfig::effectOpenStutas = true;
        FightInfo::gameStatus = GameConst::START;
        troopOnMap(MapConst::TYPE_1);
        for (const char* name : {ViewConst::VIEW_MAIN, ViewConst::VIEW_GAME}) {
            auto screen = std::make_shared<WeatherScreen>(name);
            ViewManager::viewMap.put(name, screen);
            stage->addChild(screen);
        }
        ViewManager::currViewName = ViewConst::VIEW_GAME;
    }
    ~EffectsFixture() override {
        for (const char* name : {ViewConst::VIEW_MAIN, ViewConst::VIEW_GAME})
            if (auto screen = host(name)) screen->weatherLayer.reset();
        resetEffects();
        SettingsConfig::weatherOpenStutas = true;
        SettingsConfig::effectOpenStutas = true;
        FightInfo::gameStatus = GameConst::REDEY;
        qv::log::setVerbose(false);
    }

    static void resetEffects() {
        DrawFactory& facade = DrawFactory::getInstance();
        facade.stopAddWeather();
        facade.iWeather.reset();
        facade.iParticle.reset();
        DrawShadow& shadow = DrawShadow::getInstance();
        shadow.stopDrawTimer();
        shadow.timeId = 0;
        shadow.display.reset();
        shadow.bd.reset();
        shadow.container.reset();
        thunder().index = 0;
        GameInfo::particleNum = 0;
    }

    static void troopOnMap(int mapType) {
        GameInfo::currTroopVO = std::make_shared<TroopVO>();
        GameInfo::currTroopVO->setMapId(mapType);
    }

    static std::shared_ptr<WeatherScreen> host(const std::string& name) {
        return std::dynamic_pointer_cast<WeatherScreen>(ViewManager::getView(name));
    }
    // A new weather layer on the screen of that name, as its host makes one.
    std::shared_ptr<WeatherLayer> layerOn(const std::string& name) {
        auto screen = host(name);
        screen->weatherLayer = WeatherLayer::create();
        screen->addChild(screen->weatherLayer);
        return screen->weatherLayer;
    }

    static ThunderWeather& thunder() {
        WeatherFactory::getInstance();
        return static_cast<ThunderWeather&>(*WeatherInfo::weatherList.getValue(WeatherConst::THUNDER));
    }

    // A w × h opaque picture cached as weather picture `index`.
    static std::shared_ptr<qv::BitmapData> cacheWeather(int index, int w = 20, int h = 10,
                                                        std::uint32_t color = 0xFFFFFFFF) {
        auto picture = qv::BitmapData::create(w, h, color);
        BitmapInfo::setResBd(DrawFactory::weatherKey(index), picture);
        return picture;
    }
    static void cacheAllWeather() {
        for (std::size_t i = 0; i < DrawFactory::weatherList.size(); ++i) cacheWeather(static_cast<int>(i));
    }
    // The weather picture `index` as a file of the fake assets folder.
    void fileForWeather(int index, int w = 20, int h = 10) {
        assets.addPicture(weatherPath(index), qv::PixelBuffer(w, h, 0xFFFFFFFF));
    }
    static std::string weatherPath(int index) {
        return std::string(DrawFactory::WEATHER_FOLDER) + DrawFactory::weatherList[static_cast<std::size_t>(index)] +
               ".png";
    }

    // From now on the --verbose lines go to `traced`, without their time.
    void traceLines() {
        qv::log::setVerbose(true);
        qv::log::setSink([this](std::string_view line) {
            const std::size_t words = line.find("] ");
            if (words == std::string_view::npos) diagnostics.emplace_back(line);
            else traced.emplace_back(line.substr(words + 2));
        });
    }
    int tracedCount(const std::string& words) const {
        int n = 0;
        for (const auto& line : traced) n += line == words;
        return n;
    }

    // One frame at the loop's rate.
    void frames(int n) { runFor(static_cast<std::int64_t>(n) * 1000 / static_cast<std::int64_t>(loop.frameRate())); }

    std::vector<std::string> traced;
};
