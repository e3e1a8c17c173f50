#pragma once
// The battle HUD: the hero and partner cards, the top bar, the joystick, the battle and
// potion buttons, the auto-battle toggle and banner and, in a stage's last scene, the boss
// bars. The battle reports HP and MP here with the actor's key and spawn record, and the
// layer routes each report to its card. One layer per battle load; it reads the profile and
// the auto-battle switch when it is built.

#include "engine/iface/IView.h"
#include "platform/display/Container.h"

#include <memory>
#include <string>

class BossHpView;
class BtnAutoFight;
class AutoFightView;
class BtnPharmacy;
class BtnView;
class HeadView;
class HeroCard;
class IdNumberVO;
class JoyStick;
class PartnerView;
class RoleLoadVO;
class TopView;

class UILayer : public qv::Container, public IView {
    struct Token {};

public:
    static constexpr int PARTNER_TOP = 110;
    static constexpr int PARTNER_STEP = 75;
    static constexpr int AUTO_FIGHT_X = 15;
    static constexpr int STICK_X = 160;
    static constexpr int STICK_FROM_BOTTOM = 150;
    static constexpr int STICK_BALL = 50;
    static constexpr int STICK_AREA = 130;

    // Builds the whole HUD for the profile as it stands.
    static std::shared_ptr<UILayer> create();
    explicit UILayer(Token) {}

    // Potion counts re-shown and the cards refilled from the live records: a scene start
    // or a revival.
    void initInfo() override;
    void createView() override;
    void dispose() override {}

    // A party actor's HP or MP to its card: the main hero's by key, a partner's by the
    // identity of its spawn record. Anything else is ignored.
    void setHpBarValue(const std::string& key, int value, const std::shared_ptr<RoleLoadVO>& roleLoad);
    void setMpBarValue(const std::string& key, int value, const std::shared_ptr<RoleLoadVO>& roleLoad);
    // A boss's bar, in a container made on top of the layer by the first one; each further
    // bar stacks above the one before.
    void addBossHpView(const std::shared_ptr<RoleLoadVO>& roleLoad);
    void setBossHpBarValue(const std::shared_ptr<RoleLoadVO>& roleLoad, int value);
    // Between scenes: the boss bars go; the next last scene makes new ones.
    void removeBossHpView();
    // Card i re-prints its name line with the partner's current level.
    void refPartnerNameTxt(int i);
    // Portraits and name lines reloaded, and the buttons re-skinned, for the profile's main hero.
    void refHeadView();
    // Shows the stick, or hides it and ends its reports with one of power 0; traced.
    void showJoyStick(bool shown);

    // Partner card i (child i of partnerView); none outside the cards.
    std::shared_ptr<PartnerView> partnerCard(int i) const;
    int partnerCount() const;

    std::shared_ptr<HeadView> headView;
    std::shared_ptr<qv::Container> partnerView;
    std::shared_ptr<TopView> topView;
    std::shared_ptr<JoyStick> myJoyStick;
    std::shared_ptr<BtnView> btnView;
    std::shared_ptr<AutoFightView> autoFightView;
    std::shared_ptr<BtnPharmacy> btnPharmacyHp;
    std::shared_ptr<BtnPharmacy> btnPharmacyMp;
    std::shared_ptr<qv::Container> bossHpView;

    const std::shared_ptr<BtnAutoFight>& autoFightButton() const { return btnAutoFight_; }

private:
    // The card of a party actor's report; none for anyone else.
    HeroCard* cardOf(const std::string& key, const std::shared_ptr<RoleLoadVO>& roleLoad) const;
    void addJoyStick();
    std::shared_ptr<BtnPharmacy> addPharmacy(const std::shared_ptr<IdNumberVO>& stock, int fromBottom);

    std::shared_ptr<BtnAutoFight> btnAutoFight_;
};
