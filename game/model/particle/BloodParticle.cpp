#include "game/model/particle/BloodParticle.h"

#include "engine/conf/MainConst.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/model/GameInfo.h"
#include "game/model/weather/Particle.h"
#include "platform/core/Context.h"
#include "platform/display/Container.h"
#include "platform/loop/EventLoop.h"

namespace {
constexpr double kFade = 0.01;  // alpha a frame
}  // namespace

// What one call makes, shared by its waves.
struct BloodParticle::Scatter {
    std::shared_ptr<qv::BitmapData> picture;
    std::shared_ptr<qv::Container> container;
    int direction = 0;
    int speed = 0;
    int total = 0;
    int count = 0;
};

void BloodParticle::createParticle(const std::shared_ptr<qv::BitmapData>& picture, const std::shared_ptr<qv::DisplayObject>&,
                                   const std::shared_ptr<qv::Container>& container, int direction, int speed) {
    if (!picture || !container) return;
    auto scatter = std::make_shared<Scatter>();
    scatter->picture = picture;
    scatter->container = container;
    scatter->direction = direction;
    scatter->speed = speed;
    scatter->total = MyNumberUtil::randRange(10, 50);
    wave(scatter);
}

void BloodParticle::wave(const std::shared_ptr<Scatter>& scatter) {
    // A wave always makes all of its drops, so the last can pass the total by up to four.
    if (scatter->count >= scatter->total) return;
    const int drops = MyNumberUtil::randRange(1, 5);
    auto self = shared_from_this();
    for (int i = 0; i < drops; ++i) {
        const double scale = MyNumberUtil::randRange(1, 10) / 10.0;
        const double alpha = MyNumberUtil::randRange(6, 10) / 10.0;
        auto drop = Particle::create(GameInfo::getParticleId(), scatter->picture, scatter->direction, scatter->speed,
                                     scale);
        drop->createParticle([self](Particle& p) { self->motion(p); });
        drop->setPosition(MyNumberUtil::randRange(EDGE, MainConst::APP_WIDTH - EDGE),
                          MyNumberUtil::randRange(EDGE, MainConst::APP_HEIGHT - EDGE));
        drop->setRotation(MyNumberUtil::randRange(0, 360));
        drop->setAlpha(alpha);
        scatter->container->addChild(drop);
        qv::context().loop->callLater(WAVE_MS, [self, scatter] { self->wave(scatter); });
        ++scatter->count;
    }
}

void BloodParticle::motion(Particle& particle) {
    particle.setAlpha(particle.alpha() - kFade);
    // Steps of 0.01 leave a remainder in binary: a drop at 0.6 is gone after 60 frames.
    if (particle.alpha() <= 1e-9) particle.clear();
}
