/*
 * Shows a hero's four skills and the details of one chosen slot. Giving it a role builds the
 * widgets the first time and only re-skins the slot buttons later; both ways end in setSkillInfo,
 * which redraws the details, locks, levels, cost and action buttons from the role, the skill table
 * and the user's records. The slot buttons call setSkillInfo directly, while the upgrade, unlock
 * and store buttons share onClick and are told apart by name. The skill id stored by the last
 * redraw is the one an upgrade applies to.
 */
#include "game/view/hero/SkillInfoBox.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/SkillConst.h"
#include "engine/loader/ImgLoader.h"
#include "engine/manager/SoundManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/object/ResImgVO.h"
#include "engine/object/skill/SkillVO.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/NumberCut.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/ViewConst.h"
#include "game/control/HeroControl.h"
#include "game/control/MainControl.h"
#include "game/control/SkillControl.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/buff/Buff.h"
#include "game/model/buff/BuffFactory.h"
#include "game/model/record/RoleVO.h"
#include "game/view/common/ScreenText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"

namespace {

// Turns a button's position into its slot constant. The selection ring uses the slot value itself
// as a button index, so the constants have to agree with their positions here.
constexpr int kSlots[SkillInfoBox::SLOTS] = {SkillConst::SKILL_ATTACK, SkillConst::SKILL_EX1, SkillConst::SKILL_EX2,
                                             SkillConst::SKILL_SPL};
constexpr double kRight = 300;
constexpr double kFirstRow = 100;
constexpr double kRowStep = 26;

// Rows count from 1: row(1) is 100 and row(7) is 100 + 26 * 6 = 256.
double row(int n) { return kFirstRow + kRowStep * (n - 1); }

using screen_text::caption;

// A missing picture gives an empty skin list, not a list holding a null entry.
UIButton::Skins skinsOf(const std::shared_ptr<ImgLoader>& picture) {
    if (!picture) return {};
    return {picture};
}

}  // namespace

std::shared_ptr<SkillInfoBox> SkillInfoBox::create() { return std::make_shared<SkillInfoBox>(Token{}); }

// A null role is stored but leaves the panel as it looks; setSkillInfo and onClick then return at
// once until a real role comes.
void SkillInfoBox::roleVO(std::shared_ptr<RoleVO> role) {
    roleVO_ = std::move(role);
    if (!roleVO_) return;
    if (!built_) createView();
    else refView();
    setSkillInfo(SkillConst::SKILL_ATTACK);
}

