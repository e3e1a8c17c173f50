/*
 * Looks the battle view up in ViewManager on each call and keeps no pointer, so callers get the
 * view as it is now. scene and hud pass an absent view on as null.
 */
#include "game/view/BattleView.h"

#include "engine/manager/ViewManager.h"
#include "game/constant/ViewConst.h"
#include "game/view/game/GameView.h"
#include "game/view/game/ui/TopView.h"
#include "game/view/game/ui/UILayer.h"

std::shared_ptr<GameView> BattleView::view() {
    return std::dynamic_pointer_cast<GameView>(ViewManager::getView(ViewConst::VIEW_GAME));
}

std::shared_ptr<GameScene> BattleView::scene() {
    auto game = view();
    return game ? game->gameScene : nullptr;
}

std::shared_ptr<UILayer> BattleView::hud() {
    auto game = view();
    return game ? game->uiLayer : nullptr;
}

void BattleView::showUserGold() {
    // The view can be found by name without being the current screen, so the name is compared
    // before the HUD is touched.
    if (ViewManager::currViewName != ViewConst::VIEW_GAME) return;
    auto layer = hud();
    if (layer && layer->topView) layer->topView->setUserGold();
}
