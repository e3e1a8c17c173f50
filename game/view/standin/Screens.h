#pragma once
// Temporary stand-ins for the screens and windows that the menus and battle changes
// replace, each doing the least that start-up and the load flows ask of it.

#include "engine/manager/ViewManager.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/model/FightInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/view/standin/SkillInfoBox.h"
#include "game/view/standin/StandInWindow.h"
#include "game/view/win/DialogueView.h"
#include "game/view/win/GameOverWin.h"
#include "game/view/win/PauseWin.h"

class MainView : public UIView {
public:
    MainView() : UIView(ViewConst::VIEW_MAIN) {}
    void createView() override { FightInfo::gameStatus = GameConst::END; }
    // What the settings and the credits ask of the menu.
    void setTxtInfo() { ++relabels; }
    void setViewShow(bool show) { buttonsShown = show; }
    int relabels = 0;
    bool buttonsShown = true;
};

class HeroView : public UIView {
public:
    HeroView() : UIView(ViewConst::VIEW_HERO) {}
    // The refreshes the hero and equipment rules ask for, counted.
    void setUserGold() { ++goldShows; }
    void resetHeroList() { ++heroListResets; }
    int goldShows = 0, heroListResets = 0;
    std::shared_ptr<SkillInfoBox> skillInfoBox = std::make_shared<SkillInfoBox>();
};

class StoreWin : public StandInWindow {
public:
    StoreWin() : StandInWindow(ViewConst::WIN_STORE) {}
    void initInfo() override {
        FightInfo::gameStatus = GameConst::PAUSE;
        StandInWindow::initInfo();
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
