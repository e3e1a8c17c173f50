#pragma once
// Paralysis for 3 s: steps of 60 % of the bearer's speed, cut (5 becomes 3, 1 becomes 0).
// The end gives back exactly what the start took from that bearer, so a boss placed one
// point faster than its unit comes out as fast as it went in.

#include "game/model/buff/Buff.h"
#include "game/model/buff/PerActor.h"
#include "game/model/role/Character.h"

class MaBiBuff : public Buff {
public:
    MaBiBuff() {
        buffTime = 3000;
        initBuffInfo();
    }
    void startBuff(const std::shared_ptr<Character>& role) override {
        addBuffMc(buffResId, role);
        if (role) {
            const int slowed = percentOf(role->speed, 60);
            speedTaken_.push(role, role->speed - slowed);
            role->speed = slowed;
        }
        buffHandle(role);
    }
    void endBuff(const std::shared_ptr<Character>& role) override {
        removeRoleBuff(role);
        if (auto taken = speedTaken_.take(role)) role->speed += *taken;
    }

private:
    void initBuffInfo() { readBuffTexts("MaBiBuff"); }

    PerActor<Character, int> speedTaken_;
};
