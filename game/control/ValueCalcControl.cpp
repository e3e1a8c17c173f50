/*
 * Works out level-up experience, enemy HP, hit damage and stage score from the arguments, the
 * global game difficulty and, for player hits, the hero's stored skill level. Integer formulas are
 * summed in 64 bits and pass through clampToInt at the end. Formulas with a fraction go through
 * cutToInt, so a result outside the int range sticks at the limit instead of wrapping.
 */
#include "game/control/ValueCalcControl.h"

#include "engine/conf/RoleConst.h"
#include "engine/object/skill/SkillVO.h"
#include "game/control/HeroControl.h"
#include "game/model/GameInfo.h"
#include "game/model/record/RoleVO.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();

int clampToInt(std::int64_t value) {
    return static_cast<int>(value > kIntMax ? kIntMax : value < kIntMin ? kIntMin : value);
}

}  // namespace

// The range is tested while the value is still a double, because casting an out-of-range double to
// int is undefined behaviour. 2.9 gives 2 and -2.9 gives -2.
int ValueCalcControl::cutToInt(double value) {
    if (!std::isfinite(value)) return 0;
    const double cut = std::trunc(value);
    if (cut >= static_cast<double>(kIntMax)) return static_cast<int>(kIntMax);
    if (cut <= static_cast<double>(kIntMin)) return static_cast<int>(kIntMin);
    return static_cast<int>(cut);
}

// Level 1 gives 15 × (1 + 5) − 50 = 40 and level 2 gives 15 × (8 + 10) − 50 = 220.
int ValueCalcControl::getNextLvExp(int lv) {
    // Beyond ±2^21 the cube leaves 64 bits too; the result is long past the int range there.
    constexpr std::int64_t kCubeSafe = 2'000'000;
    const std::int64_t l = lv;
    if (l > kCubeSafe) return static_cast<int>(kIntMax);
    if (l < -kCubeSafe) return static_cast<int>(kIntMin);
    return clampToInt(15 * (l * l * l + 5 * l) - 50);
}

int ValueCalcControl::getNpcHpValue(int unitType, const RoleVO& role, int troopLevel) {
    std::int64_t hp = 0;
    if (unitType == RoleConst::UNIT_BOSS) {
        // At troop level 1 a boss has 800 HP whatever its role says; at level 2 a role HP of 500
        // gives 500 × 4 × 2 = 4000.
        hp = troopLevel == 1 ? 800 : static_cast<std::int64_t>(role.getHp()) * 4 * troopLevel;
    } else {
        hp = static_cast<std::int64_t>(role.getHp()) + static_cast<std::int64_t>(troopLevel) * 300 + 100;
    }
    // Applied after either formula, so the fixed 800 becomes 3200 too.
    if (GameInfo::gameDifficulty == 2) hp *= 4;
    return clampToInt(hp);
}

int ValueCalcControl::getAtkHurtHpValue(int side, const RoleVO& target, const RoleVO& attacker, int troopLevel,
                                        const SkillVO& skill, int attackerUnitType) {
    std::int64_t damage = 0;
    if (side == RoleConst::PLAYER) {
        const std::string key = std::to_string(attacker.getRoleId()) + std::to_string(skill.getId());
        const int skillLv = HeroControl::getHeroSkillLv(key);
        // Divide first, then multiply: the order decides the cut (41 / 5 × 15 is 122).
        const int share = cutToInt(skill.getHitCast() / 5.0 * skillLv);
        damage = static_cast<std::int64_t>(attacker.getLv()) * 10 + attacker.getAtk() - target.getDef() + share;
    } else {
        std::int64_t attack = attacker.getAtk();
        // Difficulty 2 multiplies the attack value alone; the level and skill parts stay as they
        // are.
        if (GameInfo::gameDifficulty == 2) attack *= 5;
        const std::int64_t perLevel = attackerUnitType == RoleConst::UNIT_BOSS ? 60 : 20;
        // A non-boss at troop level 3 with attack 50, against defence 30 and a hit cast of 10,
        // deals 3 × 20 + 50 − 30 + 10 = 90.
        damage = static_cast<std::int64_t>(troopLevel) * perLevel + attack - target.getDef() + skill.getHitCast();
    }
    return damage < 0 ? 0 : clampToInt(damage);
}

int ValueCalcControl::getGameScore(int kills, int hpPercent, int timeMs) {
    // A time of 0 makes the last term below infinite, which cutToInt turns into 0 for the whole
    // score. Ten kills, 50 percent HP and 120000 ms give 500 + 500 + 1000 / 2 = 1500.
    const double minutes = static_cast<double>(timeMs) / 1000.0 / 60.0;
    const double score = kills * 50.0 + hpPercent / 100.0 * 1000.0 + 1000.0 / minutes;
    return cutToInt(score);
}
