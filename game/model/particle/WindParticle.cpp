/*
 * Scatters a burst of streaks over half of a skill effect's width and gives each a callback to
 * motion, which shifts and fades it frame by frame. The callback holds a shared pointer to this
 * object, so a shared_ptr must already own it when createParticle runs.
 */
#include "game/model/particle/WindParticle.h"

#include "engine/conf/RoleConst.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/model/GameInfo.h"
#include "game/model/skill/SkillEffectPlayer.h"
#include "game/model/weather/Particle.h"
#include "platform/display/Container.h"

namespace {
constexpr double kFade = 0.04;  // alpha a frame
constexpr double kTopInset = 20;
}  // namespace

void WindParticle::createParticle(const std::shared_ptr<qv::BitmapData>& picture,
                                  const std::shared_ptr<qv::DisplayObject>& display,
                                  const std::shared_ptr<qv::Container>& container, int direction, int speed) {
    // A null display also gives a null effect here, so the one test below covers both.
    auto* effect = dynamic_cast<SkillEffectPlayer*>(display.get());
    if (!picture || !effect || !effect->mainSource() || !container) return;
    const double w = display->width();
    const double h = display->height();
    auto self = shared_from_this();
    for (int i = 0; i < STREAKS; ++i) {
        // Over the half the effect faces away from.
        const int dx = direction == RoleConst::RIGHT ? MyNumberUtil::randRange(0, w / 2) : MyNumberUtil::randRange(w / 2, w);
        const int dy = MyNumberUtil::randRange(0, h / 2);
        auto streak = Particle::create(GameInfo::getParticleId(), picture, direction, speed);
        // Taking display x as the middle, a 200 by 120 effect facing right gets streaks from x -
        // 100 to x, and from y - 100 to y - 40.
        streak->setPosition(display->x() - w / 2 + dx, display->y() - (h - kTopInset) + dy);
        container->addChild(streak);
        streak->createParticle([self](Particle& p) { self->motion(p); }, LIFE_MS);
    }
}

// A direction other than LEFT or RIGHT leaves the streak in place and only fades it.
void WindParticle::motion(Particle& particle) {
    // Against the facing.
    if (particle.direction == RoleConst::RIGHT) particle.setX(particle.x() - particle.speed);
    else if (particle.direction == RoleConst::LEFT) particle.setX(particle.x() + particle.speed);
    particle.setAlpha(particle.alpha() - kFade);
}
