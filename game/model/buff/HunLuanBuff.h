#pragma once
// Confusion for 5 s: no attack, and 30 damage a second.

#include "game/model/buff/SimpleBuff.h"

class HunLuanBuff : public SimpleBuff {
public:
    HunLuanBuff() : SimpleBuff(5000, ATTACK, 30) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("HunLuanBuff"); }
};
