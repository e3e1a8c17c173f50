#pragma once
// Temporary stand-ins for the screens and windows that the management change replaces,
// each doing the least that start-up, the load flows and the main menu ask of it.

#include "engine/conf/MainConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIButton.h"
#include "engine/utils/ResourceUtil.h"
#include "game/control/AssetsControl.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/model/FightInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/view/standin/SkillInfoBox.h"
#include "game/view/standin/StandInWindow.h"
#include "game/view/ScreenCover.h"
#include "game/view/win/DialogueView.h"
#include "game/view/win/GameOverWin.h"
#include "game/view/win/PauseWin.h"
#include "platform/display/Shape.h"

#include <functional>

// The way back to the main menu, where the real screens put it: (40, H - height - 30).
inline std::shared_ptr<UIButton> standInBackButton(qv::Container& parent, std::function<void()> back) {
    auto button = UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()},
                                   [back = std::move(back)](qv::Event&) { back(); });
    button->setTxtLabel(ResourceUtil::getLanguageStr("TXT_BACK"), 22);
    parent.addChild(button);
    button->setPosition(40, MainConst::APP_HEIGHT - button->height() - 30);
    return button;
}

class HeroView : public UIView {
public:
    HeroView() : UIView(ViewConst::VIEW_HERO) {}
    void initInfo() override { standInBackButton(*this, [] { AssetsControl::loadGameMainRes(); }); }
    // The refreshes the hero and equipment rules ask for, counted.
    void setUserGold() { ++goldShows; }
    void resetHeroList() { ++heroListResets; }
    int goldShows = 0, heroListResets = 0;
    std::shared_ptr<SkillInfoBox> skillInfoBox = std::make_shared<SkillInfoBox>();
};

// Full-screen, so that its back button lands where the real store's does.
class StoreWin : public UIWindow {
public:
    StoreWin() : UIWindow(ViewConst::WIN_STORE) {}
    void initInfo() override {
        FightInfo::gameStatus = GameConst::PAUSE;
        addChild(screenCover(0));
        // The window outlives its button: the button goes with the window's subtree.
        standInBackButton(*this, [this] { close(); });
    }
    void dispose() override {
        if (ViewManager::currViewName != ViewConst::VIEW_GAME) FightInfo::gameStatus = GameConst::END;
    }
    // The refreshes the equipment rules ask for, counted.
    void setUserGold() {
        ++goldShows;
        if (auto hero = std::dynamic_pointer_cast<HeroView>(ViewManager::getView(ViewConst::VIEW_HERO)))
            hero->setUserGold();
    }
    void showEquipInfo(const std::shared_ptr<EquipVO>& item) { shownItem = item; }
    void resetEquipStat() { ++cellRefreshes; }
    void showEquipsList() {
        ++listBuilds;
        resetEquipStat();
    }
    // Stands for resetTabSelect of the items tab's button.
    void selectItemsTab() { itemsTabSelected = true; }
    int goldShows = 0, cellRefreshes = 0, listBuilds = 0;
    bool itemsTabSelected = false;
    std::shared_ptr<EquipVO> shownItem;
};

class HeroUseItemView : public StandInWindow {
public:
    HeroUseItemView() : StandInWindow(ViewConst::WIN_HERO_USE_ITEM) {}
};
