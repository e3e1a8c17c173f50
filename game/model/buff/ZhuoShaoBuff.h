/*
 * Works out the damage once, from the bearer's maximum HP at the start, and hands it to the
 * over-time effect that runs beside the countdown.
 */
#pragma once
// Burn for 10 s: 1 % of the bearer's maximum HP a second.

#include "engine/conf/RoleConst.h"
#include "game/model/buff/Buff.h"
#include "game/model/role/Character.h"

class ZhuoShaoBuff : public Buff {
public:
    ZhuoShaoBuff() {
        buffTime = 10000;
        initBuffInfo();
    }
    void startBuff(const std::shared_ptr<Character>& role) override {
        addBuffMc(buffResId, role);
        // The share is cut toward zero: 1250 HP gives 12 a second, and less than 100 HP gives 0.
        if (role && role->roleVO) startOverTime(role, RoleConst::BUFF_HIT, percentOf(role->roleVO->getMaxHp(), 1));
        buffHandle(role);
    }
    void endBuff(const std::shared_ptr<Character>& role) override { removeRoleBuff(role); }

private:
    void initBuffInfo() { readBuffTexts("ZhuoShaoBuff"); }
};
