#pragma once
// Dread for 8 s: attack and defence down by half of what they are at the start
// (101 loses 50).

#include "game/model/buff/StatBuff.h"

class ZhanLiBuff : public StatBuff {
public:
    ZhanLiBuff() : StatBuff(8000, -50, -50) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("ZhanLiBuff"); }
};
