/*
 * Checks the arithmetic of growth and combat against worked values: experience thresholds, enemy
 * hp, damage in both directions, the stage score and the cut from real to int. Tables pair inputs
 * with results where a rule has several cases. Difficulty and stored skill levels are not
 * arguments: the calculations read them from GameInfo and the user profile, so a test sets them
 * before the call.
 */
#include "RecordsFixture.h"

#include "engine/conf/RoleConst.h"
#include "game/control/HeroControl.h"
#include "game/control/ValueCalcControl.h"

#include <cmath>
#include <limits>

namespace {

using FormulasTest = RecordsFixture;

TEST_F(FormulasTest, ExperienceThresholdsAndTheirClamp) {
    // The rows follow 15 × (lv³ + 5 × lv) − 50: level 2 gives 15 × 18 − 50 = 220. Level 523 gives
    // 2145874180, which still fits an int; 524 would pass 2147483647 and is clamped.
    const struct { int lv; int exp; } cases[] = {
        {1, 40}, {2, 220}, {3, 580}, {0, -50}, {523, 15 * (523 * 523 * 523 + 5 * 523) - 50},
        {524, std::numeric_limits<int>::max()}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueCalcControl::getNextLvExp(c.lv), c.exp) << c.lv;
}

TEST_F(FormulasTest, EnemyHp) {
    RoleVO boss;
    boss.setHp(90);
    RoleVO normal;
    normal.setHp(83);
    const struct { int difficulty; int kind; const RoleVO* unit; int level; int hp; } cases[] = {
        {1, RoleConst::UNIT_BOSS, &boss, 1, 800},     {2, RoleConst::UNIT_BOSS, &boss, 1, 3200},
        {1, RoleConst::UNIT_BOSS, &boss, 2, 720},     {2, RoleConst::UNIT_BOSS, &boss, 2, 2880},
        {1, RoleConst::UNIT_NORMAL, &normal, 1, 483}, {2, RoleConst::UNIT_NORMAL, &normal, 1, 1932},
    };
    for (const auto& c : cases) {
        // Difficulty 2 gives four times the hp of difficulty 1 in each pair: 800 and 3200, 720 and
        // 2880, 483 and 1932.
        GameInfo::gameDifficulty = c.difficulty;
        EXPECT_EQ(ValueCalcControl::getNpcHpValue(c.kind, *c.unit, c.level), c.hp);
    }
    boss.setHp(std::numeric_limits<int>::max());
    EXPECT_EQ(ValueCalcControl::getNpcHpValue(RoleConst::UNIT_BOSS, boss, 50), std::numeric_limits<int>::max());
}

TEST_F(FormulasTest, PartyDamageUsesTheStoredSkillLevel) {
    RoleVO hero;
    hero.setRoleId(11000030);
    hero.setLv(3);
    hero.setAtk(150);
    RoleVO target;
    target.setDef(100);
    SkillVO skill;
    skill.setId(41000000);
    skill.setHitCast(20);
    // 30 + 150 − 100 + 20 / 5 × 1 = 84, with the skill at level 1 because no level was stored for
    // it.
    EXPECT_EQ(ValueCalcControl::getAtkHurtHpValue(RoleConst::PLAYER, target, hero, 9, skill, 0), 84);
    // Reading the level stored 1 under the joined key.
    EXPECT_EQ(UserInfo::userVO->getSkillLevelSet().getValue("1100003041000000"), 1);
    // Divide, then multiply: 41 / 5 × 15 = 123 exactly, cut to 122 by the real arithmetic.
    HeroControl::setHeroSkillLv("1100003041000000", 15);
    skill.setHitCast(41);
    // With defence 180 the other terms cancel, 30 + 150 − 180 = 0, so the result is the skill's
    // share alone.
    target.setDef(180);
    EXPECT_EQ(ValueCalcControl::getAtkHurtHpValue(RoleConst::PLAYER, target, hero, 9, skill, 0), 30 + 150 - 180 + 122);
}

TEST_F(FormulasTest, EnemyDamageNeverBelowZeroAndFiveTimesTheAttackWhenHard) {
    RoleVO enemy;
    enemy.setAtk(100);
    RoleVO hero;
    hero.setDef(300);
    SkillVO skill;
    skill.setHitCast(10);
    EXPECT_EQ(ValueCalcControl::getAtkHurtHpValue(RoleConst::NPC, hero, enemy, 2, skill, RoleConst::UNIT_NORMAL), 0);
    GameInfo::gameDifficulty = 2;
    EXPECT_EQ(ValueCalcControl::getAtkHurtHpValue(RoleConst::NPC, hero, enemy, 2, skill, RoleConst::UNIT_NORMAL), 250);
    // Back to 1 so that the boss's attack counts once: the sum is 410, where five times the attack
    // would give 810.
    GameInfo::gameDifficulty = 1;
    EXPECT_EQ(ValueCalcControl::getAtkHurtHpValue(RoleConst::NPC, hero, enemy, 10, skill, RoleConst::UNIT_BOSS),
              600 + 100 - 300 + 10);
}

TEST_F(FormulasTest, Score) {
    const struct { int kills; int hp; int ms; int score; } cases[] = {
        {10, 85, 90000, 2016}, {0, 100, 60000, 2000},
        {5, 50, 0, 0},  // the time term is infinite: the cut gives 0, not a division fault
    };
    for (const auto& c : cases) EXPECT_EQ(ValueCalcControl::getGameScore(c.kills, c.hp, c.ms), c.score) << c.ms;
}

TEST_F(FormulasTest, RealsCutTowardZeroWithNaNAndInfinitiesAtZero) {
    // Infinities give 0 while finite values out of range go to the nearer int limit, so non-finite
    // values have to be sorted out before the clamp.
    const struct { double value; int cut; } cases[] = {
        {1.9, 1}, {-1.9, -1}, {NAN, 0}, {INFINITY, 0}, {-INFINITY, 0}, {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueCalcControl::cutToInt(c.value), c.cut) << c.value;
}

}  // namespace
