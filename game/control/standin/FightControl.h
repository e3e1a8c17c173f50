#pragma once
// Temporary stand-in for the battle flow, which the battle change replaces: its set-up
// calls are accepted and do nothing but count.

#include "game/model/FightInfo.h"

class FightControl {
public:
    inline static int roleRefCount = 0;
    inline static int objRefCount = 0;
    inline static int bossDieCount = 0;

    static void initLoadInfo() {}
    static void initGame() { FightInfo::gameStatus = GameConst::REDEY; }
    static void dispose() { roleRefCount = objRefCount = bossDieCount = 0; }
    static void resetAotumaticBattle() { FightInfo::aotumaticBattle = !FightInfo::aotumaticBattle; }
};
