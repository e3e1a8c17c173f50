#include "game/model/weather/CloudWeather.h"

#include "engine/utils/MyNumberUtil.h"
#include "game/model/GameInfo.h"
#include "game/model/weather/WeatherSpawn.h"
#include "platform/display/Container.h"

namespace {
constexpr int kMovesRight = 0;  // from the left edge; else from the right, moving left
}  // namespace

void CloudWeather::createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) {
    if (!layer) return;
    auto picture = weather_spawn::picture(MyNumberUtil::randRange(0, 5));
    if (!picture) return;
    const int direction = MyNumberUtil::randRange(0, 1);
    const int speed = MyNumberUtil::randRange(2, 4);
    const double scale = weather_spawn::tenths(8, 10);
    const double alpha = weather_spawn::tenths(7, 10);
    auto particle = Particle::create(GameInfo::getParticleId(), picture, direction, speed, scale);
    particle->createParticle(std::move(motion));
    // Width and height as scaled.
    const double x = direction == kMovesRight ? -particle->width() : weather_spawn::width();
    particle->setPosition(x, MyNumberUtil::randRange(0, weather_spawn::height() - particle->height()));
    particle->setAlpha(alpha);
    layer->addChild(particle);
}

void CloudWeather::motion(Particle& particle) {
    // A test of its own: a cloud from the left starts a whole width off the screen.
    if (particle.x() < -particle.width() || particle.x() > weather_spawn::width() || particle.y() < 0 ||
        particle.y() > weather_spawn::height()) {
        particle.clear();
        return;
    }
    particle.setX(particle.direction == kMovesRight ? particle.x() + particle.speed : particle.x() - particle.speed);
}
