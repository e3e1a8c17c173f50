#pragma once
// Fear for 3 s: no attack and no skills.

#include "game/model/buff/SimpleBuff.h"

class KongJuBuff : public SimpleBuff {
public:
    KongJuBuff() : SimpleBuff(3000, ATTACK | SKILL, 0) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("KongJuBuff"); }
};
