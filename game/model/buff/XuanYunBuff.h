#pragma once
// Stun for 3 s: no attack, no skills, no steps.

#include "game/model/buff/SimpleBuff.h"

class XuanYunBuff : public SimpleBuff {
public:
    XuanYunBuff() : SimpleBuff(3000, ATTACK | SKILL | MOVE, 0) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("XuanYunBuff"); }
};
