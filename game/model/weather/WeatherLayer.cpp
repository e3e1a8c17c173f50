/*
 * Alternates weather and rest: a repeating timer calls cycleTick, which starts spawning through
 * the shared DrawFactory and schedules endRun for later in the cycle. With a 100 s cycle and a run
 * of 60 to 80 s, the rest lasts 20 to 40 s. Leaving the parent stops the timer, the spawning and
 * the scheduled end together.
 */
#include "game/model/weather/WeatherLayer.h"

#include "engine/conf/SettingsConfig.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/constant/GameConst.h"
#include "game/constant/WeatherConst.h"
#include "game/control/DrawFactory.h"
#include "game/control/WeatherFactory.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/record/TroopVO.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/display/Event.h"
#include "platform/loop/Timer.h"

#include <string>

namespace {

// Without a current troop the map type is 0, which plays as the desert does.
int currentMapType() { return GameInfo::currTroopVO ? GameInfo::currTroopVO->getMapId() : 0; }

}  // namespace

WeatherLayer::WeatherLayer() : loop_(qv::context().loop), loopAlive_(loop_->lifetime()) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

WeatherLayer::~WeatherLayer() { cancelStop(); }

// The cycle starts here and not in the constructor because cycleTick calls shared_from_this, which
// needs the shared_ptr to exist.
std::shared_ptr<WeatherLayer> WeatherLayer::create() {
    auto layer = std::make_shared<WeatherLayer>();
    layer->addLayer();
    layer->startDelayTimer();
    // The listener lives on the layer, so it may point at it plainly.
    WeatherLayer* raw = layer.get();
    layer->addEventListener(qv::EventType::REMOVED, [raw](qv::Event& event) {
        // Events aimed at another object, such as a particle being removed, must not end the
        // weather; removed_ lets the stop happen once.
        if (event.targetObject() != raw || raw->removed_) return;
        raw->removed_ = true;
        raw->stopDelayTimer();
    });
    return layer;
}

void WeatherLayer::startDelayTimer() {
    if (!SettingsConfig::weatherOpenStutas || !SettingsConfig::effectOpenStutas) return;
    // The timer is the layer's own and points at it plainly: it never keeps it alive.
    if (!delayTimer) delayTimer = std::make_unique<qv::Timer>(*loop_, CYCLE_MS, [this] { cycleTick(); });
    delayTimer->start();
    GameInfo::particleNum = 0;
    cycleTick();
}

void WeatherLayer::stopDelayTimer() {
    // Read before the timer stops, since stopping it changes the answer; only a running cycle gets
    // the trace line.
    const bool wasRunning = cycleRunning();
    if (delayTimer) delayTimer->stop();
    cancelStop();
    if (wasRunning) endRun();
    else DrawFactory::getInstance().stopAddWeather();
}

bool WeatherLayer::cycleRunning() const { return delayTimer && delayTimer->running(); }

void WeatherLayer::cycleTick() {
    // A tick during a pause is skipped, not postponed: an end already scheduled still stands, and
    // the next chance comes a cycle later.
    if (FightInfo::gameStatus == GameConst::PAUSE) return;
    const int kind = WeatherFactory::getInstance().getMapWeatherId(currentMapType());
    DrawFactory& facade = DrawFactory::getInstance();
    facade.stopAddWeather();
    facade.addWeather(kind);
    qv::log::step(std::string("weather ") + WeatherConst::name(kind));

    // startDelayTimer can tick in the middle of a run. If that run was to end at 70 s and a new
    // one begins at 50 s, the old call would cut the new one to 20 s.
    cancelStop();
    // A weak pointer, so the pending call does not keep a discarded layer alive.
    std::weak_ptr<WeatherLayer> weak = std::static_pointer_cast<WeatherLayer>(shared_from_this());
    tid = loop_->callLater(MyNumberUtil::randRange(RUN_MIN_MS, RUN_MAX_MS), [weak] {
        auto layer = weak.lock();
        if (!layer) return;
        // The call has fired, so its id must not be cancelled later.
        layer->tid = 0;
        layer->endRun();
    });
}

void WeatherLayer::cancelStop() {
    // The lifetime token is checked first because loop_ is a plain pointer and dangles once the
    // loop is gone.
    if (tid && !loopAlive_.expired()) loop_->cancelCall(tid);
    tid = 0;
}

void WeatherLayer::endRun() {
    DrawFactory::getInstance().stopAddWeather();
    qv::log::step("weather stops");
}
