/*
 * Builds one object per weather kind and files it in the static WeatherInfo::weatherList, then
 * answers lookups by kind and maps a map type to a kind. The list is filled by the constructor, so
 * getInstance has to run before anything reads it. A caller usually feeds the result of
 * getMapWeatherId to createWeather.
 */
#include "game/control/WeatherFactory.h"

#include "engine/conf/MapConst.h"
#include "game/constant/WeatherConst.h"
#include "game/model/weather/BlisterWeather.h"
#include "game/model/weather/CloudWeather.h"
#include "game/model/weather/FlowerWeather.h"
#include "game/model/weather/LeafWeather.h"
#include "game/model/weather/RainWeather.h"
#include "game/model/weather/SnowWeather.h"
#include "game/model/weather/ThunderWeather.h"
#include "game/model/weather/WeatherInfo.h"

WeatherFactory& WeatherFactory::getInstance() {
    static WeatherFactory instance;
    return instance;
}

// The list is static, not a member: constructing a second factory would put new objects under the
// same kinds.
WeatherFactory::WeatherFactory() {
    WeatherInfo::weatherList.put(WeatherConst::RAIN, std::make_shared<RainWeather>());
    WeatherInfo::weatherList.put(WeatherConst::SNOW, std::make_shared<SnowWeather>());
    WeatherInfo::weatherList.put(WeatherConst::BLISTER, std::make_shared<BlisterWeather>());
    WeatherInfo::weatherList.put(WeatherConst::LEAF, std::make_shared<LeafWeather>());
    WeatherInfo::weatherList.put(WeatherConst::CLOUD, std::make_shared<CloudWeather>());
    WeatherInfo::weatherList.put(WeatherConst::THUNDER, std::make_shared<ThunderWeather>());
    WeatherInfo::weatherList.put(WeatherConst::FLOWER, std::make_shared<FlowerWeather>());
}

std::shared_ptr<IWeather> WeatherFactory::createWeather(int kind) const {
    // RAIN and FLOWER serve as the lowest and highest kind, so a new kind must lie between them or
    // move this bound.
    if (kind < WeatherConst::RAIN || kind > WeatherConst::FLOWER) return nullptr;
    // Callers share this object, so state left in it by one user is seen by the next.
    return WeatherInfo::weatherList.getValue(kind);
}

int WeatherFactory::getMapWeatherId(int mapType) const {
    switch (mapType) {
        case MapConst::TYPE_1: return WeatherConst::CLOUD;
        case MapConst::TYPE_2: return WeatherConst::THUNDER;
        case MapConst::TYPE_3: return WeatherConst::LEAF;
        case MapConst::TYPE_4: return WeatherConst::RAIN;
        case MapConst::TYPE_5: return WeatherConst::SNOW;
        case MapConst::TYPE_6: return WeatherConst::BLISTER;
        // An unknown map type still gets a valid kind, so the result can go straight to
        // createWeather.
        default: return WeatherConst::FLOWER;
    }
}
