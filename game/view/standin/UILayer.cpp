// The HUD stand-in (UILayer.h): the joystick and the auto-battle button, laid out as the
// HUD lays them out.

#include "game/view/standin/UILayer.h"

#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/ui/JoyStick.h"
#include "engine/ui/UIButton.h"
#include "game/control/FightControl.h"
#include "game/model/FightInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/role/Hero.h"
#include "game/model/role/Character.h"
#include "platform/display/Bitmap.h"

// The layer is already owned by a shared_ptr when createView() adds children to it; construction
// itself adds none.
std::shared_ptr<UILayer> UILayer::create() {
    auto layer = std::make_shared<UILayer>();
    layer->createView();
    return layer;
}

void UILayer::createView() {
    // The lower edge of the last partner card, or of the head card without partners.
    const int partners = UserInfo::userVO ? UserInfo::userVO->getPartnerCount() : 0;
    // The last card counts with its height, not with the step to a next one: three partners give
    // 110 + 75 * 2 + 70 = 330, and no partner gives 100.
    const int cardsBottom = partners > 0 ? PARTNER_TOP + PARTNER_STEP * (partners - 1) + PARTNER_HEIGHT : HEAD_HEIGHT;

    const auto& party = FightControl::playerRoleList;
    // Starts at 1 because the main hero holds the first place. Only members that are also partners
    // in the profile get a card, so other units in the party leave no empty card behind.
    for (std::size_t i = 1; i < party.size(); ++i)
        if (party[i] && UserInfo::userVO && UserInfo::userVO->getPartnerHeros().containsKey(party[i]->getRoleId()))
            partnerView.cards.emplace_back();

    myJoyStick = JoyStick::create(*this, STICK_BALL, STICK_AREA, false, true, false);
    myJoyStick->setBallTexture(GameRes::ball(), true);
    myJoyStick->setStickTexture(GameRes::stick());
    myJoyStick->setDockTexture(GameRes::dock(), false);
    myJoyStick->resetTexturePosition();
    myJoyStick->activeRectangle({0, 0, double(MainConst::APP_WIDTH), double(MainConst::APP_HEIGHT)});
    myJoyStick->callBackFunc([](const JoyStickReport& report) { FightControl::onJoyStickActive(report); });
    myJoyStick->setPosition(STICK_X, MainConst::APP_HEIGHT - STICK_FROM_BOTTOM);

    btnAutoFight = addChild(qv::Container::create());
    btnAutoFight->setPosition(AUTO_FIGHT_X, cardsBottom);
    autoFightButton = UIButton::create(UIButton::Skins{GameRes::autoFightIcon()},
                                       UIButton::ClickCallback([](qv::Event&) { FightControl::resetAotumaticBattle(); }));
    autoFightButton->btnType(UIButton::TYPE_GAME);
    autoFightButton->skillType(-1);  // acts on the release
    autoFightButton->setPosition(AUTO_FIGHT_CENTRE, AUTO_FIGHT_CENTRE);
    btnAutoFight->addChild(autoFightButton);
}

// Only re-shows the potion counts and adds no children, so it can run again for a new scene on the
// same layer.
void UILayer::initInfo() {
    ++initInfos;
    btnPharmacyHp.initInfo();
    btnPharmacyMp.initInfo();
}

void UILayer::addBossHpView(const std::shared_ptr<RoleLoadVO>& roleLoad) {
    // Made on the first boss, later ones share it; being added last, it lies above the children
    // present at that moment.
    if (!bossHpView) bossHpView = addChild(std::make_shared<BossHpView>());
    bossHpView->records.push_back(roleLoad);
}

// Each request is logged by actor key, with an empty string for a null actor, but the button
// states follow the main hero alone. The match is by objKey, so another actor's refresh leaves the
// states as they were.
void UILayer::BtnView::checkGameBtnStat(const std::shared_ptr<Character>& actor) {
    checkedKeys.push_back(actor ? actor->objKey : std::string());
    if (!actor || !FightInfo::mainHero || actor->objKey != FightInfo::mainHero->objKey) return;
    ++checks;
    // In the order attack, skill1, skill2, special, sprint: the three skill buttons share one
    // flag, and sprint follows the movement flag.
    states = States{actor->isMayAttack, actor->isMaySkill, actor->isMaySkill, actor->isMaySkill, actor->isMayMove};
}
