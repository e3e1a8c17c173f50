#pragma once
// Temporary stand-in base for the windows that later changes build: a panel in `ui` so the
// window has a size and can be shown with the zoom.

#include "engine/conf/GameRes.h"
#include "engine/ui/UIWindow.h"
#include "platform/display/Bitmap.h"

class StandInWindow : public UIWindow {
public:
    using UIWindow::UIWindow;
    void initInfo() override { createView(); }
    void createView() override {
        addUI();
        getUI()->addChild(GameRes::settingBg());
    }
};
