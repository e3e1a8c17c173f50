#pragma once
// A particle effect: spawns its particles for a display into a container and moves each
// of them one frame at a time.

#include <memory>

namespace qv {
class BitmapData;
class Container;
class DisplayObject;
}  // namespace qv
class Particle;

class IParticle {
public:
    virtual ~IParticle() = default;
    // direction: a facing of RoleConst; speed: px a frame.
    virtual void createParticle(const std::shared_ptr<qv::BitmapData>& picture,
                                const std::shared_ptr<qv::DisplayObject>& display,
                                const std::shared_ptr<qv::Container>& container, int direction, int speed) = 0;
    virtual void motion(Particle& particle) = 0;
};
