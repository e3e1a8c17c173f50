#pragma once
// Temporary stand-in for the battle HUD, which the battle change replaces: the refreshes
// that the potion and battle rules call, doing nothing.

#include "engine/iface/IView.h"

#include <string>

class UILayer : public IView {
public:
    void initInfo() override {}
    void createView() override {}
    void dispose() override {}
    void refHeadView() {}
    template <class SpawnRecord>
    void setMpBarValue(const std::string&, int, const SpawnRecord&) {}
};
