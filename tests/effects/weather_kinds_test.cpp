// The seven weather kinds: a batch from scripted draws and its motion frame by frame, the
// edge cases of drift, entry, the on-screen tests, the flip and the pulse, the thunder
// burst, and motion counted in frames.

#include "EffectsFixture.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/model/weather/IWeather.h"
#include "game/model/weather/Particle.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/GameView.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class WeatherKindsTest : public EffectsFixture {
protected:
    WeatherKindsTest() {
        layer = qv::Container::create();
        stage->addChild(layer);
    }

    static std::shared_ptr<IWeather> kind(int k) { return WeatherFactory::getInstance().createWeather(k); }
    // One batch of the kind into the layer, moving by the kind's own motion.
    void spawn(int k) {
        auto weather = kind(k);
        weather->createWeather(layer, [weather](Particle& p) { weather->motion(p); });
    }
    std::shared_ptr<Particle> particle(std::size_t i) const {
        return std::dynamic_pointer_cast<Particle>(layer->childAt(i));
    }
    // A particle of the picture on the layer, as a kind makes it.
    std::shared_ptr<Particle> placed(double x, double y, int direction = 0, int speed = 1, double scale = 1) {
        auto p = Particle::create(GameInfo::getParticleId(), qv::BitmapData::create(20, 10, 0xFFFFFFFF), direction,
                                  speed, scale);
        p->setPosition(x, y);
        layer->addChild(p);
        return p;
    }

    std::shared_ptr<qv::Container> layer;
};

