/*
 * Spawns flakes along the top edge and leaves their whole movement to the shared helpers:
 * keptOnScreen ends a flake, fallWithDrift moves it. The batch shares one picture.
 */
#include "game/model/weather/SnowWeather.h"

#include "engine/utils/MyNumberUtil.h"
#include "game/model/weather/WeatherSpawn.h"

namespace {
constexpr int kBatch = 4;
}  // namespace

void SnowWeather::createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) {
    if (!layer) return;
    auto picture = weather_spawn::picture(MyNumberUtil::randRange(12, 13));
    if (!picture) return;
    for (int i = 0; i < kBatch; ++i) {
        // fallWithDrift takes this as radians, so the whole numbers from 60 to 130 scatter the
        // drift to both sides instead of forming a narrow fan of degrees.
        const int direction = MyNumberUtil::randRange(60, 130);
        const int speed = MyNumberUtil::randRange(4, 8);
        const double scale = weather_spawn::tenths(2, 5);
        const double alpha = weather_spawn::tenths(7, 10);
        const Point at{static_cast<double>(MyNumberUtil::randRange(0, weather_spawn::width())), 0};
        weather_spawn::place(*layer, picture, direction, speed, scale, alpha, motion, at);
    }
}

void SnowWeather::motion(Particle& particle) {
    if (!weather_spawn::keptOnScreen(particle)) return;
    weather_spawn::fallWithDrift(particle);
}
