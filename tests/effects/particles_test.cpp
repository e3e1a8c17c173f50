// The particle effects: wind streaks off a skill effect player, the blood scatter and its
// waves, and the weather switch.

#include "EffectsFixture.h"
#include "battle/EffectFixtures.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/constant/ParticleConst.h"
#include "game/model/skill/SkillEffectPlayer.h"
#include "game/model/weather/Particle.h"

#include <memory>

namespace {

// Sends wind and blood through DrawFactory's addParticle into one layer, then counts and measures
// what appears as the fixture's loop advances. Wind takes its area from a skill effect player on
// the same layer, while blood is given no display object and scatters over the screen in timed
// waves. The layer can hold the player beside the particles, so the wind tests pick out children
// by type. The running count in GameInfo and the switch in SettingsConfig are shared state that
// the tests set themselves.
constexpr int kEffectSheet = 82000001;

class ParticlesTest : public EffectsFixture {
protected:
    ParticlesTest() {
        auto list = std::make_shared<FrameList>();
        for (int i = 0; i < 10; ++i) list->push_back(FrameEntry{qv::BitmapData::create(80, 60, 0xFFFFFFFF), 0, 0});
        BitmapInfo::resBdList.put(kEffectSheet, list);
        layer = qv::Container::create();
        stage->addChild(layer);
    }
    // The picture cache is static, so the sheet would otherwise remain for later tests.
    ~ParticlesTest() override { BitmapInfo::resBdList.clear(); }

    // A skill effect player at (400, 300) on the layer, its first frame shown when played.
    std::shared_ptr<SkillEffectPlayer> effectPlayer(bool played) {
        auto player = SkillEffectPlayer::create(test_effects::effect({.sheet = kEffectSheet, .lastFrame = 9, .loop = 0}),
                                                RoleConst::RIGHT);
        player->setPosition(400, 300);
        layer->addChild(player);
        // Without playing, the player is on the layer but shows no picture, which is the case that
        // wind must refuse.
        if (played) {
            player->play(PlayTypeConst::LOOP_YES);
            runFor(100);
        }
        return player;
    }
    std::size_t particlesOnLayer() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < layer->numChildren(); ++i) n += dynamic_cast<Particle*>(layer->childAt(i).get()) != nullptr;
        return n;
    }
    void add(int kind, const std::shared_ptr<qv::DisplayObject>& display, int direction = RoleConst::RIGHT) {
        // The last argument is the speed in pixels a frame: two frames move a streak by 10.
        DrawFactory::getInstance().addParticle(kind, picture, display, layer, direction, 5);
    }

    std::shared_ptr<qv::Container> layer;
    std::shared_ptr<qv::BitmapData> picture = qv::BitmapData::create(6, 2, 0xFFFFFFFF);
};

TEST_F(ParticlesTest, WindBlowsTenStreaksOffTheBackHalfOfASkillEffectForSixHundredMs) {
    auto player = effectPlayer(true);
    ASSERT_NE(player->mainSource(), nullptr);
    const double w = player->width(), h = player->height();
    add(ParticleConst::WIND, player);
    ASSERT_EQ(particlesOnLayer(), 10u);
    std::vector<std::shared_ptr<Particle>> streaks;
    for (std::size_t i = 0; i < layer->numChildren(); ++i)
        if (auto p = std::dynamic_pointer_cast<Particle>(layer->childAt(i))) streaks.push_back(p);
    for (const auto& s : streaks) {
        EXPECT_GE(s->x(), 400 - w / 2);
        EXPECT_LE(s->x(), 400);  // the left half, for an effect facing right
        // For a player 80 wide and 60 high at (400, 300), the streaks start with x from 360 to 400
        // and y from 260 to 290.
        EXPECT_GE(s->y(), 300 - (h - 20));
        EXPECT_LE(s->y(), 300 - (h - 20) + h / 2);
    }
    const double x0 = streaks[0]->x();
    frames(2);
    EXPECT_EQ(streaks[0]->x(), x0 - 10);  // blown left, 5 px a frame
    EXPECT_NEAR(streaks[0]->alpha(), 0.92, 1e-9);
    // The two frames above took 40 ms, so this stops at 599 ms and the next step lands exactly on
    // 600.
    runFor(599 - 40);
    EXPECT_EQ(particlesOnLayer(), 10u);
    runFor(1);
    EXPECT_EQ(particlesOnLayer(), 0u);
}