TEST_F(WeatherKindsTest, EachKindSpawnsItsBatchFromTheDrawsAndMovesItFrameByFrame) {
    struct Expected {
        double x, y, scaleX, scaleY, alpha, rotation;
    };
    struct Case {
        const char* name;
        int kind;
        std::vector<int> draws;
        std::size_t batch;
        int picture;
        Expected spawned;
        int frames;
        Expected moved;
    };
    const double sin61 = std::sin(61.0), sin66 = std::sin(66.0);
    const std::vector<Case> cases{
        // direction 1 enters at the right edge; a scale of 10 / 10 keeps the picture's size
        {"rain", WeatherConst::RAIN, {1, 12, 10, 8, 300}, 10, 11,
         {W, 300, 1, 1, 0.8, 0}, 3, {W - 36.0, 336, 1, 1, 0.8, 0}},
        {"snow", WeatherConst::SNOW, {13, 61, 5, 3, 9, 400}, 4, 13,
         {400, 0, 0.3, 0.3, 0.9, 0}, 2, {400 - 10 * sin61, 10, 0.3, 0.3, 0.9, 0}},
        // the pulse starts by growing
        {"bubbles", WeatherConst::BLISTER, {90, 8, 4, 5, 500}, 2, 17,
         {500, H, 0.4, 0.4, 0.5, 0}, 2, {500, H - 16.0, 0.46, 0.46, 0.5, 0}},
        // the flip starts by narrowing; the rotation stays
        {"leaves", WeatherConst::LEAF, {7, 66, 6, 5, 10, 45, 200}, 4, 7,
         {200, 0, 0.5, 0.5, 1, 45}, 2, {200 - 12 * sin66, 12, 0.44, 0.5, 1, 45}},
        // moving right, from one (scaled) width off the left edge
        {"clouds", WeatherConst::CLOUD, {3, 0, 3, 10, 7, 100}, 1, 3,
         {-20, 100, 1, 1, 0.7, 0}, 2, {-14, 100, 1, 1, 0.7, 0}},
        // direction 2 enters at the top and falls 2 px a frame; the spin wraps at one turn
        {"petals", WeatherConst::FLOWER, {9, 2, 7, 5, 8, 350, 100}, 4, 9,
         {100, 0, 0.5, 0.5, 0.8, 350}, 3, {79, 6, 0.5, 0.5, 0.8, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer->removeChildren();
        cacheAllWeather();
        MyNumberUtil::Scripted::give(c.draws);
        spawn(c.kind);
        ASSERT_EQ(layer->numChildren(), c.batch);
        auto p = particle(0);
        EXPECT_EQ(p->bitmapData(), BitmapInfo::getResBd(DrawFactory::weatherKey(c.picture)));
        for (std::size_t i = 1; i < c.batch; ++i) EXPECT_EQ(particle(i)->bitmapData(), p->bitmapData());
        const auto check = [&](const Expected& e) {
            EXPECT_NEAR(p->x(), e.x, 1e-9);
            EXPECT_NEAR(p->y(), e.y, 1e-9);
            EXPECT_NEAR(p->scaleX(), e.scaleX, 1e-9);
            EXPECT_NEAR(p->scaleY(), e.scaleY, 1e-9);
            EXPECT_NEAR(p->alpha(), e.alpha, 1e-9);
            EXPECT_NEAR(p->rotation(), e.rotation, 1e-9);
        };
        check(c.spawned);
        EXPECT_EQ(p->scaleValue, c.spawned.scaleY);
        frames(c.frames);
        check(c.moved);
        MyNumberUtil::Scripted::clear();
    }
}

TEST_F(WeatherKindsTest, ADriftFollowsTheSineOfTheDirectionInRadians) {
    // 66 falls almost straight down, 61 drifts right by nearly its speed, 64 drifts left.
    const std::vector<std::pair<int, double>> table{{66, 0.2}, {61, 9.7}, {64, -9.2}};
    for (int k : {WeatherConst::LEAF, WeatherConst::SNOW}) {
        for (const auto& [direction, drift] : table) {
            auto p = placed(500, 100, direction, 10, 0.5);
            kind(k)->motion(*p);
            EXPECT_NEAR(p->x() - 500, drift, 0.1) << direction;
            EXPECT_EQ(p->y(), 110);
        }
    }
}

TEST_F(WeatherKindsTest, APetalEntersAtTheTopOnlyForTheMiddleFall) {
    cacheAllWeather();
    for (int direction : {1, 2, 3}) {
        layer->removeChildren();
        MyNumberUtil::Scripted::give({9, direction, 6, 1, 7, 0, 300});
        spawn(WeatherConst::FLOWER);
        auto p = particle(0);
        if (direction == 2) {
            EXPECT_EQ(p->x(), 300);
            EXPECT_EQ(p->y(), 0);
        } else {
            EXPECT_EQ(p->x(), W);
            EXPECT_EQ(p->y(), 300);
        }
        kind(WeatherConst::FLOWER)->motion(*p);
        EXPECT_EQ(p->y(), (direction == 2 ? 0 : 300) + direction);
        MyNumberUtil::Scripted::clear();
    }
}

TEST_F(WeatherKindsTest, AParticleStaysWhileItsCornerIsOnTheScreenEdgesIncluded) {
    struct Case {
        int kind;
        double x, y;
        bool stays;
    };
    const std::vector<Case> cases{
        {WeatherConst::RAIN, W, H, true},      {WeatherConst::RAIN, 0, 0, true},
        {WeatherConst::RAIN, -0.5, 100, false}, {WeatherConst::SNOW, 100, H + 0.5, false},
        {WeatherConst::BLISTER, 100, H, true},  {WeatherConst::FLOWER, W + 0.5, 10, false},
        {WeatherConst::LEAF, 100, -0.5, false},
        // a cloud has a test of its own: from one width left of the screen to its right edge
        {WeatherConst::CLOUD, -20, 100, true},  {WeatherConst::CLOUD, -20.5, 100, false},
        {WeatherConst::CLOUD, W, 100, true},    {WeatherConst::CLOUD, W + 0.5, 100, false},
        {WeatherConst::CLOUD, 100, -0.5, false}, {WeatherConst::CLOUD, 100, H + 0.5, false},
    };
    for (const Case& c : cases) {
        auto p = placed(c.x, c.y, 0, 1);
        kind(c.kind)->motion(*p);
        EXPECT_EQ(p->parent() != nullptr, c.stays) << WeatherConst::name(c.kind) << " at " << c.x << ", " << c.y;
    }
    // A cloud from the left stays while it crosses.
    auto cloud = placed(-20, 100, 0, 4);
    for (int frame = 0; frame < 300 && cloud->parent(); ++frame) kind(WeatherConst::CLOUD)->motion(*cloud);
    EXPECT_EQ(cloud->parent(), nullptr);
    EXPECT_GT(cloud->x(), W);
}

TEST_F(WeatherKindsTest, ALeafTurnsOverBetweenItsScaleAndItsMirrorAndABubblePulses) {
    auto leaf = placed(500, 0, 90, 1, 0.1);
    std::vector<double> widths;
    for (int i = 0; i < 10; ++i) {
        kind(WeatherConst::LEAF)->motion(*leaf);
        widths.push_back(leaf->scaleX());
    }
    const std::vector<double> turning{0.07, 0.04, 0.01, -0.02, -0.05, -0.08, -0.11, -0.07, -0.04, -0.01};
    for (std::size_t i = 0; i < turning.size(); ++i) EXPECT_NEAR(widths[i], turning[i], 1e-9) << i;
    EXPECT_EQ(leaf->scaleY(), 0.1);

    auto bubble = placed(500, H, 90, 1, 0.6);
    std::vector<double> sizes;
    for (int i = 0; i < 30; ++i) {
        kind(WeatherConst::BLISTER)->motion(*bubble);
        sizes.push_back(bubble->scaleX());
        EXPECT_EQ(bubble->scaleY(), bubble->scaleX());
    }
    EXPECT_NEAR(sizes[0], 0.63, 1e-9);
    EXPECT_NEAR(sizes[13], 1.02, 1e-9);   // the last step up passes 1
    EXPECT_NEAR(sizes[14], 0.97, 1e-9);   // then back from 1
    EXPECT_NEAR(sizes[26], 0.61, 1e-9);
    EXPECT_NEAR(sizes[27], 0.58, 1e-9);   // the last step down passes the bubble's size
    EXPECT_NEAR(sizes[28], 0.63, 1e-9);   // then up from it again
}

TEST_F(WeatherKindsTest, AThunderBurstStrikesThreeTimesSkipsAMissingBoltAndEndsAtZero) {
    cacheWeather(14);
    cacheWeather(15);
    const std::size_t pendingBefore = loop.pendingCallCount();
    MyNumberUtil::Scripted::give({
        100,                                  // first strike
        2, 14, 1, 10, 8, 600, 16, 100,        // two bolts, the second's picture missing
        1, 15, 0, 9, 7, 50, 100,              // one bolt
        3, 14, 0, 10, 10, 1, 14, 0, 10, 10, 2, 14, 0, 10, 10, 3, 100});
    spawn(WeatherConst::THUNDER);
    runFor(99);
    EXPECT_EQ(layer->numChildren(), 0u);
    runFor(1);
    ASSERT_EQ(layer->numChildren(), 1u);
    auto bolt = particle(0);
    EXPECT_EQ(bolt->x(), 600);
    EXPECT_EQ(bolt->y(), 0);
    EXPECT_EQ(bolt->scaleValue, 1);
    EXPECT_EQ(bolt->alpha(), 0.8);
    EXPECT_EQ(thunder().index, 1);
    EXPECT_EQ(assets.requested(), std::vector<std::string>{weatherPath(16)});

    runFor(100);
    EXPECT_EQ(thunder().index, 2);
    EXPECT_EQ(GameInfo::particleNum, 2);
    EXPECT_NEAR(particle(layer->numChildren() - 1)->scaleX(), 0.9, 1e-9);
    runFor(100);
    EXPECT_EQ(thunder().index, 3);
    EXPECT_EQ(GameInfo::particleNum, 5);
    runFor(100);  // the fourth call makes nothing and ends the burst
    EXPECT_EQ(thunder().index, 0);
    EXPECT_EQ(GameInfo::particleNum, 5);
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore);

    // Bolts stay put and fade 0.1 a frame, gone at 0.1 or less: the last, made at full
    // alpha 100 ms (five frames) ago, is at 0.5.
    auto last = particle(layer->numChildren() - 1);
    EXPECT_NEAR(last->alpha(), 0.5, 1e-9);
    frames(3);
    EXPECT_EQ(last->x(), 3);
    EXPECT_NEAR(last->alpha(), 0.2, 1e-9);
    frames(2);
    EXPECT_EQ(last->parent(), nullptr);
}

TEST_F(WeatherKindsTest, EachStrikeFlashesTheBattleSceneCyanForAHundredMs) {
    cacheAllWeather();
    // Before the first battle there is no scene: no tint, and the burst runs all the same.
    MyNumberUtil::Scripted::give({100});
    spawn(WeatherConst::THUNDER);
    runFor(2000);
    EXPECT_EQ(thunder().index, 0);

    auto battle = std::make_shared<GameView>();
    battle->createView();
    ViewManager::viewMap.put(ViewConst::VIEW_GAME, battle);
    MyNumberUtil::Scripted::give({100, 1});
    spawn(WeatherConst::THUNDER);
    runFor(100);  // the first strike
    double strongest = 1;
    for (int frame = 0; frame < 3; ++frame) {  // 20, 40 and 60 ms on
        frames(1);
        strongest = std::min(strongest, battle->gameScene->colorTransform().redMultiplier);
    }
    EXPECT_NEAR(strongest, 0.5, 0.05);
    const qv::ColorTransform full = qv::ColorTransform::tint(0x66FFFF, 0.5);
    EXPECT_NEAR(battle->gameScene->colorTransform().blueOffset, full.blueOffset, 40);
    frames(3);  // 120 ms on: the tint is gone
    EXPECT_TRUE(battle->gameScene->colorTransform().isIdentity());
    runFor(2000);
}

TEST_F(WeatherKindsTest, ABurstWhoseLayerIsGoneStillCompletesAndResetsTheCount) {
    cacheAllWeather();
    spawn(WeatherConst::THUNDER);
    runFor(500);
    ASSERT_EQ(thunder().index, 1);
    std::weak_ptr<qv::Container> gone = layer;
    layer->removeFromParent();
    layer.reset();
    EXPECT_FALSE(gone.expired());  // held by the strikes to come
    runFor(2000);
    EXPECT_EQ(thunder().index, 0);
    EXPECT_GT(GameInfo::particleNum, 1);
    EXPECT_TRUE(gone.expired());
}

TEST_F(WeatherKindsTest, MotionCountsFramesSoHalfTheFrameRateMovesHalfAsFar) {
    for (double fps : {50.0, 25.0}) {
        SCOPED_TRACE(fps);
        loop.setFrameRate(fps);
        layer->removeChildren();
        cacheAllWeather();
        MyNumberUtil::Scripted::give({0, 0, 2, 10, 10, 100});  // a cloud moving right at 2 px a frame
        spawn(WeatherConst::CLOUD);
        auto cloud = particle(0);
        const double start = cloud->x();
        runFor(1000);
        EXPECT_EQ(cloud->x() - start, 2 * fps);
    }
}

}  // namespace
