/*
 * Shows one hero's figures and turns presses on its two buttons into changes of the player's
 * party. Setting a record through roleVO() stores the role id and fills the labels, and
 * setButtons() then derives captions and enabled states from the profile. A press edits the
 * profile, has the hero screen rebuild its list if that screen is found, and saves the archive
 * last. The profile is the shared state: the card keeps only the record and its id.
 */
#include "game/view/hero/HeroInfoBox.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/manager/SoundManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIAlert.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/NumberCut.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/ViewConst.h"
#include "game/control/ArchiveManager.h"
#include "game/control/HeroControl.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/UserInfo.h"
#include "game/model/record/RoleVO.h"
#include "game/view/common/ScreenText.h"
#include "game/view/game/ui/GameBar.h"
#include "game/view/hero/HeroView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"

#include <cstdint>

namespace {

constexpr int kLineSize = 16;
constexpr int kButtonCaption = 22;

using screen_text::caption;

// "KEY: base + bonus" with "(+bonus)" in green.
std::string bonusLine(const char* key, int base, std::int64_t bonus) {
    // The sum is 64-bit because the bonus is, and is clamped only afterwards, so a huge level
    // cannot wrap it. A base of 500 with a bonus of 300 prints 800 followed by (+300).
    const int shown = NumberCut::clampToInt(base + bonus);
    return screen_text::styledLine(caption(key) + std::to_string(shown), "(+" + std::to_string(bonus) + ")",
                                   0x00FF00, kLineSize);
}

}  // namespace

std::shared_ptr<HeroInfoBox> HeroInfoBox::create() {
    auto box = std::make_shared<HeroInfoBox>(Token{});
    box->build();
    return box;
}

void HeroInfoBox::build() {
    lvTxt = screen_text::label(*this, 24, 0, 0);
    iconImg = UIImage::create(GameRes::iconBox(), Point{100, 100});
    iconImg->setPosition(0, 34);
    addChild(iconImg);

    constexpr double right = 115;
    nameTxt = screen_text::label(*this, 22, right, 0, FontInfoConfig::COLOR_VIREGREEN);
    expTxt = screen_text::label(*this, kLineSize, right, 32);
    // The range 0 of 1 only fills the constructor; setHeroInfo() puts in the real experience.
    expBar = GameBar::create(0, 1, 180, 12, FontInfoConfig::COLOR_BLOOD_EXP, "", false);
    addChild(expBar);
    expBar->setPosition(right + 70, 36);
    armsTxt = screen_text::label(*this, kLineSize, right, 56);
    raceTxt = screen_text::label(*this, kLineSize, right + 200, 56);
    hpTxt = screen_text::label(*this, kLineSize, right, 80);
    mpTxt = screen_text::label(*this, kLineSize, right + 200, 80);
    atkTxt = screen_text::label(*this, kLineSize, right, 104);
    defTxt = screen_text::label(*this, kLineSize, right + 200, 104);
    speedTxt = screen_text::label(*this, kLineSize, right, 128);
    dgeTxt = screen_text::label(*this, kLineSize, right + 200, 128);
    crkTxt = screen_text::label(*this, kLineSize, right + 320, 128);

    auto button = [this](const char* name, double x) {
        auto made = UIButton::create({GameRes::buttonHeroUp(), GameRes::buttonHeroDown()},
                                     [this](qv::Event& event) { onClick(event); });
        // onClick() tells the two buttons apart by this name alone, so the strings here and there
        // must match.
        made->setName(name);
        addChild(made);
        made->setPosition(x, 150);
        return made;
    };
    mainHeroBtn = button("mainHeroBtn", right + 20);
    partnerBtn = button("partnerBtn", right + 220);
}

void HeroInfoBox::roleVO(std::shared_ptr<RoleVO> role) {
    // A null record is stored but leaves roleId and the labels as they were. Otherwise roleId must
    // be set before setHeroInfo(), because setButtons() works from it.
    roleVO_ = std::move(role);
    if (!roleVO_) return;
    roleId = roleVO_->getRoleId();
    setHeroInfo();
}

