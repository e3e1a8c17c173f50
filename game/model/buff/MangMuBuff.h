#pragma once
// Blindness for 3 s: no attack.

#include "game/model/buff/SimpleBuff.h"

class MangMuBuff : public SimpleBuff {
public:
    MangMuBuff() : SimpleBuff(3000, ATTACK, 0) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("MangMuBuff"); }
};
