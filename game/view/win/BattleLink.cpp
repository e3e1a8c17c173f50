#include "game/view/win/BattleLink.h"

#include "game/constant/GameConst.h"
#include "game/control/AssetsControl.h"
#include "game/model/FightInfo.h"

// The HUD is not yet a layer of its own and no scene ends yet: nothing to pass on.
void BattleLink::showHud(bool) {}
void BattleLink::showGameOver() {}
void BattleLink::reStartGame() {}
void BattleLink::exitGame() { FightInfo::gameStatus = GameConst::END; }
void BattleLink::loadGameMainRes() { AssetsControl::loadGameMainRes(); }
