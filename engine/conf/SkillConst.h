#pragma once
// Skill slots (also the kinds of the battle's skill buttons), effect phases, effect-group
// kinds and the range unit.

class SkillConst {
public:
    // Skill slot (unit data SkillNor, SkillEx1, SkillEx2, SkillSpl), and the sprint.
    static constexpr int SKILL_ATTACK = 0;
    static constexpr int SKILL_EX1 = 1;
    static constexpr int SKILL_EX2 = 2;
    static constexpr int SKILL_SPL = 3;
    static constexpr int SKILL_SPRINT = 4;

    // Effect phase (effect data `statu`).
    static constexpr int START = 0;  // on the caster
    static constexpr int FLY = 1;    // flying
    static constexpr int HIT = 2;    // on each target hit

    // Effect-group kind.
    static constexpr int ONLY_HIT = 1;      // melee
    static constexpr int FLY_HIT = 2;       // projectile
    static constexpr int REMOTE_HIT = 3;    // remote
    static constexpr int BIGRANGE_HIT = 4;  // area

    // Pixels per unit of a skill's range (skill data `Dist`).
    static constexpr int DIST_VECTOR = 50;
};
