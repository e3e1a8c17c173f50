#pragma once
// Petals: four every 200 ms entering at the top or the right edge, blowing left and
// spinning as they fall.

#include "game/model/weather/Weather.h"

class FlowerWeather : public Weather {
public:
    FlowerWeather() { drawTime = 200; }
    void createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) override;
    void motion(Particle& particle) override;
};
