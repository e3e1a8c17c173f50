#pragma once
// Frozen for 3 s: no attack, no skills, no steps, and 20 damage a second.

#include "game/model/buff/SimpleBuff.h"

class BinDongBuff : public SimpleBuff {
public:
    BinDongBuff() : SimpleBuff(3000, ATTACK | SKILL | MOVE, 20) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("BinDongBuff"); }
};
