#pragma once
// The credits, over a dimmed screen with the main menu's buttons hidden; back leads to the
// settings again.

#include "engine/ui/UIWindow.h"

#include <memory>

class UIButton;

class AboutWin : public UIWindow {
public:
    AboutWin();
    void initInfo() override { createView(); }
    void createView() override;
    void onClick(qv::Event& event) override;

    std::shared_ptr<UIButton> backBtn;
};
