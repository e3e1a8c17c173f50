#pragma once
// Temporary stand-in for the load flows, which the pictures and preloading change
// replaces. The configuration chain loads nothing yet, so start-up stays on the logo.

#include "engine/manager/ViewManager.h"
#include "game/constant/ViewConst.h"

class AssetsControl {
public:
    inline static int xmlLoads = 0;

    static void loadGameXml() { ++xmlLoads; }
    // The battle's load: the loading screen, then the battle screen.
    static void loadGameFightRes() { ViewManager::enterView(ViewConst::VIEW_LOADING); }
    static void loadGameMainRes() {
        ViewManager::enterView(ViewConst::VIEW_MAIN);
        if (auto main = ViewManager::getView(ViewConst::VIEW_MAIN)) main->createView();
    }
};
