// A cast through the role layer: the effect on the caster with its hit checks for melee
// and area groups, the projectile of a flying group, the hit effect, and what none of them
// does (a remote group, a group without its effect, a combo press, a cleared layer).

#include "SkillFixture.h"
#include "game/control/SkillControl.h"
#include "game/model/scene/RoleLayer.h"

#include <vector>

namespace {

constexpr int kSkill = 41000020;
constexpr int kAttack = 41000021;
constexpr int kProjectileSheet = 82000009;
constexpr int kFrameMs = 20;

class CastEffectsTest : public SkillFixture {
protected:
    CastEffectsTest() {
        unit(kMainHero, kAttack, kSkill);
        unit(kEnemy, 0);
        skill(kAttack, {});
        // A projectile's picture: 20 × 20 around the middle of a figure.
        auto list = std::make_shared<FrameList>();
        for (int i = 0; i < 20; ++i)
            list->push_back(FrameEntry{qv::BitmapData::create(20, 20, 0xFFFFFFFF), 30, 50});
        BitmapInfo::resBdList.put(kProjectileSheet, list);
        hero = fighter("1" + std::to_string(kMainHero) + "0", kMainHero, RoleConst::PLAYER, 500, 500);
    }
    std::shared_ptr<Character> enemyAt(double x, double y = 500, int index = 1) {
        return fighter("3" + std::to_string(kEnemy) + std::to_string(index), kEnemy, RoleConst::NPC, x, y, index);
    }
    // A group of the kind with the effects named, its effect on the caster checking after
    // ticks 4 and 6, under a skill of the same id.
    std::shared_ptr<EffectGroup> castWith(SkillShape shape) {
        auto group = skill(kSkill, shape);
        if (shape.flyEffect) {
            // The flying effect draws the projectile's picture.
            auto fly = test_effects::effect({.sheet = kProjectileSheet, .loop = 0, .phase = SkillConst::FLY});
            group = std::make_shared<EffectGroup>(EffectGroupVO(kSkill, shape.kind));
            if (shape.startEffect) group->addEffect(test_effects::effect({.sheet = kEffectSheet}));
            group->addEffect(fly);
            SkillEffectCollectionInstance::getInstance().addGroups({group});
        }
        SkillControl::onSkill(hero, SkillConst::SKILL_EX1);
        return group;
    }
    static int hp(const Character& actor) { return actor.roleVO->getHp(); }
    int projectiles() const {
        int n = 0;
        for (const auto& child : scene->roleLayer->children())
            if (auto player = std::dynamic_pointer_cast<SkillEffectPlayer>(child); player && player->flying()) ++n;
        return n;
    }

