#include "game/control/SkillControl.h"

#include "engine/conf/SkillConst.h"
#include "game/model/record/RoleVO.h"

int SkillControl::getSkillId(const RoleVO* role, int slot) {
    if (!role) return 0;
    switch (slot) {
        case SkillConst::SKILL_ATTACK: return role->getSkillNor();
        case SkillConst::SKILL_EX1: return role->getSkillEx1();
        case SkillConst::SKILL_EX2: return role->getSkillEx2();
        case SkillConst::SKILL_SPL: return role->getSkillSpl();
        default: return 0;
    }
}

int SkillControl::getSkillType(const RoleVO* role, int skillId) {
    if (!role) return 0;
    for (int slot = SkillConst::SKILL_ATTACK; slot <= SkillConst::SKILL_SPL; ++slot)
        if (getSkillId(role, slot) == skillId) return slot;
    return 0;
}
