#pragma once
// Temporary stand-in for the hero screen's skill panel, which the menus change replaces:
// the unit it shows, and the slot it was last asked to show.

#include "game/model/record/RoleVO.h"

#include <memory>

class SkillInfoBox {
public:
    std::shared_ptr<RoleVO> roleVO;
    void setSkillInfo(int slot) { shownSlot = slot; }
    int shownSlot = -1;
};
