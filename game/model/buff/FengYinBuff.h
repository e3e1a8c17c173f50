#pragma once
// A seal for 4 s: no attack and no skills.

#include "game/model/buff/SimpleBuff.h"

class FengYinBuff : public SimpleBuff {
public:
    FengYinBuff() : SimpleBuff(4000, ATTACK | SKILL, 0) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("FengYinBuff"); }
};
