#pragma once
// Rend for 3 s: 100 damage a second.

#include "game/model/buff/SimpleBuff.h"

class NiLinBuff : public SimpleBuff {
public:
    NiLinBuff() : SimpleBuff(3000, 0, 100) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("NiLinBuff"); }
};
