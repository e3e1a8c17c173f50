/*
 * Assembles the battle HUD and routes HP and MP reports to the right card or boss bar. Cards and
 * bars are found by position: partner card i belongs to entry i + 1 of the party's spawn list, and
 * boss bar k to entry k of the boss list, so children must keep the order of those lists.
 * createView() builds everything except the boss bars, which come with addBossHpView() and go with
 * removeBossHpView(). initInfo() then refills the cards from the live records.
 */
#include "game/view/game/ui/UILayer.h"

#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/ui/JoyStick.h"
#include "game/control/FightControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/record/IdNumberVO.h"
#include "game/model/record/RoleLoadVO.h"
#include "game/model/record/RoleVO.h"
#include "game/model/role/Hero.h"
#include "game/view/game/ui/AutoFightViews.h"
#include "game/view/game/ui/BossHpView.h"
#include "game/view/game/ui/BtnPharmacy.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/GameBar.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/PartnerView.h"
#include "game/view/game/ui/TopView.h"
#include "platform/core/Log.h"

#include <cmath>

namespace {

// The position of a spawn record in a list, by identity; -1 when it is not there.
int indexOf(const std::vector<std::shared_ptr<RoleLoadVO>>& list, const std::shared_ptr<RoleLoadVO>& record) {
    // A party list can hold empty entries, and without this test a null record would match the
    // first of them.
    if (!record) return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == record) return static_cast<int>(i);
    return -1;
}

void showLive(HeroCard& card, const RoleVO& live) {
    card.setHpBarValue(live.getHp());
    card.setMpBarValue(live.getMag());
}

}  // namespace

std::shared_ptr<UILayer> UILayer::create() {
    auto layer = std::make_shared<UILayer>(Token{});
    layer->createView();
    return layer;
}

void UILayer::createView() {
    headView = addChild(HeadView::create());

    // One card per partner of the party's spawn list, in its order: card i is the record
    // at position i + 1.
    partnerView = addChild(qv::Container::create());
    // Follows the lower edge of the last card so that the auto-battle button lands under it. With
    // no partners it stays at the head card's edge; with two, the cards start at 110 and 185 and
    // the button sits at 185 plus a card's height.
    double cardsBottom = headView->y() + headView->height();
    const auto& party = FightControl::playerRoleList;
    // Entry 0 gets no partner card. An empty entry still gets a blank one, since skipping it would
    // shift the later cards off their list positions.
    for (std::size_t p = 1; p < party.size(); ++p) {
        auto card = PartnerView::create();
        if (party[p]) card->roleVO(ResInfo::getRoleVOList().getValue(party[p]->getRoleId()));
        card->setPosition(0, PARTNER_TOP + PARTNER_STEP * static_cast<double>(p - 1));
        partnerView->addChild(card);
        cardsBottom = card->y() + card->height();
    }

    topView = addChild(TopView::create());
    // The width is read after create() has added the bar's children, and leaves a margin of 10 at
    // the right edge.
    topView->setPosition(MainConst::APP_WIDTH - (topView->width() + 10), 0);

    addJoyStick();

    btnView = addChild(BtnView::create());
    btnView->setPosition(MainConst::APP_WIDTH - 200, MainConst::APP_HEIGHT - 300);

    UILayer* self = this;  // the button is this layer's own descendant
    // autoFightView is looked up when the button is pressed, not here, which is why the banner may
    // be created after the button. The raw pointer also avoids a reference cycle between layer and
    // button.
    btnAutoFight_ = addChild(BtnAutoFight::create([self] { self->autoFightView->setAutoFightInfo(); }));
    btnAutoFight_->setPosition(AUTO_FIGHT_X, cardsBottom);

    autoFightView = addChild(AutoFightView::create());
    autoFightView->setPosition(std::floor(MainConst::APP_WIDTH / 2.0 - autoFightView->width() / 2), 80);

    btnPharmacyHp = addPharmacy(UserInfo::userVO->getPharmacyHp(), 380);
    btnPharmacyMp = addPharmacy(UserInfo::userVO->getPharmacyMp(), 460);
}

void UILayer::addJoyStick() {
    myJoyStick = JoyStick::create(*this, STICK_BALL, STICK_AREA, false, true, false);
    myJoyStick->setBallTexture(GameRes::ball(), true);
    myJoyStick->setStickTexture(GameRes::stick());
    myJoyStick->setDockTexture(GameRes::dock(), false);
    myJoyStick->resetTexturePosition();
    // Input arrives in design coordinates in every build.
    myJoyStick->activeRectangle({0, 0, double(MainConst::APP_WIDTH), double(MainConst::APP_HEIGHT)});
    myJoyStick->callBackFunc([](const JoyStickReport& report) { FightControl::onJoyStickActive(report); });
    myJoyStick->setPosition(STICK_X, MainConst::APP_HEIGHT - STICK_FROM_BOTTOM);
}

