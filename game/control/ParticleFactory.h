#pragma once
// The particle effects: the one shared instance of each kind.

#include <memory>

class IParticle;

class ParticleFactory {
public:
    // The first call also makes the instance of each kind (ParticleInfo::particleList).
    static ParticleFactory& getInstance();

    // The kind's shared instance; none for a value that is no kind.
    std::shared_ptr<IParticle> createParticle(int kind) const;

    ParticleFactory();
};
