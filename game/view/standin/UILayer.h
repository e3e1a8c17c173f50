#pragma once
// Temporary stand-in for the battle HUD, which the HUD change replaces: a display layer
// with the real joystick (so a hand can steer) and the auto-battle button where the HUD
// puts them, the potion buttons' counts, the cards' buff icon rows (real containers), the
// buttons' enabled states, and the refreshes the battle calls, recorded.

#include "engine/iface/IView.h"
#include "game/model/record/RoleLoadVO.h"
#include "platform/display/Container.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

class Character;
class JoyStick;
class UIButton;

class UILayer : public qv::Container, public IView {
public:
    static constexpr int HEAD_HEIGHT = 100;
    static constexpr int PARTNER_TOP = 110;
    static constexpr int PARTNER_STEP = 75;
    static constexpr int PARTNER_HEIGHT = 70;
    static constexpr int AUTO_FIGHT_X = 15;
    static constexpr int AUTO_FIGHT_CENTRE = 42;  // of its game button, inside the button's place
    static constexpr int STICK_X = 160;
    static constexpr int STICK_FROM_BOTTOM = 150;
    static constexpr int STICK_BALL = 50;
    static constexpr int STICK_AREA = 130;

    // Builds the layer for the profile as it stands: one partner card's height per partner.
    static std::shared_ptr<UILayer> create();

    void initInfo() override;
    void createView() override;
    void dispose() override {}
    void refHeadView() { ++headRefreshes; }
    void refPartnerNameTxt(int card) { partnerNameRefreshes.push_back(card); }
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
    // A boss's HP bar, in a container made on top of the layer by the first one.
    void addBossHpView(const std::shared_ptr<RoleLoadVO>& roleLoad);

    // A potion button re-showing its count.
    struct PharmacyButton {
        int shows = 0;
        void initInfo() { ++shows; }
    };
    // The battle buttons: the ability refreshes asked for (by actor key), the enabled
    // states as the main hero's flags last set them, and each cooldown sweep started, by slot.
    struct BtnView {
        struct States {
            bool attack, skill1, skill2, special, sprint;
        };
        std::vector<std::string> checkedKeys;
        std::optional<States> states;
        int checks = 0;  // of the main hero
        std::vector<int> cdSlots;
        void checkGameBtnStat(const std::shared_ptr<Character>& actor);
        void playerSkillCd(int slot) { cdSlots.push_back(slot); }
    };
    // A card's row of buff icons.
    struct BuffCard {
        std::shared_ptr<qv::Container> buffBox = qv::Container::create();
    };
    // The main hero's card: each HP and each experience shown, and its buff icons.
    struct HeadView : BuffCard {
        std::vector<int> hpValues;
        std::vector<std::tuple<int, int, int>> expValues;  // experience, total, level
        void setHpBarValue(int value) { hpValues.push_back(value); }
        void setExpBarValue(int exp, int total, int lv) { expValues.emplace_back(exp, total, lv); }
    };
    // The boss bars of the scene: the records in the order added.
    struct BossHpView : qv::Container {
        std::vector<std::shared_ptr<RoleLoadVO>> records;
    };

    PharmacyButton btnPharmacyHp, btnPharmacyMp;
    BtnView btnView;
    HeadView headView;
    // One card per profile partner, in the order the party's spawn list holds them after
    // the main hero.
    struct PartnerView {
        std::vector<BuffCard> cards;
    };
    PartnerView partnerView;
    std::shared_ptr<JoyStick> myJoyStick;
    // The auto-battle button's place, under the last card, and its game button.
    std::shared_ptr<qv::Container> btnAutoFight;
    std::shared_ptr<UIButton> autoFightButton;
    std::shared_ptr<BossHpView> bossHpView;

    int initInfos = 0, headRefreshes = 0;
    std::vector<int> partnerNameRefreshes;
    std::string mpBarKey, hpBarKey;
    int mpBarValue = 0, hpBarValue = 0, bossHpBarValue = 0;
    int hpBarReports = 0, bossHpBarReports = 0;
    std::shared_ptr<RoleLoadVO> mpBarRecord, hpBarRecord, bossHpBarRecord;
};
