#include "game/view/BattleView.h"

#include "engine/manager/ViewManager.h"
#include "game/constant/ViewConst.h"
#include "game/view/standin/Screens.h"

namespace {

std::shared_ptr<GameView> gameView() {
    return std::dynamic_pointer_cast<GameView>(ViewManager::getView(ViewConst::VIEW_GAME));
}

}  // namespace

std::shared_ptr<GameScene> BattleView::scene() {
    auto view = gameView();
    return view ? view->gameScene : nullptr;
}

std::shared_ptr<UILayer> BattleView::hud() {
    auto view = gameView();
    return view ? view->uiLayer : nullptr;
}
