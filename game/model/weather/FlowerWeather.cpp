/*
 * Draws one picture for the whole batch, then separate values for each petal, and hands them to
 * weather_spawn::place along with the motion callback. From then on motion moves each petal one
 * frame at a time until the screen test removes it. The class itself keeps nothing between
 * batches.
 */
#include "game/model/weather/FlowerWeather.h"

#include "engine/utils/MyNumberUtil.h"
#include "game/model/weather/WeatherSpawn.h"

namespace {
constexpr int kBatch = 4;
constexpr int kFromTop = 2;  // the middle fall; 1 and 3 enter at the right edge
constexpr double kSpin = 4;  // degrees a frame, clockwise
}  // namespace

void FlowerWeather::createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) {
    if (!layer) return;
    auto picture = weather_spawn::picture(MyNumberUtil::randRange(9, 10));
    if (!picture) return;
    for (int i = 0; i < kBatch; ++i) {
        // One draw settles both the edge and the fall: 2 starts on top and falls 2 px a frame,
        // while 1 and 3 start at the right and fall 1 or 3.
        const int direction = MyNumberUtil::randRange(1, 3);  // px a frame downwards
        const int speed = MyNumberUtil::randRange(6, 10);
        const double scale = weather_spawn::tenths(1, 5);
        const double alpha = weather_spawn::tenths(7, 10);
        const int rotation = MyNumberUtil::randRange(0, 360);
        const Point at = weather_spawn::onTopOrRightEdge(direction == kFromTop);
        weather_spawn::place(*layer, picture, direction, speed, scale, alpha, motion, at, rotation);
    }
}

void FlowerWeather::motion(Particle& particle) {
    if (!weather_spawn::keptOnScreen(particle)) return;
    particle.setPosition(particle.x() - particle.speed, particle.y() + particle.direction);
    double rotation = particle.rotation() + kSpin;
    // Keeps the angle below a full turn: 358 + 4 = 362 becomes 2.
    if (rotation >= 360) rotation -= 360;
    particle.setRotation(rotation);
}
