// Temporary stand-ins for the skills change: the heroes' and enemies' AI decides nothing
// yet.

#include "game/model/role/Hero.h"
#include "game/model/role/Npc.h"

void Hero::doRobotAI() {}

void Npc::doNpcAI() {}
