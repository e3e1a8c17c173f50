#pragma once
// Bubbles: two every 400 ms rising from the bottom edge, each swelling to full size
// and shrinking back as it rises.

#include "game/model/weather/Weather.h"

class BlisterWeather : public Weather {
public:
    BlisterWeather() { drawTime = 400; }
    void createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) override;
    void motion(Particle& particle) override;
};