void SkillInfoBox::createView() {
    built_ = true;
    // Icons are taken by position, so the result must have an entry for each of the four slots; an
    // entry may be null.
    const auto icons = MainControl::getIconArr(roleVO_->getRoleId(), true);
    for (int i = 0; i < SLOTS; ++i) {
        auto btn = UIButton::create(skinsOf(icons[i]), [this](const std::shared_ptr<Hero>&, int slot) {
            setSkillInfo(slot);
            SoundManager::playSelectSkillSound();
        });
        btn->btnType(UIButton::TYPE_GAME);
        btn->skillType(kSlots[i]);
        // The buttons stand at 40, 140, 240 and 340. This point is treated as the button's middle:
        // the ring and the level text are centred on it.
        btn->setPosition(40 + BUTTON_STEP * i, BUTTON_Y);
        addChild(btn);
        skillBtns[i] = btn;
        auto level = screen_text::label(*this, 20, 0, BUTTON_Y + 44);
        level->setFontWeight(true);
        skillLvTxts[i] = level;
    }
    selRing = qv::Shape::create();
    selRing->graphics().lineStyle(4, FontInfoConfig::COLOR_YELLOW);
    selRing->graphics().drawCircle(0, 0, 40);
    // The ring is added after the buttons and lies over the chosen one, so it must not take the
    // taps meant for it.
    selRing->setMouseEnabled(false);
    addChild(selRing);

    nameTxt = screen_text::label(*this, 20, 0, row(1), FontInfoConfig::COLOR_VIREGREEN);
    skillLvTxt = screen_text::label(*this, 20, kRight, row(1));
    unlockLvTxt = screen_text::label(*this, 20, 0, row(2), FontInfoConfig::COLOR_GREEN);
    effectTypeTxt = screen_text::label(*this, 18, kRight, row(2));
    distTxt = screen_text::label(*this, 18, 0, row(3));
    cdTxt = screen_text::label(*this, 18, kRight, row(3));
    mpTxt = screen_text::label(*this, 18, 0, row(4));
    damageTxt = screen_text::label(*this, 18, 0, row(5));
    modeTxt = screen_text::label(*this, 18, 0, row(6));
    // The buff rows are taller: a description may take two lines.
    buffTxt = screen_text::label(*this, 18, 0, row(7));
    debuffTxt = screen_text::label(*this, 18, 0, row(7) + 40);
    buffIcon = UIImage::create();
    debuffIcon = UIImage::create();
    for (auto* icon : {&buffIcon, &debuffIcon}) {
        (*icon)->setMouseEnabled(false);
        addChild(*icon);
    }
    // Only the height is fixed here; showBuff sets the x, which depends on the width of the text
    // before the icon.
    buffIcon->setY(row(7));
    debuffIcon->setY(row(7) + 40);
    buffDescTxt = screen_text::label(*this, 14, 0, row(7), FontInfoConfig::COLOR_GREEN);
    debuffDescTxt = screen_text::label(*this, 14, 0, row(7) + 40, FontInfoConfig::COLOR_GREEN);
    for (auto* desc : {&buffDescTxt, &debuffDescTxt}) {
        (*desc)->setMultiline(true);
        (*desc)->setWidth(DESC_WIDTH);
    }

    // This is 256 + 84 = 340, which leaves room under the second buff row at 296.
    const double buttonsY = row(7) + 84;
    // Upgrade and unlock share one place. That works because setSkillInfo never shows both: one
    // needs an unlocked hero, the other a locked one.
    upgradeBtn = button("upgradeBtn", "TXT_UPGRADE", false, 0, buttonsY);
    unlockBtn = button("unlockBtn", "TXT_UNLOCK", false, 0, buttonsY);
    costGold = GoldItem::create();
    costGold->setGoldFontSize(16);
    costGold->setGoldColor(FontInfoConfig::COLOR_WHILE);
    costGold->setMouseEnabled(false);
    addChild(costGold);
    // Needs the finished upgrade button, since the cost stands 16 to the right of its edge.
    costGold->setPosition(upgradeBtn->width() + 16, buttonsY + 16);
    storeBtn = button("storeBtn", "TXT_STORE", true, kRight + 80, buttonsY + 5);
}

// Every button made here reports to onClick, which compares names, so a new name needs its own
// branch there.
std::shared_ptr<UIButton> SkillInfoBox::button(const char* name, const char* key, bool small, double x, double y) {
    auto made = small ? UIButton::create({GameRes::button_smallIcon(), GameRes::button_smallDownIcon()},
                                         [this](qv::Event& event) { onClick(event); })
                      : UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()},
                                         [this](qv::Event& event) { onClick(event); });
    made->setName(name);
    made->setTxtLabel(ResourceUtil::getLanguageStr(key), 22);
    made->setPosition(x, y);
    addChild(made);
    return made;
}

void SkillInfoBox::refView() {
    const auto icons = MainControl::getIconArr(roleVO_->getRoleId(), true);
    for (int i = 0; i < SLOTS; ++i) {
        // Only the skins change; the callbacks, slots and places given in createView stay.
        skillBtns[i]->resetSkins(skinsOf(icons[i]));
        skillBtns[i]->btnType(UIButton::TYPE_GAME);
    }
}