void HeroInfoBox::setHeroInfo() {
    if (!roleVO_) return;
    const RoleVO& role = *roleVO_;
    const auto record = HeroControl::getHeroInfo(role.getRoleId());
    const std::int64_t lv = record->lv;

    iconImg->filePath(AssetsUtil::getUrlByResourceId(role.getIcon(), "png"));
    lvTxt->setTextContent("Lv: " + std::to_string(lv));
    nameTxt->setTextContent(role.getRoleName());
    expTxt->setTextContent(caption("TXT_EXP"));
    // The bar's full length is what the stored level needs for the next one, so level and
    // experience must come from the same record.
    expBar->setBarValue(record->exp, ValueCalcControl::getNextLvExp(record->lv));
    armsTxt->setTextContent(caption("TXT_ARMS") + HeroControl::getHeroArmsName(role.getArms()));
    raceTxt->setTextContent(caption("TXT_RACE") + HeroControl::getHeroRaceName(role.getRace()));
    // The level's share is worked out here and not read from the role: level 3 adds 300 HP, 60 MP
    // and 30 each to attack and defence. The speed bonus differs, as it comes from the profile and
    // is the same for each hero.
    hpTxt->sethtmlText(bonusLine("TXT_HP", role.getHp(), lv * 100));
    mpTxt->sethtmlText(bonusLine("TXT_MP", role.getMag(), lv * 20));
    atkTxt->sethtmlText(bonusLine("TXT_ATK", role.getAtk(), lv * 10));
    defTxt->sethtmlText(bonusLine("TXT_DEF", role.getDef(), lv * 10));
    speedTxt->sethtmlText(bonusLine("TXT_SPEED", role.getSpd(), UserInfo::userVO->getSpeed()));
    dgeTxt->setTextContent(caption("TXT_DGE") + std::to_string(role.getDge()) + "%");
    crkTxt->setTextContent(caption("TXT_CRK") + std::to_string(role.getCrk()) + "%");
    setButtons();
}

// The states are applied in layers. The main hero has both buttons disabled, since he can neither
// be chosen again nor be his own partner. A current partner keeps both enabled, so a press can
// promote him or send him away. The unlock test comes last because it must override the rest: a
// locked hero gets neither button.
void HeroInfoBox::setButtons() {
    UserVO& user = *UserInfo::userVO;
    const bool isMain = roleId == user.getMainHero();
    mainHeroBtn->isEnabled(!isMain);
    partnerBtn->isEnabled(!isMain);
    mainHeroBtn->setTxtLabel(ResourceUtil::getLanguageStr(isMain ? "TXT_HAS_PLAYED" : "TXT_MAIN_HERO"), kButtonCaption);
    const bool isPartner = user.getPartnerHeros().containsKey(roleId);
    partnerBtn->setTxtLabel(ResourceUtil::getLanguageStr(isPartner ? "TXT_HAS_PLAYED" : "TXT_PARTNER_FIGHT"),
                            kButtonCaption);
    if (!user.getUnlockHeros().containsKey(roleId)) {
        mainHeroBtn->isEnabled(false);
        partnerBtn->isEnabled(false);
    }
}

void HeroInfoBox::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    if (!pressed) return;
    auto keep = shared_from_this();  // the refresh below rebuilds what holds this card's hero
    UserVO& user = *UserInfo::userVO;
    auto& partners = user.getPartnerHeros();
    if (pressed->name() == "mainHeroBtn") {
        user.setMainHero(roleId);
        // A partner who becomes main hero leaves the partner list, so he does not take two places
        // in the party.
        partners.remove(roleId);
        SoundManager::playFightSound();
    } else if (pressed->name() == "partnerBtn") {
        // The partner button is a toggle: a second press takes the hero out again, whatever the
        // party's size. Joining needs a free place, so with MAX_PARTNERS at 2 a third partner only
        // gets the alert.
        if (partners.containsKey(roleId)) {
            partners.remove(roleId);
        } else if (roleId != user.getMainHero()) {
            if (user.getPartnerCount() < MAX_PARTNERS) {
                HeroControl::addPartnerHero(roleId);
                SoundManager::playFightSound();
            } else {
                UIAlert::show(ResourceUtil::getLanguageStr("MSG_NOT_PLAY"));
            }
        }
    } else {
        // An unknown name leaves before the refresh and the save below.
        return;
    }
    // If the hero view is not found or has another type, the refresh is skipped but the save still
    // runs.
    if (auto view = std::dynamic_pointer_cast<HeroView>(ViewManager::getView(ViewConst::VIEW_HERO)))
        view->resetHeroList();
    ArchiveManager::saveArchive();
}
