#pragma once
// Battle state: the controlled hero and the partner, the status and outcome, auto-battle
// and the scene centre.

#include "engine/utils/Point.h"
#include "game/constant/GameConst.h"
#include "game/model/BattleStatus.h"

#include <memory>

class Hero;

class FightInfo {
public:
    inline static std::shared_ptr<Hero> mainHero;     // the hero the player controls
    inline static std::shared_ptr<Hero> partnerHero;  // camera and HUD fall back to it
    // Where the distance for hiding out-of-view actors is measured from.
    inline static Point sceneCenterLoc{0, 0};
    // Every change goes through BattleStatus's assignment, which traces it.
    inline static BattleStatus gameStatus{GameConst::REDEY};
    inline static int fightStatus = GameConst::STAT_FAILURE;
    // Holds for the rest of the run: not reset between battles.
    inline static bool aotumaticBattle = false;
};