// The damage line is emptied through the html setter that also fills it. The cost is hidden here,
// but setSkillInfo shows it again afterwards if the hero is still locked.
void SkillInfoBox::clearDetails() {
    for (auto* line : {&nameTxt, &skillLvTxt, &unlockLvTxt, &effectTypeTxt, &distTxt, &cdTxt, &mpTxt, &modeTxt,
                       &buffTxt, &debuffTxt, &buffDescTxt, &debuffDescTxt})
        (*line)->setTextContent("");
    damageTxt->sethtmlText("");
    buffIcon->filePath(std::nullopt);
    debuffIcon->filePath(std::nullopt);
    costGold->setUserGold(0);
    costGold->setVisible(false);
}

void SkillInfoBox::showBuff(int buffId, const char* prefix, UILabel& line, UIImage& icon, UILabel& desc) {
    // An id of 0 means no buff, so the factory is not asked and the line shows the word for none.
    const auto buff = buffId ? BuffFactory::getInstance().createBuff(buffId) : nullptr;
    line.setTextContent(prefix + (buff ? buff->buffName : ResourceUtil::getLanguageStr("TXT_NONE")));
    const auto record = ResInfo::getObjsList().getValue(buffId);
    if (record) icon.filePath(AssetsUtil::getUrlByResourceId(record->getImgIcon(), "png"));
    else icon.filePath(std::nullopt);
    // Has to follow the new text, as the places depend on its width: a line at 0 that is 90 wide
    // puts the icon at 94 and the description at 118.
    icon.setX(line.x() + line.width() + 4);
    desc.setTextContent(buff ? buff->buffDesc : "");
    desc.setX(icon.x() + 24);
}

