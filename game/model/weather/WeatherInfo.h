#pragma once
// The one shared instance of each weather kind, by its WeatherConst value.

#include "engine/utils/HashMap.h"
#include "game/model/weather/Weather.h"

#include <memory>

class WeatherInfo {
public:
    inline static HashMap<std::shared_ptr<Weather>> weatherList;
};
