#pragma once
// Invincibility for 3 s: every hit misses (damage over time still lands). The paid
// revival gives it.

#include "engine/conf/FightConst.h"
#include "game/model/buff/Buff.h"

class WuDiBuff : public Buff {
public:
    WuDiBuff() {
        buffTime = 3000;
        initBuffInfo();
    }
    void startBuff(const std::shared_ptr<Character>& role) override {
        addBuffMc(buffResId, role);
        isImmunity(FightConst::YES, role);
        buffHandle(role);
    }
    void endBuff(const std::shared_ptr<Character>& role) override {
        removeRoleBuff(role);
        isImmunity(FightConst::NO, role);
    }

private:
    void initBuffInfo() { readBuffTexts("WuDiBuff"); }
};
