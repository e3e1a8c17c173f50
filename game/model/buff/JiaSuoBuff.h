#pragma once
// Shackles for 4 s: no attack and no skills.

#include "game/model/buff/SimpleBuff.h"

class JiaSuoBuff : public SimpleBuff {
public:
    JiaSuoBuff() : SimpleBuff(4000, ATTACK | SKILL, 0) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("JiaSuoBuff"); }
};
