// The battle screen's stand-in (Screens.h): the scene and the HUD stand-in; the battle
// flow's screen replaces it.

#include "engine/utils/SceneUtil.h"
#include "game/view/standin/Screens.h"

void GameView::createView() {
    if (gameScene) gameScene->removeFromParent();
    gameScene = addChildAt(GameScene::create(), 0);
    uiLayer = std::make_shared<UILayer>();
}

void GameView::initScene() {
    if (!gameScene) return;
    gameScene->init();
    if (gameScene->roleLayer) gameScene->roleLayer->initGameRole();
    if (uiLayer) uiLayer->initInfo();
}

void GameView::clearView() {
    if (gameScene) SceneUtil::clearDisplayList(gameScene.get(), false);
    if (uiLayer) uiLayer->bossHpView.clear();
}
