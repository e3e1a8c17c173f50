#pragma once
// The base of the weather kinds: how often a kind spawns.

#include "game/model/weather/IWeather.h"

class Weather : public IWeather {
public:
    int drawTime = 0;  // ms between two spawns
};
