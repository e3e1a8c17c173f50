#include "game/control/AssetsControl.h"

#include "engine/ane/AdAdmob.h"
#include "engine/event/LoadingEvent.h"
#include "engine/manager/ViewManager.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/control/MainControl.h"
#include "game/control/ResLoadControl.h"
#include "game/control/load/XmlLoadControl.h"
#include "game/model/GameInfo.h"
#include "game/model/record/TroopVO.h"
#include "game/view/hero/HeroUseItem.h"
#include "platform/core/Log.h"

void AssetsControl::loadGameXml() {
    ++xmlLoads;
    // The chain keeps itself alive through the load in flight.
    std::make_shared<XmlLoadControl>()->loadGameXml();
}

void AssetsControl::loadGameMainRes() {
    // The saved profile is read back below: a bottle being poured must be in it first.
    HeroUseItem::finishAllPours();
    // On the first run the logo stays up instead of the loading screen.
    if (GameInfo::gameInit) ViewManager::enterView(ViewConst::VIEW_LOADING);
    MainControl::initLoadInfo();
    auto preload = ResLoadControl::create();
    // Listening first: a preload whose pictures are all cached completes inside its start.
    preload->addEventListener(LoadingEvent::ALL_LOAD_COMPLETE, [](qv::Event&) {
        ViewManager::enterView(ViewConst::VIEW_MAIN);
        if (auto main = ViewManager::getView(ViewConst::VIEW_MAIN)) main->createView();
    });
    preload->loadMainRes();
}

void AssetsControl::loadGameFightRes(const std::shared_ptr<TroopVO>& troop) {
    ViewManager::enterView(ViewConst::VIEW_LOADING);
    if (!troop) {
        qv::log::diagnostic("battle load without a stage: the data has no such stage");
        return;
    }
    FightControl::initLoadInfo(*troop);
    auto preload = ResLoadControl::create();
    preload->addEventListener(LoadingEvent::ALL_LOAD_COMPLETE, [](qv::Event&) {
        ViewManager::enterView(ViewConst::VIEW_GAME);
        if (auto game = ViewManager::getView(ViewConst::VIEW_GAME)) game->createView();
        FightControl::initGame();
        AdAdmob::getInstance()->hideBanner();
    });
    preload->loadGameRes();
}
