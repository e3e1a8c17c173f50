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
    void setMpBarValue(const std::string& key, int value, const SpawnRecord&) {
        mpBarKey = key;
        mpBarValue = value;
    }
    // A potion button re-showing its count.
    struct PharmacyButton {
        int shows = 0;
        void initInfo() { ++shows; }
    };
    PharmacyButton btnPharmacyHp, btnPharmacyMp;
    std::string mpBarKey;
    int mpBarValue = 0;
};
