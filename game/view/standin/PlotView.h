#pragma once
// Temporary stand-in for the opening story screen, which the menus change replaces: each
// line of the opening story fades in, holds and fades out; then stage 1 is loaded.

#include "engine/ui/UIView.h"
#include "platform/loop/EventLoop.h"

class PlotView : public UIView {
public:
    PlotView() : UIView("PlotView") {}
    void initInfo() override { showNextLine(); }
    void dispose() override;

private:
    void showNextLine();
    qv::CallId hold_ = 0;
};
