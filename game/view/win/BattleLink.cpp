/*
 * Passes each request from a window straight on to the battle's view or controllers; only showHud
 * checks first, doing nothing when there is no HUD.
 */
#include "game/view/win/BattleLink.h"

#include "game/control/AssetsControl.h"
#include "game/control/GameControl.h"
#include "game/view/BattleView.h"
#include "game/view/standin/UILayer.h"

void BattleLink::showHud(bool shown) {
    if (auto hud = BattleView::hud()) hud->setVisible(shown);
}
void BattleLink::showGameOver() { GameControl::showGameOver(); }
void BattleLink::reStartGame() { GameControl::reStartGame(); }
void BattleLink::exitGame() { GameControl::exitGame(); }
void BattleLink::loadGameMainRes() { AssetsControl::loadGameMainRes(); }
