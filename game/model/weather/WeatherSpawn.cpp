/*
 * Holds the steps common to the weather kinds. A spawn asks picture for a bitmap, draws its values
 * and calls place for each particle; on later frames the kind's motion calls keptOnScreen and, for
 * some kinds, fallWithDrift. Positions are in design-screen pixels.
 */
#include "game/model/weather/WeatherSpawn.h"

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/MainConst.h"
#include "engine/utils/CommonUtil.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/constant/ParticleConst.h"
#include "game/control/DrawFactory.h"
#include "game/model/GameInfo.h"
#include "platform/display/Container.h"

#include <cmath>
#include <string>

namespace weather_spawn {

int width() { return MainConst::APP_WIDTH; }
int height() { return MainConst::APP_HEIGHT; }

// Dividing by 10.0 keeps the fraction: tenths(7, 10) gives 0.7, 0.8, 0.9 or 1.0.
double tenths(int a, int b) { return MyNumberUtil::randRange(a, b) / 10.0; }

std::shared_ptr<qv::BitmapData> picture(int index) {
    auto found = BitmapInfo::getResBd(DrawFactory::weatherKey(index));
    // The caller gets none this time and skips its batch; a later spawn finds the picture once it
    // is cached. Each miss asks for the load again.
    if (!found) DrawFactory::getInstance().loadWeatherRes(index);
    return found;
}

Point onTopOrRightEdge(bool top) {
    if (top) return Point{static_cast<double>(MyNumberUtil::randRange(0, width())), 0};
    return Point{static_cast<double>(width()), static_cast<double>(MyNumberUtil::randRange(0, height()))};
}

std::shared_ptr<Particle> place(qv::Container& layer, const std::shared_ptr<qv::BitmapData>& picture, int direction,
                                int speed, double scale, double alpha, const Particle::Motion& motion, Point at,
                                double rotation) {
    auto particle = Particle::create(GameInfo::getParticleId(), picture, direction, speed, scale);
    // The picture must not be null: createParticle would then register no motion, and the particle
    // would stay on the layer.
    particle->createParticle(motion);
    particle->setPosition(at.x, at.y);
    particle->setAlpha(alpha);
    particle->setRotation(rotation);
    layer.addChild(particle);
    return particle;
}

bool keptOnScreen(Particle& particle) {
    // The edges have to count as inside, because particles start exactly at y = 0 or x = width and
    // would otherwise vanish on their first frame.
    if (CommonUtil::checkInRange(particle.x(), particle.y(), width(), height())) return true;
    particle.clear();
    return false;
}

void fallWithDrift(Particle& particle) {
    // At speed 5, direction 60 has a sine of about −0.30 and drifts 1.5 px right a frame;
    // direction 90 has 0.89 and drifts 4.5 px left.
    particle.setPosition(particle.x() - particle.speed * std::sin(particle.direction), particle.y() + particle.speed);
}

}  // namespace weather_spawn
