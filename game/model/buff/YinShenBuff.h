#pragma once
// Stealth for 10 s: the bearer shows at 0.3 opacity and no one can choose it as a target.
// It has no picture record, so it never enters the buff set and can start again while it
// runs; each start has its own countdown, and the first to end shows the bearer again.

#include "engine/conf/FightConst.h"
#include "game/model/buff/Buff.h"

class YinShenBuff : public Buff {
public:
    YinShenBuff() {
        buffTime = 10000;
        initBuffInfo();
    }
    void startBuff(const std::shared_ptr<Character>& role) override {
        addBuffMc(buffResId, role);
        isHiding(FightConst::YES, role);
        buffHandle(role);
    }
    void endBuff(const std::shared_ptr<Character>& role) override {
        removeRoleBuff(role);
        isHiding(FightConst::NO, role);
    }

private:
    void initBuffInfo() { readBuffTexts("YinShenBuff"); }
};
