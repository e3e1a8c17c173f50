#include "battle/HudCardOf.h"
#include "ArenaFixture.h"

#include "engine/conf/TimeConst.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/control/GameControl.h"
#include "game/control/RoleControl.h"
#include "platform/display/Bitmap.h"

#include <functional>

namespace {

// An enemy that places a replacement when it dies, as a normal enemy of a running troop does.
class ReinforcedEnemy : public Character {
public:
    static std::shared_ptr<ReinforcedEnemy> make(const ResImgVO& sheet, std::function<void()> onDeath) {
        auto enemy = std::make_shared<ReinforcedEnemy>();
        enemy->prepare(test_actors::spawn(0, 11100001), sheet, RoleConst::LEFT);
        enemy->takeSpawnPools();
        enemy->type = RoleConst::NPC;
        enemy->doNormal();
        enemy->onDeath = std::move(onDeath);
        return enemy;
    }
    void roleDie() override {
        if (onDeath) onDeath();
    }
    std::function<void()> onDeath;
};

class CombatRulesTest : public ArenaFixture {
protected:
    static constexpr int kMelee = 41000001;
    CombatRulesTest() { melee = group(kMelee, SkillConst::ONLY_HIT); }

    std::shared_ptr<Character> hero(double x = 500, double y = 500) {
        auto h = fighter("1" + std::to_string(kHeroId) + "0", kHeroId, RoleConst::PLAYER, x, y);
        h->roleVO->setLv(1);
        h->roleVO->setAtk(90);  // 1 × 10 + 90 − def: 100 against no defence
        h->roleVO->setCrk(5);
        h->roleVO->setMaxMag(100);
        h->roleVO->setMag(10);
        return h;
    }
    std::shared_ptr<Character> enemy(const std::string& key, double x, double y = 500) {
        auto e = fighter(key, 11100001, RoleConst::NPC, x, y);
        e->roleVO->setDef(0);
        e->roleVO->setDge(0);
        return e;
    }
    // Whether the role's cast of that skill went through (its cooldown book has it).
    static bool casts(const Character& role, int skillId) { return role.skillReleaseTimeSet.find(skillId) != nullptr; }
    std::shared_ptr<EffectGroup> melee;
};

TEST_F(CombatRulesTest, NearestOpponentIsStrictlyWithinTheBoundAndTiesGoToTheFirstRegistered) {
    auto source = hero(500, 500);
    auto atBound = enemy("3111000011", 1100, 500);   // exactly 600 px
    EXPECT_EQ(RoleControl::getNearCharacter(source, RoleConst::NPC), nullptr);
    auto first = enemy("3111000022", 800.7, 500);    // 300.7 px: the bound becomes 300
    auto second = enemy("3111000033", 800.2, 500);   // 300.2 px, the same whole number
    EXPECT_EQ(RoleControl::getNearCharacter(source, RoleConst::NPC), first);
    auto nearer = enemy("3111000044", 799.9, 500);   // below 300
    EXPECT_EQ(RoleControl::getNearCharacter(source, RoleConst::NPC), nearer);
    nearer->isHiding = true;
    second->status = RoleConst::DIE;
    EXPECT_EQ(RoleControl::getNearCharacter(source, RoleConst::NPC), first);
    EXPECT_EQ(RoleControl::getNearCharacter(source, RoleConst::NPC, 2000), first);
    EXPECT_EQ(RoleControl::getNearCharacter(first, RoleConst::PLAYER), source);
}

TEST_F(CombatRulesTest, CullingHidesBeyond668PxFromTheViewCentreButNeverTheMainHero) {
    FightInfo::sceneCenterLoc = {568, 320};
    auto main = hero(568 + 2000, 320);
    auto edge = enemy("3111000011", 568 + 668, 320);
    auto beyond = enemy("3111000022", 568, 320 + 669);
    auto coin = Item::create(test_actors::sheet(83900001));
    coin->setPosition(568 - 669, 320);
    coin->addItem();
    RoleControl::checkPlayerView();
    EXPECT_TRUE(main->visible());
    EXPECT_TRUE(edge->visible());
    EXPECT_FALSE(beyond->visible());
    EXPECT_FALSE(beyond->animating());  // its animation stops while hidden
    EXPECT_FALSE(coin->visible());
    beyond->setY(320);
    RoleControl::checkPlayerView();
    EXPECT_TRUE(beyond->visible());
    EXPECT_TRUE(beyond->animating());

    // Without a main hero the roles stay as they are; pick-ups are still culled.
    FightInfo::mainHero.reset();
    beyond->setY(320 + 1000);
    coin->setX(568);
    RoleControl::checkPlayerView();
    EXPECT_TRUE(beyond->visible());
    EXPECT_TRUE(coin->visible());
}

TEST_F(CombatRulesTest, DepthOrderGivesTheRolesTheLowestPlacesByY) {
    auto marker = scene->roleLayer->addChildAt(qv::Bitmap::create(), 0);  // an effect in the layer
    auto low = enemy("3111000011", 700, 600);
    auto high = enemy("3111000022", 800, 400);
    auto mid = hero(500, 500);
    RoleControl::resetRoleListIndex();
    EXPECT_EQ(scene->roleLayer->childIndex(*high), 0);
    EXPECT_EQ(scene->roleLayer->childIndex(*mid), 1);
    EXPECT_EQ(scene->roleLayer->childIndex(*low), 2);
    EXPECT_EQ(scene->roleLayer->childIndex(*marker), 3);
    GameInfo::roleList.reset();
    RoleControl::resetRoleListIndex();  // no registry: nothing changes
    EXPECT_EQ(scene->roleLayer->childIndex(*high), 0);
}

TEST_F(CombatRulesTest, ARobotCastsInReachByItsGroupsKindAndApproachesOtherwise) {
    const struct {
        const char* name;
        int kind;
        int dist;        // the skill's range in units; -1: no skill record
        double tx, ty;   // the target's point; the robot stands at (500, 500). A y of -1 (-2):
                         // off the robot's line by (just under) a quarter of the target's width
        const char* want;  // "cast", "approach" or "nothing"
    } cases[] = {
        {"melee at 59 px", SkillConst::ONLY_HIT, 0, 559, 500, "cast"},
        {"melee at 61 px", SkillConst::ONLY_HIT, 0, 561, 500, "approach"},
        {"projectile at 399 px in line", SkillConst::FLY_HIT, 0, 899, 500, "cast"},
        {"projectile at 300 px, off line by a quarter of the target's width", SkillConst::FLY_HIT, 0, 800, -1, "approach"},
        {"projectile at 300 px, off line by less", SkillConst::FLY_HIT, 0, 800, -2, "cast"},
        {"projectile at 400 px", SkillConst::FLY_HIT, 0, 900, 500, "approach"},
        {"remote, touching", SkillConst::REMOTE_HIT, 0, 510, 500, "approach"},
        {"area within 3 units", SkillConst::BIGRANGE_HIT, 3, 649, 500, "cast"},
        {"area at 3 units", SkillConst::BIGRANGE_HIT, 3, 650, 500, "approach"},
        {"area without its skill", SkillConst::BIGRANGE_HIT, -1, 649, 500, "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo::roleList->clear();
        auto robot = hero(500, 500);
        robot->isRobot = true;
        auto target = enemy("3111000011", c.tx, 500);
        if (c.ty > 0) target->setY(c.ty);
        else target->setY(500 + target->width() / 4 + (c.ty == -2 ? -0.5 : 0));
        const int id = 42000000 + c.kind;
        robot->effect = group(id, c.kind, std::max(0, c.dist));
        robot->roleVO->setSkillNor(id);  // its normal attack is the chosen group's skill
        if (c.dist < 0) ResInfo::getSkillInfoList().remove(id);
        robot->targetRole = target;
        robot->doMove();
        RoleControl::checkAttackDist(robot);
        const std::string want = c.want;
        EXPECT_EQ(casts(*robot, id), want == "cast");
        EXPECT_EQ(robot->x() != 500, want == "approach");
        if (want == "cast") {
            EXPECT_EQ(robot->direction(), RoleConst::RIGHT);
        }
    }
    // The drawn width counts: a wide figure reaches a quarter of it.
    GameInfo::roleList->clear();
    auto wide = hero(500, 500);
    wide->isRobot = true;
    wide->roleVO->setSkillNor(kMelee);
    wide->effectContainer->addChild(qv::Bitmap::create(qv::BitmapData::create(400, 10, 0xFFFFFFFF)));
    auto far = enemy("3111000011", 590, 500);  // 90 px < 400 / 4
    wide->effect = melee;
    wide->targetRole = far;
    wide->doMove();
    RoleControl::checkAttackDist(wide);
    EXPECT_TRUE(casts(*wide, kMelee));
}

// A buff's name or a number flown over an actor (a name's width differs by language) is
// no part of its figure: it neither touches an attacker for it nor widens its reach. The
// same picture carried as an effect does both.
TEST_F(CombatRulesTest, APopUpFlownOverAnActorIsNoPartOfItsFigure) {
    for (const bool flown : {true, false}) {
        SCOPED_TRACE(flown ? "flown as a pop-up" : "carried as an effect");
        GameInfo::roleList->clear();
        scene->roleLayer->removeChildren();
        auto target = enemy("3111000011", 500, 500);  // figure x 480..520, y 440..500
        auto attacker = hero(555, 445);               // figure x 535..575, y 385..445, clear of it
        target->drawDisplayBd(0);                     // with shadow and HP bar
        attacker->drawDisplayBd(0);
        ASSERT_FALSE(RoleControl::checkIsHit(melee, nullptr, target, attacker));
        const double width = target->width(), height = target->height();

        // 300 × 200 at a fifth of its size, 120 px over the foot point: x 500..560, y 380..420,
        // over the attacker's figure.
        auto picture = qv::Bitmap::create(qv::BitmapData::create(300, 200, 0xFFFFFFFF));
        if (flown) {
            GameControl::doDisplayMove(picture, target, TimeConst::BUFF_FLY, PlayTypeConst::POPUP_BUFF);
            ASSERT_EQ(picture->parent(), target.get());  // it still flies inside the actor
        } else {
            target->effectContainer->addChild(picture);
            picture->setPosition(0, -120);
            picture->setScale(0.2);
        }
        EXPECT_EQ(RoleControl::checkIsHit(melee, nullptr, target, attacker), !flown);
        EXPECT_EQ(target->width() == width && target->height() == height, flown);
    }
}

TEST_F(CombatRulesTest, WithoutALivingTargetARobotTakesTheNearestOpponentOnTheWholeField) {
    auto robot = hero(100, 500);
    robot->isRobot = true;
    robot->effect = melee;
    auto far = enemy("3111000011", 1900, 500);
    auto dead = enemy("3111000022", 200, 500);
    dead->status = RoleConst::DIE;
    robot->targetRole = dead;
    robot->doMove();
    RoleControl::checkAttackDist(robot);
    EXPECT_EQ(robot->targetRole.lock(), far);
    EXPECT_EQ(robot->x(), 100);  // choosing is the whole step
}

TEST_F(CombatRulesTest, ACastInReachNeedsItsAbilityAndSchedulesOneResumeAtATime) {
    constexpr int kCostly = 41000002;  // more MP than the robot has
    group(kCostly, SkillConst::ONLY_HIT);
    ResInfo::getSkillInfoList().getValue(kCostly)->setMpCast(1000);
    auto robot = hero(500, 500);
    robot->isRobot = true;
    robot->roleVO->setSkillNor(kMelee);
    robot->roleVO->setSkillEx1(kCostly);
    auto target = enemy("3111000011", 530, 500);
    robot->effect = melee;
    robot->targetRole = target;
    robot->doMove();
    const std::size_t idle = loop.pendingCallCount();

    // A blinded robot (no attack) does not use its normal attack, and schedules nothing.
    robot->isMayAttack = false;
    robot->currSkillType = SkillConst::SKILL_ATTACK;
    RoleControl::checkAttackDist(robot);
    robot->isMayAttack = true;
    robot->isMaySkill = false;
    robot->currSkillType = SkillConst::SKILL_EX1;
    RoleControl::checkAttackDist(robot);
    EXPECT_FALSE(casts(*robot, kMelee));
    EXPECT_EQ(robot->status, RoleConst::MOVE);
    EXPECT_EQ(loop.pendingCallCount(), idle);

    // A refused cast tried on every frame still leaves one resume pending.
    robot->isMaySkill = true;
    for (int frame = 0; frame < 50; ++frame) RoleControl::checkAttackDist(robot);
    EXPECT_FALSE(casts(*robot, kCostly));
    EXPECT_EQ(robot->status, RoleConst::MOVE);
    EXPECT_EQ(loop.pendingCallCount(), idle + 1);
    runFor(RoleControl::SKILL_RESUME_MS);  // the resume after a skill
    EXPECT_EQ(loop.pendingCallCount(), idle);
    EXPECT_EQ(robot->status, RoleConst::MOVE);
    // The resume chose a slot afresh; the refused skill again.
    robot->currSkillType = SkillConst::SKILL_EX1;
    robot->effect = melee;
    RoleControl::checkAttackDist(robot);
    EXPECT_EQ(loop.pendingCallCount(), idle + 1);

    // Outside START it schedules no resume (and the cast is refused).
    runFor(RoleControl::SKILL_RESUME_MS);
    FightInfo::gameStatus = GameConst::END;
    RoleControl::checkAttackDist(robot);
    EXPECT_EQ(loop.pendingCallCount(), idle);
}

TEST_F(CombatRulesTest, HitsResolveByTheirRollsInOrder) {
    withBuffs();
    const struct {
        const char* name;
        int kind;
        int dge;
        bool immune;
        int def;
        std::vector<int> rolls;  // dodge, then critical
        bool touched;
        int damage;               // -1: dodged
        int result;
    } cases[] = {
        {"lands", SkillConst::ONLY_HIT, 10, false, 0, {11, 6}, true, 100, RoleConst::HIT},
        {"dodged", SkillConst::ONLY_HIT, 10, false, 0, {10}, true, -1, 0},
        {"immune", SkillConst::ONLY_HIT, 0, true, 0, {100}, true, -1, 0},
        {"dodge 100", SkillConst::ONLY_HIT, 100, false, 0, {100}, true, -1, 0},
        {"critical", SkillConst::ONLY_HIT, 10, false, 0, {50, 5}, true, 200, RoleConst::CRIT},
        {"defence above attack", SkillConst::ONLY_HIT, 0, false, 5000, {1, 1}, true, 0, RoleConst::CRIT},
        {"remote never", SkillConst::REMOTE_HIT, 0, false, 0, {}, false, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo::roleList->clear();
        scene->roleLayer->removeChildren();
        auto attacker = hero(500, 500);
        auto card = hudCardOf(*game, *attacker);
        auto target = enemy("3111000011", 520, 500);
        target->roleVO->setDge(c.dge);
        target->roleVO->setDef(c.def);
        target->isImmunity = c.immune;
        const int hp = target->roleVO->getHp();
        MyNumberUtil::Scripted::give(c.rolls);
        MyNumberUtil::Scripted::give({7});  // a marker: drawn by nothing else
        const bool touched = RoleControl::characterHit(target, attacker,
                                                       group(kMelee + c.kind, c.kind, 0, 82100003), nullptr);
        EXPECT_EQ(touched, c.touched);
        EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 1u);  // exactly the rolls it needed
        MyNumberUtil::Scripted::clear();
        if (c.damage < 0) {
            EXPECT_EQ(target->roleVO->getHp(), hp);
            EXPECT_NE(target->status, RoleConst::HURT);
            EXPECT_EQ(target->isShowMsg, c.touched);  // the miss text
            EXPECT_EQ(attacker->roleVO->getMag(), 10);
            EXPECT_EQ(target->buffTid, 0u);  // no debuff
            continue;
        }
        EXPECT_EQ(target->roleVO->getHp(), hp - c.damage);
        EXPECT_EQ(target->status, RoleConst::HURT);
        EXPECT_EQ(attacker->roleVO->getMag(), 12);  // +2 on every hit, 0 included
        EXPECT_EQ(card->mpBar->value(), 12);
        EXPECT_NE(target->buffTid, 0u);  // the debuff on the survivor: its damage over time
    }
}

TEST_F(CombatRulesTest, AHitCheckSkipsTheHurtAndGivesNoDebuffToTheKilled) {
    withBuffs();
    auto attacker = hero(500, 500);
    auto hurt = enemy("3111000011", 520, 500);
    auto weak = enemy("3111000022", 510, 510);
    auto ally = fighter("1110000021", 11000002, RoleConst::PLAYER, 505, 500);
    hurt->status = RoleConst::HURT;
    weak->roleVO->setHp(50);
    auto debuffed = group(kMelee, SkillConst::ONLY_HIT, 0, 82100003);
    MyNumberUtil::Scripted::give({100, 100});  // weak's rolls only
    RoleControl::doTargetIsHit(attacker, debuffed, nullptr, nullptr);
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
    EXPECT_EQ(weak->status, RoleConst::DIE);
    EXPECT_FALSE(GameInfo::roleList->getValue(weak->objKey));
    EXPECT_EQ(weak->buffTid, 0u);  // no debuff on the killed, nor on the hurt
    EXPECT_EQ(hurt->buffTid, 0u);
    EXPECT_EQ(ally->status, RoleConst::NORMAL);
    // Nothing outside START.
    FightInfo::gameStatus = GameConst::PAUSE;
    hurt->status = RoleConst::NORMAL;
    RoleControl::doTargetIsHit(attacker, debuffed, nullptr, nullptr);
    EXPECT_EQ(hurt->status, RoleConst::NORMAL);
}

TEST_F(CombatRulesTest, AReplacementPlacedByAKillIsTestedByTheSameCheck) {
    auto attacker = hero(500, 500);
    std::shared_ptr<Character> replacement;
    auto first = ReinforcedEnemy::make(*ResInfo::getResImgVO(std::to_string(kSheet)), [&] {
        replacement = fighter("3111000012", 11100001, RoleConst::NPC, 515, 500);
    });
    first->objKey = "3111000011";
    first->setPosition(520, 500);
    first->roleVO->setHp(10);
    scene->roleLayer->addChild(first);
    GameInfo::roleList->put(first->objKey, first);
    MyNumberUtil::Scripted::give({100, 100, 100, 100});
    RoleControl::doTargetIsHit(attacker, melee, nullptr, nullptr);
    ASSERT_TRUE(replacement);
    EXPECT_EQ(first->status, RoleConst::DIE);
    EXPECT_EQ(replacement->status, RoleConst::HURT);
}

TEST_F(CombatRulesTest, AProjectileEndsOnceWhenItTouchedAnyoneADodgeIncluded) {
    auto caster = hero(200, 500);
    auto target = enemy("3111000011", 700, 500);
    auto other = enemy("3111000022", 705, 505);
    target->roleVO->setDge(100);
    other->roleVO->setDge(100);
    auto fly = group(kMelee + 1, SkillConst::FLY_HIT);
    auto bolt = qv::Bitmap::create(qv::BitmapData::create(30, 30, 0xFFFFFFFF));
    scene->roleLayer->addChild(bolt);
    int ended = 0;
    auto onHit = [&](const std::shared_ptr<qv::DisplayObject>& projectile) {
        EXPECT_EQ(projectile, bolt);
        ++ended;
    };
    bolt->setPosition(400, 460);  // far from both
    RoleControl::doTargetIsHit(caster, fly, bolt, onHit);
    EXPECT_EQ(ended, 0);
    bolt->setPosition(690, 475);  // over both figures, within both radii
    RoleControl::doTargetIsHit(caster, fly, bolt, onHit);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(target->roleVO->getHp(), target->roleVO->getMaxHp());
    // Without a projectile a projectile group touches nobody.
    EXPECT_FALSE(RoleControl::checkIsHit(fly, nullptr, target, caster));
}

}  // namespace
