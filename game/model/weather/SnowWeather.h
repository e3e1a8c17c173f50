#pragma once
// Snow: four flakes every 200 ms from the top edge, each falling with a sideways
// drift of its own.

#include "game/model/weather/Weather.h"

class SnowWeather : public Weather {
public:
    SnowWeather() { drawTime = 200; }
    void createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) override;
    void motion(Particle& particle) override;
};
