/*
 * Lays out the main hero's five action buttons and keeps them in items_, indexed by skill kind.
 * create runs createView, which fills that array; reSkin, checkGameBtnStat and playerSkillCd use
 * its entries without a null test, so it must come first. A press goes from the button's callback
 * to SkillControl::onSkill. State comes back through checkGameBtnStat, which enables or disables
 * buttons, and playerSkillCd, which starts a cooldown sweep.
 */
#include "game/view/game/ui/BtnView.h"

#include "engine/conf/GameRes.h"
#include "engine/conf/SkillConst.h"
#include "engine/loader/ImgLoader.h"
#include "engine/ui/UIButton.h"
#include "game/control/HeroControl.h"
#include "game/control/MainControl.h"
#include "game/control/SkillControl.h"
#include "game/model/FightInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/role/Hero.h"
#include "game/view/game/ui/SkillBtnItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace {

struct Slot {
    int kind;
    double x, y;
};
// In the group: the attack at the lower right, the others in an arc around it.
constexpr Slot kSlots[] = {
    {SkillConst::SKILL_ATTACK, 90, 190}, {SkillConst::SKILL_SPRINT, -40, 255}, {SkillConst::SKILL_EX1, -20, 155},
    {SkillConst::SKILL_EX2, 45, 75},     {SkillConst::SKILL_SPL, 150, 50},
};

// The pictures of the main hero's buttons by skill kind; none where he has no skill.
std::array<std::shared_ptr<qv::DisplayObject>, 5> pictures() {
    std::array<std::shared_ptr<qv::DisplayObject>, 5> by{};
    const auto icons = MainControl::getIconArr(UserInfo::userVO->getMainHero());
    // The icon list may be shorter than five: kinds past its end stay null, so four icons leave
    // the special without a picture. The sprint picture is set after the loop and replaces
    // whatever the list gave for that kind.
    for (int kind = SkillConst::SKILL_ATTACK; kind <= SkillConst::SKILL_SPL; ++kind)
        if (static_cast<std::size_t>(kind) < icons.size()) by[kind] = icons[kind];
    by[SkillConst::SKILL_SPRINT] = GameRes::sprint();
    return by;
}

UIButton::Skins skinsOf(const std::shared_ptr<qv::DisplayObject>& picture) {
    // A missing picture becomes an empty Skins, not one that holds a null pointer.
    if (!picture) return {};
    return {picture};
}

}  // namespace

std::shared_ptr<BtnView> BtnView::create() {
    auto view = std::make_shared<BtnView>(Token{});
    view->createView();
    return view;
}

void BtnView::createView() {
    // Added first so that the buttons lie above it. The rectangle covers x 50 to 220 and y 50 to
    // 280 of the group.
    auto pad = addChild(qv::Shape::create());
    pad->graphics().beginFill(0x000000, 0);
    pad->graphics().drawRect(50, 50, 170, 230);
    pad->graphics().endFill();
    const auto skins = pictures();
    const int level = HeroControl::getHeroInfo(UserInfo::userVO->getMainHero())->lv;
    for (const Slot& slot : kSlots) {
        auto button = UIButton::create(skinsOf(skins[slot.kind]), UIButton::SkillCallback(
                                           [](const std::shared_ptr<Hero>& hero, int kind) {
                                               SkillControl::onSkill(hero, kind);
                                           }));
        auto item = addChild(SkillBtnItem::create(button, slot.kind));
        // The place goes on the button, not on the item around it. The item's origin stays that of
        // the group, and playCdEffect lays its overlay by the button's own x and y.
        button->setPosition(slot.x, slot.y);
        // A locked skill keeps its item, only hidden, so no entry of items_ is left null. With an
        // unlock level of 10, a hero of level 9 does not see the button and one of level 10 does.
        item->setVisible(level >= SkillControl::getSkillUnlockLv(slot.kind));
        items_[slot.kind] = item;
    }
    setAlpha(0.9);
}

void BtnView::reSkin() {
    const auto skins = pictures();
    for (const auto& item : items_) {
        item->skillBtn()->resetSkins(skinsOf(skins[item->kind()]));
        // The new picture is still loading: centre it again as the 80 x 80 game square.
        item->skillBtn()->btnType(UIButton::TYPE_GAME);
    }
}

std::shared_ptr<SkillBtnItem> BtnView::item(int kind) const {
    if (kind < 0 || kind >= static_cast<int>(items_.size())) return nullptr;
    return items_[kind];
}

void BtnView::checkGameBtnStat(const Character& role) {
    const auto& main = FightInfo::mainHero;
    // The hero is recognised by objKey, not by address, and without a main hero no button changes.
    if (!main || role.objKey != main->objKey) return;
    // Three separate flags: a hero who may move but not cast keeps the sprint button while the
    // three skill buttons are disabled.
    items_[SkillConst::SKILL_ATTACK]->skillBtn()->isEnabled(role.isMayAttack);
    for (int kind : {SkillConst::SKILL_EX1, SkillConst::SKILL_EX2, SkillConst::SKILL_SPL})
        items_[kind]->skillBtn()->isEnabled(role.isMaySkill);
    items_[SkillConst::SKILL_SPRINT]->skillBtn()->isEnabled(role.isMayMove);
}

void BtnView::playerSkillCd(int kind) {
    // Sprint has to be stopped here, because playCdEffect itself turns back only the attack. The
    // test also keeps the index below within the array.
    if (kind != SkillConst::SKILL_EX1 && kind != SkillConst::SKILL_EX2 && kind != SkillConst::SKILL_SPL) return;
    items_[kind]->playCdEffect();
}
