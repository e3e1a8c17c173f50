/*
 * Ties a bitmap to the frame event: createParticle stores the motion and registers the handler,
 * and onFrame passes the particle to that motion. Both the motion and the optional delay end it
 * through clear. The particle must be owned by a shared_ptr before createParticle, which calls
 * shared_from_this.
 */
#include "game/model/weather/Particle.h"

#include "engine/event/EventManager.h"
#include "engine/utils/SceneUtil.h"
#include "platform/core/Context.h"
#include "platform/loop/EventLoop.h"

Particle::Particle(int id, std::shared_ptr<qv::BitmapData> picture, int direction, int speed, double scale)
    : qv::Bitmap(std::move(picture)), particleId(id), direction(direction), speed(speed) {
    setMouseEnabled(false);
    if (scale != 1) {
        scaleValue = scale;
        setScale(scale);
    }
}

void Particle::createParticle(Motion motion, int delay) {
    if (!bitmapData()) return;
    motion_ = std::move(motion);
    // The handler lives on the particle itself, so it may point at it plainly.
    EventManager::registerEventListener(shared_from_this(), EventManager::ENTER_FRAME,
                                        [this](qv::Event&) { onFrame(); });
    if (delay != 0) {
        // The pending call owns a reference, so the particle stays in memory until the delay is
        // over even if its motion removed it earlier.
        auto self = std::static_pointer_cast<Particle>(shared_from_this());
        qv::context().loop->callLater(delay, [self] { self->clear(); });
    }
}

void Particle::clear() { SceneUtil::removeDisplay(this); }

void Particle::onFrame() {
    // An empty motion means removal on the first frame, not a particle that stands still.
    if (motion_) motion_(*this);
    else clear();
}
