#pragma once
// Temporary stand-in for the loading screen, which the menus change replaces: the loading
// text and one tip chosen at random.

#include "engine/ui/UIView.h"

class LoadingView : public UIView {
public:
    LoadingView() : UIView("LoadingView") {}
    void initInfo() override;
};
