#pragma once
// Sleep for 2 s: no attack, no skills, no steps.

#include "game/model/buff/SimpleBuff.h"

class HunShuiBuff : public SimpleBuff {
public:
    HunShuiBuff() : SimpleBuff(2000, ATTACK | SKILL | MOVE, 0) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("HunShuiBuff"); }
};
