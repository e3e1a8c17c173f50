#pragma once
// Skill lookups of a unit record by slot (SkillConst::SKILL_ATTACK to SKILL_SPL).

class RoleVO;

class SkillControl {
public:
    // The unit's skill id in that slot; 0 for another slot or no record.
    static int getSkillId(const RoleVO* role, int slot);
    // The first slot, in slot order, that holds the skill; 0 when none does or no record.
    static int getSkillType(const RoleVO* role, int skillId);
};