TEST_F(ParticlesTest, WindFacingLeftBlowsOffTheRightHalfAndMovesRight) {
    auto player = effectPlayer(true);
    const double w = player->width();
    add(ParticleConst::WIND, player, RoleConst::LEFT);
    std::vector<std::shared_ptr<Particle>> streaks;
    for (std::size_t i = 0; i < layer->numChildren(); ++i)
        if (auto p = std::dynamic_pointer_cast<Particle>(layer->childAt(i))) streaks.push_back(p);
    ASSERT_EQ(streaks.size(), 10u);
    std::vector<double> before;
    for (const auto& s : streaks) {
        EXPECT_GE(s->x(), 400);
        EXPECT_LE(s->x(), 400 + w / 2);
        // Each streak has its own starting x, so the movement is compared streak by streak.
        before.push_back(s->x());
    }
    frames(2);
    for (std::size_t i = 0; i < streaks.size(); ++i) EXPECT_EQ(streaks[i]->x(), before[i] + 10) << i;
}

TEST_F(ParticlesTest, WindNeedsASkillEffectThatShowsAPicture) {
    add(ParticleConst::WIND, effectPlayer(false));  // nothing shown yet
    // A plain container is not a skill effect player, so it gives no streaks either.
    add(ParticleConst::WIND, qv::Container::create());
    EXPECT_EQ(particlesOnLayer(), 0u);
}

TEST_F(ParticlesTest, BloodOfTotalTenMakesTenToFourteenDropsAndLaterWavesDoNothing) {
    for (int round = 0; round < 5; ++round) {
        layer->removeChildren();
        // The count carries over between rounds and would otherwise add the last round's drops to
        // this one.
        GameInfo::particleNum = 0;
        // Fixes the total at 10 and leaves the later draws unscripted, which is why the checks use
        // ranges and several rounds.
        MyNumberUtil::Scripted::give({10});
        const std::size_t pendingBefore = loop.pendingCallCount();
        add(ParticleConst::BLOOD, nullptr);
        EXPECT_GE(GameInfo::particleNum, 1);
        EXPECT_LE(GameInfo::particleNum, 5);
        runFor(500);
        EXPECT_GE(GameInfo::particleNum, 10);
        // Waves of 1 to 5 drops go on until the total is reached. The most comes from standing at
        // 9 and adding 5, which makes 14.
        EXPECT_LE(GameInfo::particleNum, 14);
        // No scheduled wave may be left over once the burst is done.
        EXPECT_EQ(loop.pendingCallCount(), pendingBefore);
        for (std::size_t i = 0; i < layer->numChildren(); ++i) {
            const auto& drop = layer->childAt(i);
            EXPECT_GE(drop->x(), 100);
            EXPECT_LE(drop->x(), W - 100);
            EXPECT_GE(drop->y(), 100);
            EXPECT_LE(drop->y(), H - 100);
        }
    }
    // Each fades 0.01 a frame where it lies and goes at 0.
    runFor(2000);
    // 2000 ms is 100 frames of 20 ms, enough for a drop to fade from full alpha to 0.
    EXPECT_EQ(particlesOnLayer(), 0u);
}

TEST_F(ParticlesTest, NothingWithTheWeatherSwitchOffOrWithoutAPicture) {
    SettingsConfig::weatherOpenStutas = false;
    add(ParticleConst::BLOOD, nullptr);
    add(ParticleConst::WIND, effectPlayer(true));
    // With the switch on again, the missing picture is the only thing left to stop the blood.
    SettingsConfig::weatherOpenStutas = true;
    picture.reset();
    add(ParticleConst::BLOOD, nullptr);
    runFor(500);
    EXPECT_EQ(particlesOnLayer(), 0u);
    // The refused calls must leave no particle kind set in the factory.
    EXPECT_EQ(DrawFactory::getInstance().iParticle, nullptr);
}

}  // namespace
