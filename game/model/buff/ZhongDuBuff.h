#pragma once
// Poison for 10 s: 40 damage a second.

#include "game/model/buff/SimpleBuff.h"

class ZhongDuBuff : public SimpleBuff {
public:
    ZhongDuBuff() : SimpleBuff(10000, 0, 40) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("ZhongDuBuff"); }
};
