/*
 * Spawns a batch from one fixed picture and moves each streak by the same amount on both axes, so
 * all fall at 45 degrees and differ only in pace. createWeather feeds weather_spawn::place, and
 * motion then runs until the screen test fails.
 */
#include "game/model/weather/RainWeather.h"

#include "engine/utils/MyNumberUtil.h"
#include "game/model/weather/WeatherSpawn.h"

namespace {
constexpr int kPicture = 11;
constexpr int kBatch = 10;
constexpr int kFromTop = 0;  // else from the right edge
}  // namespace

void RainWeather::createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) {
    if (!layer) return;
    auto picture = weather_spawn::picture(kPicture);
    if (!picture) return;
    for (int i = 0; i < kBatch; ++i) {
        // Only picks the entry edge; the slant comes from speed alone.
        const int direction = MyNumberUtil::randRange(0, 1);
        const int speed = MyNumberUtil::randRange(10, 15);
        const double scale = weather_spawn::tenths(2, 10);
        const double alpha = weather_spawn::tenths(7, 10);
        const Point at = weather_spawn::onTopOrRightEdge(direction == kFromTop);
        weather_spawn::place(*layer, picture, direction, speed, scale, alpha, motion, at);
    }
}

void RainWeather::motion(Particle& particle) {
    if (!weather_spawn::keptOnScreen(particle)) return;
    // At speed 12 a streak at (300, 0) goes to (288, 12).
    particle.setPosition(particle.x() - particle.speed, particle.y() + particle.speed);
}
