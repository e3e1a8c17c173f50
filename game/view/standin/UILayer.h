#pragma once
// Temporary stand-in for the battle HUD, which the battle change replaces: the refreshes
// that the potion and battle rules call, recording the last of each.

#include "engine/iface/IView.h"
#include "game/model/record/RoleLoadVO.h"

#include <memory>
#include <string>
#include <vector>

class UILayer : public IView {
public:
    void initInfo() override {}
    void createView() override {}
    void dispose() override {}
    void refHeadView() {}
    void setMpBarValue(const std::string& key, int value, const std::shared_ptr<RoleLoadVO>& roleLoad) {
        mpBarKey = key;
        mpBarValue = value;
        mpBarRecord = roleLoad;
    }
    void setHpBarValue(const std::string& key, int value, const std::shared_ptr<RoleLoadVO>& roleLoad) {
        hpBarKey = key;
        hpBarValue = value;
        hpBarRecord = roleLoad;
        ++hpBarReports;
    }
    void setBossHpBarValue(const std::shared_ptr<RoleLoadVO>& roleLoad, int value) {
        bossHpBarRecord = roleLoad;
        bossHpBarValue = value;
        ++bossHpBarReports;
    }
    // A boss's HP bar, stacked under the ones before it; none until a last scene places
    // its bosses, and dropped between scenes.
    void addBossHpView(const std::shared_ptr<RoleLoadVO>& roleLoad) { bossHpView.push_back(roleLoad); }
    // A potion button re-showing its count.
    struct PharmacyButton {
        int shows = 0;
        void initInfo() { ++shows; }
    };
    PharmacyButton btnPharmacyHp, btnPharmacyMp;
    // The battle buttons: each cooldown sweep started, by slot.
    struct BtnView {
        std::vector<int> cdSlots;
        void playerSkillCd(int slot) { cdSlots.push_back(slot); }
    };
    // The main hero's card: each HP shown.
    struct HeadView {
        std::vector<int> hpValues;
        void setHpBarValue(int value) { hpValues.push_back(value); }
    };
    BtnView btnView;
    HeadView headView;
    std::string mpBarKey, hpBarKey;
    int mpBarValue = 0, hpBarValue = 0, bossHpBarValue = 0;
    int hpBarReports = 0, bossHpBarReports = 0;
    std::shared_ptr<RoleLoadVO> mpBarRecord, hpBarRecord, bossHpBarRecord;
    std::vector<std::shared_ptr<RoleLoadVO>> bossHpView;
};
