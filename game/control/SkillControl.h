#pragma once
// Skill lookups of a unit record by slot (SkillConst::SKILL_ATTACK to SKILL_SPL), the
// latest joystick report, and the AI's choice of its next skill.

#include "engine/ui/JoyStickReport.h"

#include <memory>
#include <optional>

class Character;
class RoleVO;

class SkillControl {
public:
    // The unit's skill id in that slot; 0 for another slot or no record.
    static int getSkillId(const RoleVO* role, int slot);
    // The first slot, in slot order, that holds the skill; 0 when none does or no record.
    static int getSkillType(const RoleVO* role, int skillId);

    // The slot and effect group a robot uses next.
    static void setCharacterCurrSkill(const std::shared_ptr<Character>& role);
    // Casts the role's skill of that slot when its cooldown and MP allow.
    static void onSkill(const std::shared_ptr<Character>& role, int slot);

    // The latest joystick report, or none: the main hero's combo turns by it between
    // segments and its sprint takes its direction.
    inline static std::optional<JoyStickReport> joyObj;
};
