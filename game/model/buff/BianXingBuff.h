#pragma once
// A toad for 5 s: no attack, no skills, and the avatar hidden so that the buff's own aura
// stands in the bearer's place (a morphed fighter cannot sprint). The end gives the
// abilities and the shape back before the removal chooses the next aura.

#include "engine/conf/FightConst.h"
#include "game/model/buff/Buff.h"

class BianXingBuff : public Buff {
public:
    BianXingBuff() {
        buffTime = 5000;
        initBuffInfo();
    }
    void startBuff(const std::shared_ptr<Character>& role) override {
        addBuffMc(buffResId, role);
        setAbilities(FightConst::NO, role, ATTACK | SKILL);
        isMorph(FightConst::YES, role);
        buffHandle(role);
    }
    void endBuff(const std::shared_ptr<Character>& role) override {
        setAbilities(FightConst::YES, role, ATTACK | SKILL);
        isMorph(FightConst::NO, role);
        removeRoleBuff(role);
    }

private:
    void initBuffInfo() { readBuffTexts("BianXingBuff"); }
};
