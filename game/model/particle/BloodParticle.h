#pragma once
// A scatter of rand(10..50) splashes over the screen, 100 px in from each edge, in quickly
// growing waves 50 ms apart (each drop brings one more wave), each fading where it lands.
// The display plays no part.

#include "game/model/particle/IParticle.h"

#include <memory>

class BloodParticle : public IParticle, public std::enable_shared_from_this<BloodParticle> {
public:
    static constexpr int WAVE_MS = 50;
    static constexpr int EDGE = 100;

    void createParticle(const std::shared_ptr<qv::BitmapData>& picture, const std::shared_ptr<qv::DisplayObject>& display,
                        const std::shared_ptr<qv::Container>& container, int direction, int speed) override;
    void motion(Particle& particle) override;

private:
    struct Scatter;
    void wave(const std::shared_ptr<Scatter>& scatter);
};
