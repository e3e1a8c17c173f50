/*
 * Pauses the battle by setting the shared FightInfo::gameStatus, then offers four buttons that all
 * report to onClick. There the store opens on top with the pause kept, while the other choices
 * close the window first and then resume, restart or leave for the main menu.
 */
#include "game/view/win/PauseWin.h"

#include "engine/ane/AdAdmob.h"
#include "engine/conf/GameRes.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/utils/ResourceUtil.h"
#include "game/control/AssetsControl.h"
#include "game/control/GameControl.h"
#include "game/constant/GameConst.h"
#include "game/model/FightInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"

void PauseWin::initInfo() {
    FightInfo::gameStatus = GameConst::PAUSE;
    createView();
    AdAdmob::getInstance()->showAdmob();
}

void PauseWin::createView() {
    addUI();
    auto background = UICanvas::create();
    auto skin = GameRes::settingBg();
    // Read before the move below, which gives the skin away.
    const double width = skin->width();
    background->skin(std::move(skin));
    background->setSize(Point{width, static_cast<double>(HEIGHT)});
    getUI()->addChild(background);

    resumeBtn_ = button("resumeBtn", "TXT_RESUME", 0);
    restartBtn_ = button("restartBtn", "TXT_RESTART", 1);
    storeBtn_ = button("storeBtn", "TXT_STORE", 2);
    mainMenuBtn_ = button("mainMenuBtn", "TXT_MAIN_MENU", 3);
}

// The index selects the row: 0 to 3 land at y 50, 150, 250 and 350, within the background's height
// of 460. Centring needs the content's width, so the background has to be added before the first
// button.
std::shared_ptr<UIButton> PauseWin::button(const char* name, const char* textKey, int index) {
    // The window outlives its buttons: they go with its content at every close.
    auto btn = UIButton::create({GameRes::button_mainIcon(), GameRes::button_mainDownIcon()},
                                [this](qv::Event& event) { onClick(event); });
    btn->setName(name);
    btn->setTxtLabel(ResourceUtil::getLanguageStr(textKey), CAPTION_SIZE);
    getUI()->addChild(btn);
    btn->setPosition((getUI()->width() - btn->width()) / 2, FIRST_BUTTON_Y + BUTTON_STEP * index);
    return btn;
}

void PauseWin::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    if (!pressed) return;
    // A copy, because close() below discards the button that owns the name.
    const std::string name = pressed->name();
    // Handled ahead of close(), so this window and the PAUSE status both remain while the store is
    // shown.
    if (name == "storeBtn") {
        ViewManager::showWin(ViewConst::WIN_STORE, true);
        return;
    }
    close();
    if (name == "resumeBtn") {
        // Only resuming sets the status here; the other two branches leave the battle's state to
        // GameControl.
        FightInfo::gameStatus = GameConst::START;
    } else if (name == "restartBtn") {
        GameControl::reStartGame();
    } else if (name == "mainMenuBtn") {
        GameControl::exitGame();
        AssetsControl::loadGameMainRes();
    }
}
