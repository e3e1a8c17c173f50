/*
 * Builds the main menu over a live scene, routes its buttons to the other windows and views, and
 * releases everything when the screen is left. initInfo only attaches the removal listener;
 * createView makes the scene, the weather and the buttons in that order, so each lies over the one
 * before. Release is reached from the removal event or from dispose, and removalHandler_ tells
 * whether it is still due. The button pointers are set and dropped together, so a null playGame
 * means that there is no menu to relabel or show.
 */
#include "game/view/main/MainView.h"

#include "engine/ane/AdAdmob.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/StorePages.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIButton.h"
#include "engine/utils/ResourceUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/constant/GameConst.h"
#include "game/control/GameControl.h"
#include "game/model/FightInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/scene/GameScene.h"
#include "game/model/weather/WeatherLayer.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"

void MainView::initInfo() {
    // On the screen itself rather than through EventManager, whose listeners go with the
    // subtree that the screen manager clears before it removes the screen.
    if (removalHandler_) return;
    // A nonzero handle marks a listener already in place, so a repeated initInfo adds no second
    // one. Release sets it back to 0, which lets the next initInfo attach again.
    removalHandler_ = addEventListener(qv::EventType::REMOVED_FROM_STAGE, [this](qv::Event& event) {
        if (event.target() == this) clearView(event);
    });
}

void MainView::createView() {
    gameScene = addChild(GameScene::create());
    weatherLayer = addChild(WeatherLayer::create());
    initScene();

    const double w = MainConst::APP_WIDTH;
    const double h = MainConst::APP_HEIGHT;
    playGame = button("playGame", GameRes::button_playIcon(), GameRes::button_playDownIcon());
    // The size comes from the button itself, so each position is set only after the button is
    // made.
    playGame->setPosition((w - playGame->width()) / 2, h - (playGame->height() + 50));

    settingBtn = button("settingBtn", GameRes::settingIcon(), GameRes::settingIcon());
    settingBtn->btnType(UIButton::TYPE_GAME);
    settingBtn->skillType(-1);
    settingBtn->setPosition(60, h - settingBtn->height());

    heroBtn = button("heroBtn", GameRes::buttonIcon(), GameRes::buttonDownIcon());
    heroBtn->setPosition(w - heroBtn->width() - 190, 20);

    storeBtn = button("storeBtn", GameRes::buttonIcon(), GameRes::buttonDownIcon());
    storeBtn->setPosition(w - storeBtn->width() - 20, 20);

    // Lined up under the store button by that button's size.
    evaluationBtn = button("evaluationBtn", GameRes::button_smallIcon(), GameRes::button_smallDownIcon());
    evaluationBtn->setPosition(w - storeBtn->width() - 20, h - storeBtn->height() - 20);

    // Both calls touch the buttons through their pointers and so have to wait until all of them
    // exist.
    setViewShow(true);
    setTxtInfo();
}

// Makes a button, names it and adds it to the screen, leaving the position to the caller. The name
// is what onClick compares, so a new name must be changed in both places.
std::shared_ptr<UIButton> MainView::button(const char* name, std::shared_ptr<qv::DisplayObject> normal,
                                           std::shared_ptr<qv::DisplayObject> pressed) {
    // The screen outlives its buttons: they go with its subtree whenever it is left.
    auto btn = UIButton::create({std::move(normal), std::move(pressed)}, [this](qv::Event& event) { onClick(event); });
    btn->setName(name);
    addChild(btn);
    return btn;
}

void MainView::initScene() {
    // Set before the scene is initialised, so no fight counts as running while the menu's scene is
    // set up.
    FightInfo::gameStatus = GameConst::END;
    gameScene->init();
    // The role layer is looked up only after init, and the party is skipped if there is none.
    if (gameScene->roleLayer) gameScene->roleLayer->initMainRole();
}

void MainView::setTxtInfo() {
    // SettingWin calls this after a language change, which can happen when the menu is not built;
    // the one check stands for all the buttons. The settings button gets no caption.
    if (!playGame) return;
    playGame->setTxtLabel(ResourceUtil::getLanguageStr("TXT_PLAY"), PLAY_CAPTION_SIZE);
    heroBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_HERO"), CAPTION_SIZE);
    storeBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_STORE"), CAPTION_SIZE);
    evaluationBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_EVALUATION"), CAPTION_SIZE);
}

void MainView::setViewShow(bool show) {
    if (!playGame) return;
    for (const auto& btn : {playGame, settingBtn, heroBtn, storeBtn, evaluationBtn}) btn->setVisible(show);
    // Overrides the loop for the rating button alone: level 14 hides it, level 15 shows it, and so
    // does a missing user record hide it. With show false the loop has already hidden it.
    if (show) evaluationBtn->setVisible(UserInfo::userVO && UserInfo::userVO->getLv() >= RATING_LEVEL);
}

// One handler serves all the buttons and tells them apart by the name given in button(); an
// unknown name does nothing.
void MainView::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    if (!pressed) return;
    const std::string name = pressed->name();
    if (name == "playGame") {
        ViewManager::showWin(ViewConst::WIN_LEVELS, true);
        // The banner belongs to the stage chooser, whose back button hides it again.
        AdAdmob::getInstance()->showBanner();
    } else if (name == "settingBtn") {
        ViewManager::showWin(ViewConst::WIN_SETTING, true, nullptr, true);
    } else if (name == "heroBtn") {
        ViewManager::enterView(ViewConst::VIEW_HERO);
    } else if (name == "storeBtn") {
        ViewManager::showWin(ViewConst::WIN_STORE, true);
    } else if (name == "evaluationBtn") {
        openStorePage();
    }
}

void MainView::openStorePage() {
    const std::string page = StorePages::page(MainConst::OS, MainConst::releaseType);
    qv::Device* device = qv::context().device;
    // Without a page for this system and release type, or without a device, the press has no
    // effect.
    if (page.empty() || !device) return;
    // Logged only when the device reports that the page was opened.
    if (device->openUrl(page)) qv::log::step("open " + page);
}

void MainView::clearView(qv::Event&) { release(); }

void MainView::dispose() {
    // A menu left before the screen manager added it was never removed either.
    if (removalHandler_) release();
}

// Detaches the listener first and clears its handle, which marks the cleanup as done for dispose.
// The heroes are cleared while gameScene is still held, and only then is the scene emptied and
// dropped.
void MainView::release() {
    removeEventListener(qv::EventType::REMOVED_FROM_STAGE, removalHandler_);
    removalHandler_ = 0;
    GameControl::clearHeros();
    // The screen manager has already emptied the screen; whatever the scene still holds
    // goes now, without its pictures.
    if (gameScene) SceneUtil::clearDisplayList(gameScene.get(), false);
    gameScene.reset();
    weatherLayer.reset();
    // From here until the next createView, setTxtInfo and setViewShow return at once.
    playGame.reset();
    settingBtn.reset();
    heroBtn.reset();
    storeBtn.reset();
    evaluationBtn.reset();
}
