#pragma once
// A window that shows only the settings panel, for tests that need some window registered
// under a name (it has a size, so it can be shown with the zoom).

#include "engine/conf/GameRes.h"
#include "engine/ui/UIWindow.h"
#include "platform/display/Bitmap.h"

class PanelWindow : public UIWindow {
public:
    using UIWindow::UIWindow;
    void initInfo() override { createView(); }
    void createView() override {
        addUI();
        getUI()->addChild(GameRes::settingBg());
    }
};