    std::shared_ptr<Character> hero;
};

TEST_F(CastEffectsTest, AMeleeEffectOnTheCasterChecksOnItsHitTicksAndHitsAnOpponentOnce) {
    // At the field's right edge the knock-back is clamped, so both checks find it in reach.
    hero->setPosition(1910, 500);
    auto enemy = enemyAt(1940);
    castWith({.kind = SkillConst::ONLY_HIT, .startEffect = true});
    auto start = scene->roleLayer->effectPlayer;
    ASSERT_TRUE(start);
    EXPECT_EQ(start->parent(), hero->effectContainer.get());
    EXPECT_EQ(start->mainPlayer()->srcCharacter.lock(), hero);
    runFor(399);
    EXPECT_EQ(hp(*enemy), 1000);
    runFor(1);
    const int afterFirst = hp(*enemy);
    EXPECT_LT(afterFirst, 1000);
    EXPECT_EQ(enemy->status, RoleConst::HURT);
    runFor(300);  // the second check, 600 ms in, finds the target still hurt
    EXPECT_DOUBLE_EQ(enemy->x(), 1940);
    EXPECT_EQ(hp(*enemy), afterFirst);
}

TEST_F(CastEffectsTest, AnAreaEffectChecksOnceHalfASecondAfterItBegins) {
    auto near = enemyAt(600, 500, 1);
    auto far = enemyAt(700, 500, 2);  // beyond 3 × 50 px
    castWith({.kind = SkillConst::BIGRANGE_HIT, .dist = 3, .startEffect = true});
    runFor(499);
    EXPECT_EQ(hp(*near), 1000);
    runFor(1);
    const int hit = hp(*near);
    EXPECT_LT(hit, 1000);
    EXPECT_EQ(hp(*far), 1000);
    runFor(3000);
    EXPECT_EQ(hp(*near), hit);
}

TEST_F(CastEffectsTest, WithoutAnEffectOnTheCasterAMeleeOrAreaCastChecksNothingAndARemoteOneNeverHits) {
    struct Case {
        int kind;
        bool startEffect;
    };
    for (const Case& c : {Case{SkillConst::ONLY_HIT, false}, Case{SkillConst::BIGRANGE_HIT, false},
                          Case{SkillConst::REMOTE_HIT, true}}) {
        SCOPED_TRACE(c.kind);
        auto enemy = enemyAt(520);
        hero->status = RoleConst::NORMAL;
        hero->skillReleaseTimeSet.clear();
        scene->roleLayer->effectPlayer.reset();
        castWith({.kind = c.kind, .dist = 3, .startEffect = c.startEffect});
        EXPECT_EQ(scene->roleLayer->effectPlayer != nullptr, c.startEffect);
        runFor(2000);
        EXPECT_EQ(hp(*enemy), 1000);
        EXPECT_EQ(projectiles(), 0);
    }
}

TEST_F(CastEffectsTest, AComboPressMakesNoEffectOnTheCaster) {
    unit(kMainHero, kSkill);
    auto combo = test_actors::sheet(kSheet, {4, 10, 16, 45}, std::vector<int>{20, 26, 32, 40, 45});
    auto fighterWithCombo = test_actors::fighter("1" + std::to_string(kMainHero) + "0", kMainHero,
                                                 RoleConst::PLAYER, 500, 500, combo);
    GameInfo::roleList->put(fighterWithCombo->objKey, fighterWithCombo);
    scene->roleLayer->addChild(fighterWithCombo);
    skill(kSkill, {.kind = SkillConst::ONLY_HIT, .startEffect = true});
    SkillControl::onSkill(fighterWithCombo, SkillConst::SKILL_ATTACK);
    EXPECT_EQ(fighterWithCombo->pressAtkQueue, std::vector<int>{1});
    EXPECT_EQ(scene->roleLayer->effectPlayer, nullptr);
    EXPECT_EQ(fighterWithCombo->effectContainer->numChildren(), 0u);
}

TEST_F(CastEffectsTest, AProjectileLeaves300MsAfterTheCastAndEndsAtItsFirstTouch) {
    auto enemy = enemyAt(500 + 41 * 15);  // where the fifth check, after the 41st move, stands
    castWith({.kind = SkillConst::FLY_HIT, .flyEffect = true});
    runFor(299);
    EXPECT_EQ(projectiles(), 0);
    runFor(1);
    EXPECT_EQ(projectiles(), 1);
    // Frames come every 20 ms: the first at 320, the 41st at 1120.
    runFor(1119 - 300);
    EXPECT_EQ(hp(*enemy), 1000);
    EXPECT_EQ(projectiles(), 1);
    runFor(1);
    EXPECT_LT(hp(*enemy), 1000);
    EXPECT_EQ(projectiles(), 0);
}

TEST_F(CastEffectsTest, ADodgeEndsAProjectileAndACasterDeadBeforeOrDuringTheFlightStillHits) {
    auto dodger = enemyAt(500 + 11 * 15, 500, 1);  // where the second check stands
    dodger->roleVO->setDge(100);
    castWith({.kind = SkillConst::FLY_HIT, .flyEffect = true});
    runFor(300 + 11 * kFrameMs);
    EXPECT_EQ(projectiles(), 0);
    EXPECT_EQ(hp(*dodger), 1000);
    GameInfo::roleList->remove(dodger->objKey);
    dodger->clearCharacter();

    // Dead within the 300 ms: the projectile leaves all the same.
    auto target = enemyAt(500 + 21 * 15, 500, 2);  // at the third check
    hero->status = RoleConst::NORMAL;
    hero->skillReleaseTimeSet.clear();
    castWith({.kind = SkillConst::FLY_HIT, .flyEffect = true});
    runFor(100);
    FightControl::playerRoleList = {hero->roleLoad, test_actors::spawn(1, kPartner)};  // the scene goes on
    hero->doDie();
    runFor(200);
    EXPECT_EQ(projectiles(), 1);
    runFor(1000);
    EXPECT_LT(hp(*target), 1000);
}

TEST_F(CastEffectsTest, ALandedHitPlaysTheHitEffectWhereTheTargetStands) {
    auto enemy = enemyAt(530);
    castWith({.kind = SkillConst::ONLY_HIT, .startEffect = true, .hitEffect = true});
    runFor(400);
    ASSERT_LT(hp(*enemy), 1000);
    std::shared_ptr<SkillEffectPlayer> hit;
    for (const auto& child : scene->roleLayer->children())
        if (auto player = std::dynamic_pointer_cast<SkillEffectPlayer>(child)) hit = player;
    ASSERT_TRUE(hit);
    EXPECT_DOUBLE_EQ(hit->x(), 530);
    EXPECT_DOUBLE_EQ(hit->scaleX(), 1);  // facing as the attacker, who faces right
    runFor(400);                          // its four ticks
    EXPECT_TRUE(hit->disposed());
}

TEST_F(CastEffectsTest, AClearedSceneTakesRunningEffectsAndProjectilesAlong) {
    auto enemy = enemyAt(1400);
    castWith({.kind = SkillConst::FLY_HIT, .startEffect = true, .flyEffect = true});
    runFor(400);
    ASSERT_EQ(projectiles(), 1);
    std::weak_ptr<SkillEffectPlayer> start = scene->roleLayer->effectPlayer;
    game->clearView();
    GameInfo::roleList->remove(hero->objKey);
    hero->clearCharacter();
    runFor(3000);
    EXPECT_EQ(hp(*enemy), 1000);
    EXPECT_EQ(projectiles(), 0);
    EXPECT_TRUE(!start.lock() || start.lock()->disposed());
}

}  // namespace
