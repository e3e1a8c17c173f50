#pragma once
// Peerless for 10 s: attack and defence up by half of what they are at the start.

#include "game/model/buff/StatBuff.h"

class WuShuangBuff : public StatBuff {
public:
    WuShuangBuff() : StatBuff(10000, 50, 50) { initBuffInfo(); }

private:
    void initBuffInfo() { readBuffTexts("WuShuangBuff"); }
};
