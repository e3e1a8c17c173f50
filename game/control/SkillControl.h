#pragma once
// Skill casting: a request to use one of a role's five slots (SkillConst::SKILL_ATTACK to
// SKILL_SPRINT) becomes a cast when the battle runs, the role is free, the skill has
// cooled down and the role has the MP. Also the sprint, a robot's choice of its next slot,
// and the slot lookups. Static operations; the one state is the latest joystick report.

#include "engine/ui/JoyStickReport.h"
#include "engine/utils/HashMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Character;
class EffectGroup;
class RoleVO;
class SkillVO;

class SkillControl {
public:
    static constexpr int SPRINT_MP = 50;        // cost of a sprint
    static constexpr int SPRINT_CD = 1;         // seconds between sprints
    static constexpr int AI_MP_FLOOR = 50;      // below it a robot only attacks
    static constexpr int TELEPORT_BEHIND = 5;   // px behind the opponent a teleport lands
    static constexpr int RANGE_CIRCLE_MS = 1000;

    // A cast request of the battle buttons or a robot in reach.
    static void onSkill(const std::shared_ptr<Character>& role, int slot);
    // Moves a teleporting caster behind its nearest opponent, or shows an area skill's reach.
    static void skillAttackAI(const std::shared_ptr<Character>& role, const SkillVO& skill, const EffectGroup& group);
    // A sprint along the report: 50 MP, once a second, from standing or moving, not morphed.
    static void doCharacterSprint(const std::shared_ptr<Character>& role, int slot,
                                  const std::optional<JoyStickReport>& moveObj);
    // The slot and effect group a robot uses next.
    static void setCharacterCurrSkill(const std::shared_ptr<Character>& role);

    // The hero level that unlocks a slot; 0 for another value.
    static int getSkillUnlockLv(int slot);
    // The unit's skill id in that slot; 0 for another slot or no record.
    static int getSkillId(const RoleVO* role, int slot);
    // The first slot, in slot order, that holds the skill; 0 when none does or no record.
    static int getSkillType(const RoleVO* role, int skillId);
    // The skill of the unit's slot, by the unit's template (not a live copy); none when
    // the unit, the slot's id or the skill is missing.
    static std::shared_ptr<SkillVO> getSkillVO(int unitId, int slot);
    // The effect group of the slot's skill, or none.
    static std::shared_ptr<EffectGroup> getSkillEffect(const RoleVO* role, int slot);
    // The text naming the kind of the slot's group; none without a group or for another kind.
    static std::optional<std::string> getEffectTypeName(const RoleVO* role, int slot);
    // Whether the skill (or the sprint, key 4) is ready: a key never used is, otherwise the
    // seconds since its last use, as a fraction, reach the cooldown.
    static bool checkIsCdTime(const HashMap<std::int64_t>& book, int key, int cd);

    // The latest joystick report, or none: the main hero's combo turns by it between
    // segments and its sprint takes its direction.
    inline static std::optional<JoyStickReport> joyObj;
};
