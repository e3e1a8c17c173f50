// The action state machine: the combo, skills, hurts with their knock-back and their end,
// death, sprints and the main hero's turn between combo segments.

#include "BattleFixture.h"
#include "engine/conf/SkillConst.h"
#include "engine/conf/FontInfoConfig.h"
#include "engine/utils/SceneUtil.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kMain = 11000001;
constexpr int kPartner = 11000002;
constexpr int kEnemy = 12000001;

class StateMachineTest : public BattleFixture {
protected:
    StateMachineTest() { UserInfo::userVO->setMainHero(kMain); }

    // A hero whose sheet has the four-segment combo 26–33, 34–39, 40–46, 47–52.
    std::shared_ptr<Character> comboHero(int roleId, const std::string& key, double x = 500) {
        return placed(key, roleId, RoleConst::PLAYER, x, 500,
                      test_actors::sheet(kSheet, {4, 10, 16, 52}, std::vector<int>{25, 33, 39, 46, 52}));
    }
    // An enemy whose hurt row is two frames long, shorter than the 400 ms guard.
    std::shared_ptr<Character> enemy(double x = 1000, const std::string& key = "3120000011") {
        return placed(key, kEnemy, RoleConst::NPC, x, 500, test_actors::sheet(kSheet, {4, 10, 12, 23}));
    }
    static bool tinted(const Character& actor) {
        return actor.animaContainer->colorTransform().redOffset > 0;
    }
};

TEST_F(StateMachineTest, APressIsQueuedOnlyInTheLastThreeFramesOfTheLastQueuedSegment) {
    auto hero = comboHero(kMain, "1110000010");
    ASSERT_EQ(FightInfo::mainHero, hero);
    ASSERT_FALSE(hero->isRobot);
    hero->doAttack();
    EXPECT_EQ(hero->status, RoleConst::ATTACK);
    EXPECT_EQ(hero->pressAtkQueue, std::vector<int>{1});
    EXPECT_EQ(hero->frame, 26);
    EXPECT_EQ(hero->actionStatus, RoleConst::ACTION_GLIDE);
    EXPECT_EQ(hero->maxCount, 10);
    runFor(400);
    ASSERT_EQ(hero->frame, 30);
    hero->doAttack();
    EXPECT_EQ(hero->pressAtkQueue, std::vector<int>{1});
    runFor(100);
    hero->doAttack();
    hero->doAttack();  // segment 2 is far from its end
    EXPECT_EQ(hero->pressAtkQueue, (std::vector<int>{1, 2}));
}

