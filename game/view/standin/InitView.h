#pragma once
// Temporary stand-in for the start logo screen, which the menus change replaces: the logo
// of the language, centred on the design screen.

#include "engine/ui/UIView.h"

class InitView : public UIView {
public:
    InitView() : UIView("InitView") {}
    void initInfo() override;
};
