#pragma once
// The one shared instance of each particle effect, by its ParticleConst kind.

#include "engine/utils/HashMap.h"
#include "game/model/particle/IParticle.h"

#include <memory>

class ParticleInfo {
public:
    inline static HashMap<std::shared_ptr<IParticle>> particleList;
};