TEST_F(StateMachineTest, ARobotPlaysTheWholeComboWithItsGlidesAndSounds) {
    auto partner = comboHero(kPartner, "1110000021");
    ASSERT_TRUE(partner->isRobot);
    partner->doSkillAttack(SkillConst::SKILL_ATTACK, 2);
    EXPECT_EQ(partner->pressAtkQueue, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(soundsNamed("skill1_2"), 1);
    std::vector<int> glides{partner->maxCount};
    int head = 1;
    for (int tick = 0; tick < 40 && !partner->pressAtkQueue.empty(); ++tick) {
        runFor(100);
        if (!partner->pressAtkQueue.empty() && partner->pressAtkQueue.front() != head) {
            head = partner->pressAtkQueue.front();
            glides.push_back(partner->maxCount);
        }
    }
    EXPECT_EQ(glides, (std::vector<int>{10, 10, 35, 10}));
    EXPECT_EQ(soundsNamed("skill1_6"), 3);
    EXPECT_EQ(partner->status, RoleConst::NORMAL);
    // A press while the queue runs plays no sound of its own.
    partner->pressAtkQueue = {1};
    partner->doSkillAttack(SkillConst::SKILL_ATTACK, 2);
    EXPECT_EQ(soundsNamed("skill1_2"), 1);
}

TEST_F(StateMachineTest, AHurtEndsTheComboAndItsGlide) {
    auto partner = comboHero(kPartner, "1110000021");
    auto foe = enemy(600);
    partner->doSkillAttack(SkillConst::SKILL_ATTACK, 2);
    partner->roleGlide();
    EXPECT_DOUBLE_EQ(partner->x(), 505);
    partner->doHurt(foe, RoleConst::HIT, 10);
    EXPECT_TRUE(partner->pressAtkQueue.empty());
    EXPECT_EQ(partner->status, RoleConst::HURT);
    EXPECT_EQ(partner->actionStatus, RoleConst::ACTION_REPEL);
    partner->actionStatus = RoleConst::ACTION_GLIDE;
    partner->roleGlide();
    EXPECT_DOUBLE_EQ(partner->x(), 505);  // a glide moves only in ATTACK
}

TEST_F(StateMachineTest, KnockBacksPushAwayFromTheAttackerAndAreClamped) {
    struct Case {
        double targetX;
        bool lastSegment;
        double endX;
    };
    const double rightEdge = MapConst::MAP_W - 40;
    for (const Case& c : std::vector<Case>{{1000, false, 1075}, {1000, true, 1300}, {MapConst::MAP_W - 100.0, true, rightEdge}}) {
        auto attacker = comboHero(kPartner, "1110000021", c.targetX - 100);
        attacker->roleVO->setHpSteal(7);
        attacker->roleVO->setHp(500);
        attacker->roleVO->setMag(90);
        if (c.lastSegment) attacker->pressAtkQueue = {4};
        auto target = enemy(c.targetX);
        target->doHurt(attacker, RoleConst::HIT, -30);
        EXPECT_EQ(target->roleVO->getHp(), 970);
        EXPECT_TRUE(tinted(*target));
        EXPECT_EQ(attacker->roleVO->getHp(), 507);
        EXPECT_EQ(attacker->roleVO->getMag(), 92);
        // The driver steps it while the overlay lasts: the frames, then one call to end it.
        int calls = 0;
        while (target->actionStatus == RoleConst::ACTION_REPEL && calls < 20) {
            target->roleRepel();
            ++calls;
        }
        EXPECT_EQ(calls, c.lastSegment ? 11 : 6);
        EXPECT_DOUBLE_EQ(target->x(), c.endX) << c.targetX;
        EXPECT_EQ(target->actionStatus, 0);
        attacker->roleVO->setMag(100);
        target->status = RoleConst::NORMAL;
        target->doHurt(attacker, RoleConst::HIT, 0);  // a hit of 0 still pays the attacker
        EXPECT_EQ(attacker->roleVO->getMag(), 100);   // capped
        EXPECT_EQ(attacker->roleVO->getHp(), 514);
    }
}

TEST_F(StateMachineTest, AKillingHitTintsWithoutMovingThenFadesAndClears) {
    auto attacker = comboHero(kPartner, "1110000021", 900);
    auto target = enemy(1000);
    target->roleVO->setHp(10);
    // The damage comes as its size, whatever its sign; the least int too.
    target->doHurt(attacker, RoleConst::CRIT, std::numeric_limits<int>::min());
    EXPECT_EQ(target->roleVO->getHp(), 0);
    EXPECT_EQ(target->status, RoleConst::DIE);
    EXPECT_TRUE(tinted(*target));
    EXPECT_EQ(target->actionStatus, 0);
    EXPECT_FALSE(GameInfo::roleList->containsKey("3120000011"));
    runFor(700);
    EXPECT_EQ(shownFrame(*target), 12);  // the hurt row, held on its last frame
    EXPECT_DOUBLE_EQ(target->alpha(), 1);
    runFor(250);
    EXPECT_LT(target->alpha(), 1);
    EXPECT_NE(target->parent(), nullptr);
    runFor(260);
    EXPECT_DOUBLE_EQ(target->alpha(), 0.1);
    EXPECT_EQ(target->parent(), nullptr);
    EXPECT_FALSE(target->animating());
    EXPECT_EQ(target->avatar, nullptr);
}

TEST_F(StateMachineTest, AnEnemyWithAShortHurtRowIsHittableAtItsEndAndResumesTwice) {
    auto foe = enemy();
    foe->doHurt(nullptr, RoleConst::HIT, 10);
    runFor(299);
    EXPECT_EQ(foe->status, RoleConst::HURT);
    runFor(1);
    EXPECT_EQ(foe->status, RoleConst::NORMAL);  // the row of two frames has ended
    runFor(100);
    EXPECT_FALSE(tinted(*foe));
    runFor(399);
    EXPECT_EQ(foe->status, RoleConst::NORMAL);
    runFor(1);
    EXPECT_EQ(foe->status, RoleConst::MOVE);  // 800 ms after the hit
    foe->waitAction();
    runFor(499);
    EXPECT_EQ(foe->status, RoleConst::NORMAL);
    runFor(1);
    EXPECT_EQ(foe->status, RoleConst::MOVE);  // 1000 ms after the row's end
}

TEST_F(StateMachineTest, TheEndOfAHurtBelongsToTheHurtThatStartedIt) {
    // A later hurt keeps its own guard and tint.
    auto foe = enemy();
    foe->doHurt(nullptr, RoleConst::HIT, 10);
    runFor(350);
    foe->doHurt(nullptr, RoleConst::HIT, 10);
    runFor(100);
    EXPECT_EQ(foe->status, RoleConst::HURT);
    EXPECT_TRUE(tinted(*foe));
    runFor(350);
    EXPECT_FALSE(tinted(*foe));

    // Without a hurt row the stand row loops through the hurt.
    auto plain = placed("3120000033", kEnemy, RoleConst::NPC, 800, 500, test_actors::sheet(kSheet, {4, 10}));
    plain->doHurt(nullptr, RoleConst::HIT, 10);
    EXPECT_EQ(plain->currAction, RoleConst::NORMAL);
    EXPECT_EQ(plain->playType, PlayTypeConst::LOOP_YES);
    EXPECT_EQ(plain->status, RoleConst::HURT);

    // An attack started after a short hurt row is not cut off.
    auto other = enemy(1200, "3120000022");
    other->doHurt(nullptr, RoleConst::HIT, 10);
    runFor(350);
    other->doAttack();
    runFor(100);
    EXPECT_EQ(other->status, RoleConst::ATTACK);
}

TEST_F(StateMachineTest, ASprintCovers225PxInFifteenFramesAndAHitCutsItShort) {
    auto hero = comboHero(kMain, "1110000010");
    hero->direction(RoleConst::LEFT);
    JoyStickReport right;
    right.power = 1;
    right.direction = Point{1, 0};
    hero->doSprint(right);
    EXPECT_EQ(hero->status, RoleConst::SPRINT);
    EXPECT_EQ(hero->direction(), RoleConst::RIGHT);
    for (int f = 0; f < 15; ++f) hero->roleSprint();
    EXPECT_DOUBLE_EQ(hero->x(), 725);
    EXPECT_EQ(hero->status, RoleConst::SPRINT);
    hero->roleSprint();
    EXPECT_EQ(hero->status, RoleConst::NORMAL);
    EXPECT_EQ(hero->frameCount, 0);

    hero->doSprint(right);
    for (int f = 0; f < 5; ++f) hero->roleSprint();
    hero->doHurt(enemy(), RoleConst::HIT, 10);
    EXPECT_EQ(hero->status, RoleConst::HURT);
    EXPECT_DOUBLE_EQ(hero->x(), 800);

    // A report without a direction changes nothing.
    auto other = comboHero(kPartner, "1110000021");
    other->doSprint(JoyStickReport{});
    EXPECT_EQ(other->status, RoleConst::NORMAL);
}

TEST_F(StateMachineTest, ASkillWhoseRowTheSheetLacksFallsBackToTheAttackWithoutASound) {
    auto plain = placed("3120000011", kEnemy, RoleConst::NPC, 800, 500, test_actors::sheet(kSheet, {4, 10, 16, 23}));
    plain->doSkillAttack(SkillConst::SKILL_EX1, 3);
    EXPECT_EQ(plain->status, RoleConst::ATTACK);
    EXPECT_EQ(soundsNamed("skill1_3"), 0);

    auto caster = placed("3120000022", kEnemy, RoleConst::NPC, 800, 500,
                         test_actors::sheet(kSheet, {4, 10, 16, 23, 30, 0, 40}));
    caster->doSkillAttack(SkillConst::SKILL_EX1, 3);
    EXPECT_EQ(caster->status, RoleConst::SKILL_ATTACK_1);
    EXPECT_EQ(caster->frame, 24);
    EXPECT_EQ(soundsNamed("skill1_3"), 1);
    caster->doSkillAttack(SkillConst::SKILL_SPL, 4);  // busy: the sound still plays
    EXPECT_EQ(caster->status, RoleConst::SKILL_ATTACK_1);
    EXPECT_EQ(soundsNamed("skill1_4"), 1);
    runFor(800);
    EXPECT_EQ(caster->status, RoleConst::NORMAL);
}

TEST_F(StateMachineTest, OnlyTheMainHeroTurnsBetweenSegments) {
    auto hero = comboHero(kMain, "1110000010");
    auto partner = comboHero(kPartner, "1110000021");
    JoyStickReport left;
    left.power = 1;
    left.direction = Point{-1, 0};
    SkillControl::joyObj = left;
    for (auto& actor : {hero, partner}) {
        actor->pressAtkQueue = {1, 2, 3};
        actor->status = RoleConst::NORMAL;
        actor->doAttack();
    }
    runFor(900);  // segment 1 hands on to segment 2
    EXPECT_EQ(hero->direction(), RoleConst::LEFT);
    EXPECT_EQ(partner->direction(), RoleConst::RIGHT);

    JoyStickReport diagonal;
    diagonal.power = 1;
    diagonal.direction = Point{0.7071, -0.7071};
    SkillControl::joyObj = diagonal;
    runFor(600);
    EXPECT_EQ(hero->direction(), RoleConst::LEFT);

    // In auto-battle the main hero faces its target.
    auto foe = enemy(900);
    hero->isRobot = true;
    hero->targetRole = foe;
    hero->pressAtkQueue = {1, 2};
    hero->status = RoleConst::NORMAL;
    hero->doAttack();
    runFor(900);
    EXPECT_EQ(hero->direction(), RoleConst::RIGHT);
}

TEST_F(StateMachineTest, AResumeThatComesAfterTheDeathDoesNothing) {
    auto hiding = comboHero(kMain, "1110000010", 300);
    hiding->isHiding = true;
    auto foe = enemy();
    foe->targetRole = hiding;
    foe->doHurt(nullptr, RoleConst::HIT, 10);
    runFor(500);  // the row's end has scheduled the 1000 ms resume
    foe->doHurt(nullptr, RoleConst::HIT, 5000);
    ASSERT_EQ(foe->status, RoleConst::DIE);
    runFor(900);
    EXPECT_EQ(foe->status, RoleConst::DIE);
    EXPECT_EQ(foe->targetRole.lock(), hiding);  // no new target was picked for the dead
}

TEST_F(StateMachineTest, AtOneMillisecondTheRowsEndComesBeforeTheHurtsEndAndResumesWaitForStart) {
    // A hurt row of three frames ends on the 400th ms too; its end runs first, in HURT, so
    // the enemy's 1000 ms resume is scheduled.
    auto foe = placed("3120000011", kEnemy, RoleConst::NPC, 1000, 500, test_actors::sheet(kSheet, {4, 10, 13}));
    foe->doHurt(nullptr, RoleConst::HIT, 10);
    runFor(800);
    EXPECT_EQ(foe->status, RoleConst::MOVE);  // the robot's resume 400 ms after the hurt's end
    foe->waitAction();
    runFor(600);
    EXPECT_EQ(foe->status, RoleConst::MOVE);  // 1000 ms after the row's end

    // Outside START neither resume moves it.
    auto paused = enemy(1200, "3120000022");
    paused->doHurt(nullptr, RoleConst::HIT, 10);
    FightInfo::gameStatus = GameConst::PAUSE;
    runFor(300);  // the row stands still in PAUSE; the hurt's end still comes at 400
    FightInfo::gameStatus = GameConst::END;
    runFor(3000);
    EXPECT_NE(paused->status, RoleConst::MOVE);
}

TEST_F(StateMachineTest, TheChaseLinesUpVerticallyWhenCloseAndATimidEnemyBacksAway) {
    struct Case {
        double targetX, targetY;
        int behavior;
        double endX, endY;
        int facing;
    };
    // From (1000, 500) at speed 5, facing LEFT. A timid enemy faces the target it backs away from.
    for (const Case& c : std::vector<Case>{{1150, 600, RoleConst::BEHAVIOR_NORMAL, 1000, 505, RoleConst::LEFT},
                                           {1150, 540, RoleConst::BEHAVIOR_NORMAL, 1004, 501, RoleConst::RIGHT},
                                           {1300, 600, RoleConst::BEHAVIOR_NORMAL, 1004, 501, RoleConst::RIGHT},
                                           {1150, 600, RoleConst::BEHAVIOR_TIMID, 996, 502, RoleConst::RIGHT}}) {
        auto target = comboHero(kPartner, "1110000021", c.targetX);
        target->setY(c.targetY);
        auto foe = enemy(1000);
        foe->behavior = c.behavior;
        foe->doMove();
        foe->moveToCharacter(target, SceneUtil::getDist(foe->position(), target->position()));
        EXPECT_DOUBLE_EQ(foe->x(), c.endX) << c.targetX << " " << c.targetY << " " << c.behavior;
        EXPECT_DOUBLE_EQ(foe->y(), c.endY) << c.targetX << " " << c.targetY << " " << c.behavior;
        EXPECT_EQ(foe->direction(), c.facing) << c.targetX << " " << c.targetY << " " << c.behavior;
    }
    auto target = comboHero(kPartner, "1110000021", 1100);
    auto standing = enemy(1000);
    standing->moveToCharacter(target, 100);  // only in MOVE
    target->status = RoleConst::DIE;
    standing->doMove();
    standing->moveToCharacter(target, 100);  // never toward the dead
    EXPECT_DOUBLE_EQ(standing->x(), 1000);
}

TEST_F(StateMachineTest, MoveActionWaitsOutPauseAndGetReadyAndDropsAHidingTarget) {
    auto target = comboHero(kPartner, "1110000021", 1100);
    auto foe = enemy(1000);
    foe->targetRole = target;
    for (int status : {GameConst::PAUSE, GameConst::REDEY}) {
        FightInfo::gameStatus = status;
        foe->moveAction();
        EXPECT_EQ(foe->status, RoleConst::NORMAL);
    }
    FightInfo::gameStatus = GameConst::END;
    foe->moveAction();
    EXPECT_EQ(foe->status, RoleConst::MOVE);
    EXPECT_EQ(foe->targetRole.lock(), target);
    target->isHiding = true;
    foe->moveAction();
    EXPECT_EQ(foe->targetRole.lock(), nullptr);  // no other opponent to be found
}

TEST_F(StateMachineTest, AJumpRisesTwelvePixelsAFrameAndComesBackDown) {
    auto hero = comboHero(kMain, "1110000010");
    hero->doJump();
    EXPECT_EQ(hero->actionStatus, RoleConst::ACTION_JUMP);
    EXPECT_DOUBLE_EQ(hero->animaContainer->y(), -12);
    int frames = 1;
    double top = 0;
    while (hero->actionStatus == RoleConst::ACTION_JUMP && frames < 100) {
        hero->roleJump();
        top = std::min(top, hero->animaContainer->y());
        EXPECT_DOUBLE_EQ(hero->effectContainer->y(), hero->animaContainer->y());
        ++frames;
    }
    EXPECT_DOUBLE_EQ(top, -240);
    EXPECT_DOUBLE_EQ(hero->animaContainer->y(), 0);
    EXPECT_EQ(frames, 41);
    hero->actionStatus = RoleConst::ACTION_GLIDE;
    hero->doJump();  // only without another overlay
    EXPECT_EQ(hero->actionStatus, RoleConst::ACTION_GLIDE);
}

}  // namespace
