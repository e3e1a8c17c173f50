// Temporary stand-ins for the combat rules of RoleControl that the field change builds:
// no opponent is ever found, no robot approaches or casts, and no hit check hits.

#include "game/control/RoleControl.h"

std::shared_ptr<Character> RoleControl::getNearCharacter(const std::shared_ptr<Character>&, int, int) { return nullptr; }

void RoleControl::checkAttackDist(const std::shared_ptr<Character>&) {}

void RoleControl::doTargetIsHit(const std::shared_ptr<Character>&, const std::shared_ptr<EffectGroup>&,
                                const std::shared_ptr<qv::DisplayObject>&,
                                std::function<void(const std::shared_ptr<qv::DisplayObject>&)>) {}
