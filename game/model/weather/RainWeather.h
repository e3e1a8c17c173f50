#pragma once
// Rain: ten streaks every 200 ms, entering at the top or the right edge and falling
// down to the left.

#include "game/model/weather/Weather.h"

class RainWeather : public Weather {
public:
    RainWeather() { drawTime = 200; }
    void createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) override;
    void motion(Particle& particle) override;
};
