#pragma once
// Bloodlust for 7 s: attack up by 70 % of what it is at the start.

#include "game/model/buff/StatBuff.h"

class ShaQiBuff : public StatBuff {
public:
    ShaQiBuff() : StatBuff(7000, 70, 0) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("ShaQiBuff"); }
};