// Returns null without adding a button when the profile has no such stock, so users of
// btnPharmacyHp and btnPharmacyMp must test them first.
std::shared_ptr<BtnPharmacy> UILayer::addPharmacy(const std::shared_ptr<IdNumberVO>& stock, int fromBottom) {
    if (!stock) return nullptr;
    auto button = addChild(BtnPharmacy::create());
    // Its own copy: potions bought during the battle count from the next battle load.
    button->pharmacy(std::make_shared<IdNumberVO>(stock->getId(), stock->getNum()));
    button->setPosition(MainConst::APP_WIDTH - 60, MainConst::APP_HEIGHT - fromBottom);
    return button;
}

void UILayer::initInfo() {
    if (btnPharmacyHp) btnPharmacyHp->initInfo();
    if (btnPharmacyMp) btnPharmacyMp->initInfo();
    // The live values rather than the maxima, so a revival leaves a wounded partner's card
    // where he stands; at a scene start they are the same.
    if (FightInfo::mainHero && FightInfo::mainHero->roleVO) showLive(*headView, *FightInfo::mainHero->roleVO);
    const auto& party = FightControl::playerRoleList;
    for (std::size_t p = 1; p < party.size(); ++p) {
        // Position p maps to card p - 1. The card, the spawn entry and the live record can each be
        // missing, and the card then keeps what it showed.
        auto card = partnerCard(static_cast<int>(p - 1));
        auto live = party[p] ? GameInfo::getRoleVOByRoleId(party[p]->getRoleId()) : nullptr;
        if (card && live) showLive(*card, *live);
    }
}

// The key is tried first and picks the head card; otherwise the spawn record's place in the party
// list decides. A record at position 2 gives card 1, while position 0 or -1 gives none. The
// pointer is borrowed from the layer's children, so callers use it at once and do not store it.
HeroCard* UILayer::cardOf(const std::string& key, const std::shared_ptr<RoleLoadVO>& roleLoad) const {
    if (FightInfo::mainHero && key == FightInfo::mainHero->objKey) return headView.get();
    const int p = indexOf(FightControl::playerRoleList, roleLoad);
    return p >= 1 ? partnerCard(p - 1).get() : nullptr;
}

void UILayer::setHpBarValue(const std::string& key, int value, const std::shared_ptr<RoleLoadVO>& roleLoad) {
    if (auto* card = cardOf(key, roleLoad)) card->setHpBarValue(value);
}

void UILayer::setMpBarValue(const std::string& key, int value, const std::shared_ptr<RoleLoadVO>& roleLoad) {
    if (auto* card = cardOf(key, roleLoad)) card->setMpBarValue(value);
}

void UILayer::addBossHpView(const std::shared_ptr<RoleLoadVO>& roleLoad) {
    if (!bossHpView) bossHpView = addChild(qv::Container::create());
    // Counted before the new bar is added, so the first bar has n = 1 and its top lies its own
    // height plus 20 above the bottom edge. The second has n = 2 and sits one height plus 5
    // higher.
    const auto n = static_cast<double>(bossHpView->numChildren() + 1);
    auto bar = BossHpView::create();
    bar->setRoleInfo(roleLoad);
    bar->setPosition(std::floor(MainConst::APP_WIDTH / 2.0 - bar->width() / 2 - 25),
                     MainConst::APP_HEIGHT - (n * (bar->height() + 5) + 15));
    bossHpView->addChild(bar);
}

void UILayer::setBossHpBarValue(const std::shared_ptr<RoleLoadVO>& roleLoad, int value) {
    if (!bossHpView) return;
    // The position in the boss list doubles as the child index, which holds only if bars were
    // added in list order. A record that is not listed, or has no bar yet, is ignored.
    const int k = indexOf(FightControl::bossRoleList, roleLoad);
    if (k < 0 || static_cast<std::size_t>(k) >= bossHpView->numChildren()) return;
    if (auto bar = std::dynamic_pointer_cast<BossHpView>(bossHpView->childAt(static_cast<std::size_t>(k)))) bar->setHpBarValue(value);
}

void UILayer::removeBossHpView() {
    if (!bossHpView) return;
    bossHpView->removeFromParent();
    // Clearing the pointer makes later boss reports fall through and lets the next addBossHpView()
    // start a fresh container, with stacking again from n = 1.
    bossHpView.reset();
}

void UILayer::refPartnerNameTxt(int i) {
    if (auto card = partnerCard(i)) card->setNameTxt();
}

void UILayer::refHeadView() {
    headView->refView();
    for (int i = 0; i < partnerCount(); ++i) partnerCard(i)->refView();
    btnView->reSkin();
}

void UILayer::showJoyStick(bool shown) {
    myJoyStick->setVisible(shown);
    // Hiding alone would leave the stick's reports running, so the timer is stopped as well.
    if (!shown) myJoyStick->stopTimer();
    qv::log::step(shown ? "joystick shown" : "joystick hidden");
}

std::shared_ptr<PartnerView> UILayer::partnerCard(int i) const {
    if (i < 0 || i >= partnerCount()) return nullptr;
    // The static cast relies on createView() putting nothing but PartnerView cards into this
    // container.
    return std::static_pointer_cast<PartnerView>(partnerView->childAt(static_cast<std::size_t>(i)));
}

int UILayer::partnerCount() const { return partnerView ? static_cast<int>(partnerView->numChildren()) : 0; }
