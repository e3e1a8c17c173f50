#pragma once
// The shape most kinds share: the start takes abilities away and may deal damage every
// second; the end gives the abilities back.

#include "engine/conf/FightConst.h"
#include "engine/conf/RoleConst.h"
#include "game/model/buff/Buff.h"

class SimpleBuff : public Buff {
public:
    void startBuff(const std::shared_ptr<Character>& role) override {
        addBuffMc(buffResId, role);
        setAbilities(FightConst::NO, role, abilities_);
        if (damage_) startOverTime(role, RoleConst::BUFF_HIT, damage_);
        buffHandle(role);
    }
    void endBuff(const std::shared_ptr<Character>& role) override {
        removeRoleBuff(role);
        setAbilities(FightConst::YES, role, abilities_);
    }

protected:
    // abilities: ATTACK, SKILL and MOVE joined; damage: per second, 0 for none.
    SimpleBuff(int time, int abilities, int damage) : abilities_(abilities), damage_(damage) { buffTime = time; }

private:
    int abilities_;
    int damage_;
};
