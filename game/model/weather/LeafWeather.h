#pragma once
// Leaves: four every 200 ms from the top edge, drifting sideways as they fall and
// turning over (the horizontal scale swings between + and − their size).

#include "game/model/weather/Weather.h"

class LeafWeather : public Weather {
public:
    LeafWeather() { drawTime = 200; }
    void createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) override;
    void motion(Particle& particle) override;
};
