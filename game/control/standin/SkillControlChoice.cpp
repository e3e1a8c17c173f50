// Temporary stand-in for the skills change: a robot chooses no skill yet.

#include "game/control/SkillControl.h"

void SkillControl::setCharacterCurrSkill(const std::shared_ptr<Character>&) {}
