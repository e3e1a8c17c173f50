/*
 * Runs a burst as a chain of delayed calls: createWeather schedules a strike, and each strike adds
 * its bolts, flashes the scene and schedules the next until the count is reached. The bolts then
 * fade through motion, independently of the chain. The object must be owned by a shared_ptr, since
 * scheduling calls shared_from_this.
 */
#include "game/model/weather/ThunderWeather.h"

#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/model/scene/GameScene.h"
#include "game/model/weather/WeatherSpawn.h"
#include "game/view/BattleView.h"
#include "platform/core/Context.h"
#include "platform/display/Container.h"
#include "platform/loop/EventLoop.h"

namespace {

constexpr int kBoltSpeed = 2;  // kept, though a bolt does not move
constexpr double kFade = 0.1;  // alpha a frame
constexpr std::uint32_t kFlashColor = 0x66FFFF;
constexpr double kFlashAmount = 0.5;
constexpr int kFlashMs = 50;  // each way

// Always the battle view's scene, also over the main menu (where it is not shown); none
// before the first battle is built.
void flash() {
    std::shared_ptr<qv::DisplayObject> scene = BattleView::scene();
    // The way back starts from the first change's callback, so the two follow one another, about
    // 100 ms in all. The lambda holds the scene until then.
    GameEffectUtil::toChangeColor(scene, kFlashMs, kFlashColor, kFlashAmount,
                                  [scene] { GameEffectUtil::toChangeColor(scene, kFlashMs, 0xFFFFFF, 0); });
}

}  // namespace

void ThunderWeather::createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) {
    if (!layer) return;
    scheduleStrike(layer, motion);
}

void ThunderWeather::scheduleStrike(const std::shared_ptr<qv::Container>& layer, const Particle::Motion& motion) {
    // The lambda keeps its own copies of the layer pointer and the motion, because the references
    // passed in may be gone when the delay ends.
    qv::context().loop->callLater(MyNumberUtil::randRange(100, 500),
                                  [self = shared_from_this(), layer, motion] { self->strike(layer, motion); });
}

void ThunderWeather::strike(const std::shared_ptr<qv::Container>& layer, const Particle::Motion& motion) {
    // Strikes run at index 0, 1 and 2; the fourth call only resets the count. A burst is thus four
    // delays, 400 to 2000 ms, which fits in the 3000 ms between spawns.
    if (index >= maxCount) {
        index = 0;
        return;
    }
    const int bolts = MyNumberUtil::randRange(1, 3);
    for (int i = 0; i < bolts; ++i) addBolt(*layer, motion);
    // Once a strike, however many bolts it has, and even when their pictures are not cached yet.
    flash();
    scheduleStrike(layer, motion);
    ++index;
}

void ThunderWeather::addBolt(qv::Container& layer, const Particle::Motion& motion) {
    auto picture = weather_spawn::picture(MyNumberUtil::randRange(14, 16));
    if (!picture) return;
    const int direction = MyNumberUtil::randRange(0, 1);
    const double scale = weather_spawn::tenths(9, 10);
    const double alpha = weather_spawn::tenths(7, 10);
    const Point at{static_cast<double>(MyNumberUtil::randRange(0, weather_spawn::width())), 0};
    weather_spawn::place(layer, picture, direction, kBoltSpeed, scale, alpha, motion, at);
}

// No screen test is needed, as a bolt stays where it was placed. One starting at alpha 0.7 takes
// six steps down to 0.1 and is removed on the seventh frame.
void ThunderWeather::motion(Particle& particle) {
    // Steps of 0.1 leave a remainder in binary: 1 − 9 × 0.1 is just above 0.1.
    if (particle.alpha() <= kFade + 1e-9) {
        particle.clear();
        return;
    }
    particle.setAlpha(particle.alpha() - kFade);
}
