#pragma once
// Ten streaks that blow backwards off a skill effect for 600 ms, fading as they go. Only a
// skill effect player that shows a picture gets them; any other display gets none.

#include "game/model/particle/IParticle.h"

#include <memory>

class WindParticle : public IParticle, public std::enable_shared_from_this<WindParticle> {
public:
    static constexpr int STREAKS = 10;
    static constexpr int LIFE_MS = 600;

    void createParticle(const std::shared_ptr<qv::BitmapData>& picture, const std::shared_ptr<qv::DisplayObject>& display,
                        const std::shared_ptr<qv::Container>& container, int direction, int speed) override;
    void motion(Particle& particle) override;
};
