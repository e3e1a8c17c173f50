/*
 * One picture serves the batch, while each leaf draws its own drift angle, speed, size and
 * rotation. motion tests the screen first, then lets the leaf fall, then steps its horizontal
 * scale. A leaf that fails the test has already been removed, so the rest is skipped.
 */
#include "game/model/weather/LeafWeather.h"

#include "engine/utils/MyNumberUtil.h"
#include "game/model/weather/WeatherSpawn.h"

#include <cmath>

namespace {
constexpr int kBatch = 4;
}  // namespace

void LeafWeather::createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) {
    if (!layer) return;
    auto picture = weather_spawn::picture(MyNumberUtil::randRange(6, 10));
    if (!picture) return;
    for (int i = 0; i < kBatch; ++i) {
        const int direction = MyNumberUtil::randRange(60, 130);
        const int speed = MyNumberUtil::randRange(4, 8);
        const double scale = weather_spawn::tenths(2, 7);
        const double alpha = weather_spawn::tenths(7, 10);
        const int rotation = MyNumberUtil::randRange(0, 360);
        const Point at{static_cast<double>(MyNumberUtil::randRange(0, weather_spawn::width())), 0};
        weather_spawn::place(*layer, picture, direction, speed, scale, alpha, motion, at, rotation);
    }
}

void LeafWeather::motion(Particle& particle) {
    if (!weather_spawn::keptOnScreen(particle)) return;
    weather_spawn::fallWithDrift(particle);
    // Turning over: the horizontal scale swings between + and − the leaf's size.
    if (particle.scaleX() <= -particle.scaleValue) {
        // With size 0.5 and step 0.03 the scale goes 0.5, 0.47 and so on down to −0.52. Here it is
        // pulled back to −0.5 and the step turns negative, so the subtraction below raises it to
        // −0.47.
        particle.setScaleX(-particle.scaleValue);
        particle.scaleVector = -particle.scaleVector;
    } else if (particle.scaleX() >= particle.scaleValue) {
        particle.setScaleX(particle.scaleValue);
        // A leaf reaches this branch on its first frame with a positive step, and later from below
        // with a negative one; abs makes it shrink again in both cases.
        particle.scaleVector = std::abs(particle.scaleVector);
    }
    particle.setScaleX(particle.scaleX() - particle.scaleVector);
}
