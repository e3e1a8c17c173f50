#pragma once
// Corrosion for 6 s: rooted, and 60 damage a second.

#include "game/model/buff/SimpleBuff.h"

class FuShiBuff : public SimpleBuff {
public:
    FuShiBuff() : SimpleBuff(6000, MOVE, 60) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("FuShiBuff"); }
};