void SkillInfoBox::setSkillInfo(int slot) {
    if (!roleVO_ || !built_) return;
    const RoleVO& role = *roleVO_;
    currSlot = slot;
    // Kept for onClick, which upgrades this skill; it is set even if the table has no record for
    // it.
    currSkillId = SkillControl::getSkillId(&role, slot);
    const auto skill = ResInfo::getSkillInfoList().getValue(currSkillId);
    // Stays 0 for an empty slot, so the level check further down doesn't count the slot as locked;
    // the upgrade button is then hidden by the missing skill instead.
    int unlockLv = 0;
    if (skill) {
        const int lv = HeroControl::getHeroSkillLv(HeroControl::skillLevelKey(role.getRoleId(), currSkillId));
        unlockLv = SkillControl::getSkillUnlockLv(slot);
        // The plain attack is shown with no cooldown and no magic cost, whatever its record says.
        const bool attack = slot == SkillConst::SKILL_ATTACK;
        nameTxt->setTextContent(caption("TXT_SKILL_NAME") + skill->getName());
        skillLvTxt->setTextContent(caption("TXT_SKILL_LV") + std::to_string(lv));
        unlockLvTxt->setTextContent(caption("TXT_HERO_LV") + std::to_string(unlockLv) + " " +
                                    ResourceUtil::getLanguageStr("TXT_UNLOCK"));
        // A group of no known kind has no name: the caption stands alone.
        effectTypeTxt->setTextContent(caption("TXT_EFFECT_TYPE") +
                                      SkillControl::getEffectTypeName(&role, slot).value_or(""));
        distTxt->setTextContent(caption("TXT_ATTACK_DISTANCE") + std::to_string(skill->getDist()));
        cdTxt->setTextContent(caption("TXT_CD_TIME") + std::to_string(attack ? 0 : skill->getCd()));
        mpTxt->setTextContent(caption("TXT_MAGIC_COST") + std::to_string(attack ? 0 : skill->getMpCast()));
        // Each figure is cut by itself: 12 at level 3 is 19 (+7), not 19 (+7.2).
        const double bonus = lv * (skill->getHitCast() / 5.0);
        // Each level adds a fifth of the base figure. Dividing by 5.0 keeps the fraction; in whole
        // numbers 12 / 5 would be 2 and the bonus at level 3 would be 6 instead of 7.2.
        damageTxt->sethtmlText(screen_text::styledLine(
            caption("TXT_SKILL_DAMAGE") + std::to_string(NumberCut::toInt(skill->getHitCast() + bonus)),
            "(+" + std::to_string(NumberCut::toInt(bonus)) + ")", 0x00FF00, 18));
        modeTxt->setTextContent(caption("TXT_OPERATION_MODE") +
                                ResourceUtil::getLanguageStr(skill->getActionMode() == 1 ? "TXT_TELEPORT" : "TXT_NORMAL"));
        showBuff(skill->getBuff(), "buff: ", *buffTxt, *buffIcon, *buffDescTxt);
        showBuff(skill->getDebuff(), "debuff: ", *debuffTxt, *debuffIcon, *debuffDescTxt);
        costGold->setVisible(true);
        // The cost is worked out from the present level. For a locked hero the price replaces it
        // at the end of this method.
        costGold->setUserGold(HeroControl::getLevelUpUseGlod(skill->getLevelUpCast(), lv));
    } else {
        // Nothing of the slot shown before may stay: it would read as this slot's skill.
        clearDetails();
    }

    // Keeps the ring on a real button: a slot of 7 would end on index 3, a negative one on index
    // 0.
    const int index = std::clamp(slot, 0, SLOTS - 1);
    selRing->setPosition(skillBtns[index]->x(), skillBtns[index]->y());

    const int heroLv = HeroControl::getHeroInfo(role.getRoleId())->lv;
    // Slots 2 and 3 look shut below their unlock level; the buttons react all the same.
    for (int i = 2; i < SLOTS; ++i) {
        // A hero exactly at the unlock level counts as open. The tint is set on every pass, with
        // amount 0 for open slots, so a lock shown for the previous hero doesn't stay.
        const bool shut = heroLv < SkillControl::getSkillUnlockLv(kSlots[i]);
        GameEffectUtil::toChangeColor(skillBtns[i], 0, LOCK_TINT, shut ? LOCK_TINT_AMOUNT : 0);
        skillLvTxts[i]->setVisible(!shut);
    }

    // This concerns the chosen slot only: below its level the skill level is hidden and the
    // required hero level turns red.
    const bool belowUnlock = heroLv < unlockLv;
    skillLvTxt->setVisible(!belowUnlock);
    unlockLvTxt->setTextColor(belowUnlock ? FontInfoConfig::COLOR_RED : FontInfoConfig::COLOR_GREEN);

    // All four levels are written anew, not just the chosen one, and each is centred after its
    // text is set because the width changes with the digits.
    for (int i = 0; i < SLOTS; ++i) {
        const int id = SkillControl::getSkillId(&role, kSlots[i]);
        const bool known = ResInfo::getSkillInfoList().getValue(id) != nullptr;
        auto& text = *skillLvTxts[i];
        text.setTextContent(known ? std::to_string(HeroControl::getHeroSkillLv(HeroControl::skillLevelKey(role.getRoleId(), id)))
                                  : "");
        text.setX(skillBtns[i]->x() - text.width() / 2);
    }

    const bool unlocked = UserInfo::userVO->getUnlockHeros().containsKey(role.getRoleId());
    unlockBtn->setVisible(!unlocked);
    // Takes three things at once: the hero is unlocked, the slot holds a known skill and the
    // hero's level reaches it.
    upgradeBtn->setVisible(unlocked && skill && heroLv >= unlockLv);
    // Comes last so that the hero's price wins over the upgrade cost set above, and shows even
    // when the slot has no skill.
    if (!unlocked) {
        costGold->setVisible(true);
        costGold->setUserGold(role.getPrice());
    }
}

void SkillInfoBox::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    if (!pressed || !roleVO_) return;
    // Holds the panel until this method returns, even if the calls below lead to the screen being
    // dropped.
    auto keep = shared_from_this();
    const int roleId = roleVO_->getRoleId();
    if (pressed->name() == "upgradeBtn") {
        HeroControl::levelUpSkill(roleId, currSkillId);
        SoundManager::playLevelUpSound();
    } else if (pressed->name() == "unlockBtn") {
        HeroControl::unlockHero(roleId);
    } else if (pressed->name() == "storeBtn") {
        ViewManager::showWin(ViewConst::WIN_STORE, true);
    }
}
