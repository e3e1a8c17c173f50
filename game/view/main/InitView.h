#pragma once
// The start logo: stands, still, while the configuration files load. English has its own
// logo; both Chinese languages share one.

#include "engine/ui/UIView.h"

#include <memory>

class UICanvas;

class InitView : public UIView {
public:
    InitView() : UIView("InitView") {}
    void initInfo() override { createView(); }
    void createView() override;

    std::shared_ptr<UICanvas> logo;
};
