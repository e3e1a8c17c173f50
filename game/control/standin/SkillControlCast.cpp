// Temporary stand-in for the skills change: a cast is noted and nothing is cast.

#include "game/control/SkillControl.h"
#include "game/control/standin/SkillCasts.h"
#include "game/model/role/Character.h"

void SkillControl::onSkill(const std::shared_ptr<Character>& role, int slot) {
    if (!role) return;
    SkillCasts::asked.emplace_back(role->objKey, slot);
    if (SkillCasts::onCast) SkillCasts::onCast();
}
