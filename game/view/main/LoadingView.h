#pragma once
// Stands while a preload of pictures runs: the loading line at the bottom and one of the
// four tips, drawn afresh on every show, at the top. No background and no progress figure.

#include "engine/ui/UIView.h"

#include <memory>
#include <string>
#include <vector>

class UILabel;

class LoadingView : public UIView {
public:
    LoadingView() : UIView("LoadingView") {}
    void initInfo() override { createView(); }
    void createView() override;

    std::shared_ptr<UILabel> loadingInfo;
    std::shared_ptr<UILabel> tipsTxt;
    std::vector<std::string> tipsList;
};
