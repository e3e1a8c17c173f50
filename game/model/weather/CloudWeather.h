#pragma once
// Clouds: one every 2 s, entering at the left or right edge and crossing the screen.

#include "game/model/weather/Weather.h"

class CloudWeather : public Weather {
public:
    CloudWeather() { drawTime = 2000; }
    void createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) override;
    void motion(Particle& particle) override;
};
