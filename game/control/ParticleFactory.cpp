/*
 * Hands out the wind and blood effects from a shared list, so callers asking for the same kind
 * work on the same object.
 */
#include "game/control/ParticleFactory.h"

#include "game/constant/ParticleConst.h"
#include "game/model/particle/BloodParticle.h"
#include "game/model/particle/ParticleInfo.h"
#include "game/model/particle/WindParticle.h"

ParticleFactory& ParticleFactory::getInstance() {
    // A local static is built once, on first use, even if several threads arrive together.
    static ParticleFactory instance;
    return instance;
}

ParticleFactory::ParticleFactory() {
    ParticleInfo::particleList.put(ParticleConst::WIND, std::make_shared<WindParticle>());
    ParticleInfo::particleList.put(ParticleConst::BLOOD, std::make_shared<BloodParticle>());
}

std::shared_ptr<IParticle> ParticleFactory::createParticle(int kind) const {
    if (kind != ParticleConst::WIND && kind != ParticleConst::BLOOD) return nullptr;
    return ParticleInfo::particleList.getValue(kind);
}
