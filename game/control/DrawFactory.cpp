/*
 * Keeps one current weather and one timer that spawns it. addWeather swaps in the new kind and
 * restarts the timer, whose tick looks up the layer of the view showing and hands it to the
 * weather. The picture loaders, the trail and the particle effects stand apart from that path:
 * they check their switch or arguments and pass the work on.
 */
#include "game/control/DrawFactory.h"

#include "engine/conf/ResConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/loader/ResDataLoader.h"
#include "engine/manager/ViewManager.h"
#include "engine/object/ResImgVO.h"
#include "game/constant/GameConst.h"
#include "game/constant/ParticleConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/ParticleFactory.h"
#include "game/control/WeatherFactory.h"
#include "game/model/FightInfo.h"
#include "game/model/effect/DrawShadow.h"
#include "game/model/particle/IParticle.h"
#include "game/model/weather/Weather.h"
#include "game/model/weather/WeatherHost.h"
#include "game/model/weather/WeatherLayer.h"
#include "platform/core/Context.h"
#include "platform/loop/Timer.h"

DrawFactory& DrawFactory::getInstance() {
    static DrawFactory instance;
    return instance;
}

DrawFactory::DrawFactory() = default;
DrawFactory::~DrawFactory() = default;

std::string DrawFactory::weatherKey(int index) {
    return std::to_string(ParticleConst::WEATHER_KEY) + std::to_string(index);
}

std::string DrawFactory::particleKey(int index) {
    return std::to_string(ParticleConst::PARTICLE_KEY) + std::to_string(index);
}

void DrawFactory::addWeather(int kind) {
    if (!SettingsConfig::weatherOpenStutas) return;
    iWeather = WeatherFactory::getInstance().createWeather(kind);
    // Stopped before the cast is tested, so a kind that gives no Weather ends the earlier spawning
    // instead of carrying it on.
    stopAddWeather();
    if (auto weather = std::dynamic_pointer_cast<Weather>(iWeather)) startAddWeather(weather->drawTime);
}

void DrawFactory::startAddWeather(int ms) {
    // Made anew for each run, on the loop in use (the singleton outlives a test's loop);
    // it points at the singleton, which lives for the whole run.
    weatherTimer = std::make_unique<qv::Timer>(*qv::context().loop, ms, [this] { spawnTick(); });
    weatherTimer->start();
}

void DrawFactory::stopAddWeather() {
    // The stopped timer stays in place until the next start replaces it, so spawning must ask both
    // whether it exists and whether it runs.
    if (weatherTimer) weatherTimer->stop();
}

bool DrawFactory::spawning() const { return weatherTimer && weatherTimer->running(); }

void DrawFactory::spawnTick() {
    // The timer runs on through a pause; its ticks just do nothing.
    if (FightInfo::gameStatus == GameConst::PAUSE) return;
    auto target = spawnTarget();
    auto weather = iWeather;
    if (!target || !weather) return;
    // The callback holds its own reference to the weather, so calling it after addWeather has
    // replaced iWeather still moves the particle by the kind that spawned it.
    weather->createWeather(target, [weather](Particle& particle) { weather->motion(particle); });
}

std::shared_ptr<WeatherLayer> DrawFactory::spawnTarget() {
    const std::string& name = ViewManager::currViewName;
    if (name != ViewConst::VIEW_MAIN && name != ViewConst::VIEW_GAME) return nullptr;
    // A missing view, or one that is not a WeatherHost, gives null and the tick spawns nothing;
    // the timer keeps running, so spawning picks up once a fitting view shows.
    auto* host = dynamic_cast<WeatherHost*>(ViewManager::getView(name).get());
    return host ? host->weatherLayer : nullptr;
}

void DrawFactory::loadWeatherRes(int index) {
    loadPicture(ParticleConst::WEATHER_KEY, WEATHER_FOLDER, weatherList, index);
}

void DrawFactory::loadParticleRes(int index) {
    loadPicture(ParticleConst::PARTICLE_KEY, PARTICLE_FOLDER, particleList, index);
}

void DrawFactory::loadPicture(int prefix, const std::string& folder, const std::vector<std::string>& names,
                              int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return;
    auto record = std::make_shared<ResImgVO>();
    // Prefix and index are joined as text, not added: 12 and 3 would give 123. The digits are thus
    // those of weatherKey or particleKey for the same index.
    record->setId(std::stoi(std::to_string(prefix) + std::to_string(index)));
    record->setResType(ResConst::TYPE_MAP);
    record->setImgFile(folder + names[static_cast<std::size_t>(index)] + ".png");
    // The load holds its loader; a failure leaves no entry, so a later use tries again.
    ResDataLoader::create()->loadResImgData(std::move(record));
}

void DrawFactory::drawDisplayEffect(const std::shared_ptr<qv::DisplayObject>& display,
                                    const std::shared_ptr<qv::Bitmap>& bitmap,
                                    const std::shared_ptr<qv::Container>& container, int direction, int drawTime,
                                    int drawDelay) {
    if (!SettingsConfig::effectOpenStutas || !display || !bitmap || !container) return;
    DrawShadow& shadow = DrawShadow::getInstance();
    // drawBlurShadow gets only the times, so the picture and its target must be set on the shared
    // instance first.
    shadow.setShadowInfo(display, bitmap, container, direction);
    shadow.drawBlurShadow(drawTime, drawDelay);
}

void DrawFactory::addParticle(int kind, const std::shared_ptr<qv::BitmapData>& picture,
                              const std::shared_ptr<qv::DisplayObject>& display,
                              const std::shared_ptr<qv::Container>& container, int direction, int speed) {
    if (!SettingsConfig::weatherOpenStutas || !picture) return;
    iParticle = ParticleFactory::getInstance().createParticle(kind);
    if (iParticle) iParticle->createParticle(picture, display, container, direction, speed);
}
