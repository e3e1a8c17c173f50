#pragma once
// The game's computed numbers: the experience that completes a level, an enemy's HP, the
// damage of one hit and the score of a won stage. Every result is a 32-bit int; sums are
// made in 64 bits and clamped, and reals are cut by cutToInt.

class RoleVO;
class SkillVO;

class ValueCalcControl {
public:
    // 15 × (lv³ + 5 × lv) − 50, clamped to the int range (it passes it near level 524).
    static int getNextLvExp(int lv);
    // An enemy's starting and maximum HP; unitType is RoleConst::UNIT_NORMAL or UNIT_BOSS.
    static int getNpcHpValue(int unitType, const RoleVO& role, int troopLevel);
    // The damage of one hit, never below 0; side is RoleConst::PLAYER or NPC.
    static int getAtkHurtHpValue(int side, const RoleVO& target, const RoleVO& attacker, int troopLevel,
                                 const SkillVO& skill, int attackerUnitType);
    // kills × 50 + hpPercent / 100 × 1000 + 1000 / battle minutes; a time of 0 scores 0.
    static int getGameScore(int kills, int hpPercent, int timeMs);

    // A real cut toward zero to an int: NaN and infinities give 0, the rest is clamped.
    static int cutToInt(double value);
};
