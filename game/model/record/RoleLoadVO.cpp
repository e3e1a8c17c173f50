/*
 * Builds a shared spawn record from its separate values, one setter per field.
 */
#include "game/model/record/RoleLoadVO.h"

// Twelve of the arguments are plain ints, so two swapped ones still compile; callers must keep
// this exact order.
std::shared_ptr<RoleLoadVO> RoleLoadVO::createRoleLoadVO(int index, int roleId, std::string name, int icon,
                                                         int resource, int lv, int hp, int mp, int skillID, int locX,
                                                         int locY, int speed, int type) {
    auto vo = std::make_shared<RoleLoadVO>();
    vo->setIndex(index);
    vo->setRoleId(roleId);
    vo->setName(std::move(name));
    vo->setIcon(icon);
    vo->setResource(resource);
    vo->setLv(lv);
    vo->setHp(hp);
    vo->setMp(mp);
    vo->setSkillID(skillID);
    vo->setLocX(locX);
    vo->setLocY(locY);
    vo->setSpeed(speed);
    vo->setType(type);
    return vo;
}
