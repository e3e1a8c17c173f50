#pragma once
// The shape of the stat kinds: the start adds shares of the bearer's attack and defence as
// they are then (cut toward zero); the end takes back exactly what was added to it.

#include "engine/conf/FightConst.h"
#include "game/model/buff/Buff.h"
#include "game/model/role/Character.h"

class StatBuff : public Buff {
public:
    void startBuff(const std::shared_ptr<Character>& role) override {
        addBuffMc(buffResId, role);
        if (role && role->roleVO)
            isPlusAttu(FightConst::YES, role, percentOf(role->roleVO->getAtk(), atkPercent_),
                       percentOf(role->roleVO->getDef(), defPercent_));
        buffHandle(role);
    }
    void endBuff(const std::shared_ptr<Character>& role) override {
        removeRoleBuff(role);
        isPlusAttu(FightConst::NO, role, 0, 0);
    }

protected:
    // Shares in percent; a negative one lowers the stat.
    StatBuff(int time, int atkPercent, int defPercent) : atkPercent_(atkPercent), defPercent_(defPercent) {
        buffTime = time;
    }

private:
    int atkPercent_;
    int defPercent_;
};
