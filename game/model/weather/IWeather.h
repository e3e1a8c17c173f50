#pragma once
// A weather kind: spawns batches of particles into a layer and moves each of them, one
// frame at a time, until it is done.

#include "game/model/weather/Particle.h"

#include <memory>

namespace qv {
class Container;
}

class IWeather {
public:
    virtual ~IWeather() = default;
    // One batch into the layer; every particle of it then calls `motion` once a frame.
    virtual void createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) = 0;
    // Moves the particle by one frame and removes it once it is done.
    virtual void motion(Particle& particle) = 0;
};
