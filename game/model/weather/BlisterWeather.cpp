/*
 * Places pairs of bubbles at random points along the bottom edge and moves them straight up while
 * their size pulses. createWeather() draws the values for each bubble and passes them on with the
 * motion function; motion() advances one particle by one step per call.
 */
#include "game/model/weather/BlisterWeather.h"

#include "engine/utils/MyNumberUtil.h"
#include "game/model/weather/WeatherSpawn.h"

#include <cmath>

namespace {
constexpr int kPicture = 17;
constexpr int kBatch = 2;
}  // namespace

void BlisterWeather::createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) {
    if (!layer) return;
    auto picture = weather_spawn::picture(kPicture);
    if (!picture) return;
    for (int i = 0; i < kBatch; ++i) {
        const int direction = MyNumberUtil::randRange(80, 100);  // drawn, though a bubble rises straight
        const int speed = MyNumberUtil::randRange(6, 10);
        const double scale = weather_spawn::tenths(2, 6);
        const double alpha = weather_spawn::tenths(2, 7);
        const Point at{static_cast<double>(MyNumberUtil::randRange(0, weather_spawn::width())),
                       static_cast<double>(weather_spawn::height())};
        weather_spawn::place(*layer, picture, direction, speed, scale, alpha, motion, at);
    }
}

void BlisterWeather::motion(Particle& particle) {
    if (!weather_spawn::keptOnScreen(particle)) return;
    particle.setY(particle.y() - particle.speed);
    // The pulse: grow to full size, shrink back to the bubble's own, and again.
    if (particle.scaleX() >= 1) {
        particle.scaleVector = -particle.scaleVector;
        // Set to exactly 1 before the shared add below, so the next scale is under 1 and the sign
        // is not flipped twice. With a step of 0.05, a scale of 1.02 becomes 1, then 0.95.
        particle.setScale(1);
    } else if (particle.scaleX() < particle.scaleValue) {
        // The absolute value makes the step grow whatever its sign was.
        particle.scaleVector = std::abs(particle.scaleVector);
        particle.setScale(particle.scaleValue);
    }
    particle.setScale(particle.scaleX() + particle.scaleVector);
}
