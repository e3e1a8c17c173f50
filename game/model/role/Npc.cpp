/*
 * Turns a spawn record into a standing enemy: create makes the object, and init fills in its stats
 * before showing and starting it.
 */
#include "game/model/role/Npc.h"

#include "game/model/GameInfo.h"
#include "game/model/record/TroopVO.h"

std::shared_ptr<Npc> Npc::create(const std::shared_ptr<RoleLoadVO>& roleLoad, const ResImgVO& sheet, int direction,
                                 int side) {
    auto npc = std::make_shared<Npc>();
    npc->init(roleLoad, sheet, direction, side);
    return npc;
}

void Npc::init(const std::shared_ptr<RoleLoadVO>& spawn, const ResImgVO& sheet, int facing, int side) {
    prepare(spawn, sheet, facing);
    // Needs prepare first, since roleVO is used unchecked; without a troop the level is 0.
    roleVO->setLv(GameInfo::currTroopVO ? GameInfo::currTroopVO->getLevel() : 0);
    takeSpawnPools();
    type = side;
    setRoleInfo();
    doNormal();
    isRobot = true;
}
