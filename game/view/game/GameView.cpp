/*
 * Owns the battle's scene, weather and HUD: createView replaces all three, initScene fills the
 * scene and then the HUD, and clearView empties the scene for the next fill.
 */
#include "game/view/game/GameView.h"

#include "engine/utils/SceneUtil.h"
#include "game/model/FightInfo.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/ui/UILayer.h"
#include "game/model/weather/WeatherLayer.h"

void GameView::createView() {
    // The last battle's layers, should nothing have left the screen since.
    SceneUtil::removeDisplay(gameScene.get());
    // Removal comes before the assignments below, which overwrite the members that lead to the old
    // layers.
    SceneUtil::removeDisplay(weatherLayer.get());
    SceneUtil::removeDisplay(uiLayer.get());
    gameScene = addChild(GameScene::create());
    weatherLayer = addChild(WeatherLayer::create());
    uiLayer = addChild(UILayer::create());
}

void GameView::initScene() {
    if (!gameScene) return;
    gameScene->init();
    if (gameScene->roleLayer) gameScene->roleLayer->initGameRole();
    if (uiLayer) {
        uiLayer->initInfo();
        uiLayer->setVisible(true);
    }
    // The flag is inverted: auto-battle on passes false, which hides the joystick.
    isShowUiLayer(!FightInfo::aotumaticBattle);
}

void GameView::isShowUiLayer(bool flag) {
    if (uiLayer) uiLayer->showJoyStick(flag);
}

void GameView::clearView() {
    if (gameScene) SceneUtil::clearDisplayList(gameScene.get(), false);
    if (uiLayer) uiLayer->removeBossHpView();
}
