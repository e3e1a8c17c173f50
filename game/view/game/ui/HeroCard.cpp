/*
 * Builds a unit's card from its record and a Layout, and updates it afterwards. build is the step
 * the rest depends on: it stores the record, creates the children, reads the level and fills
 * portrait and name through refView. Until it has run with a record, the setters and refreshes do
 * nothing. setNameTxt is virtual so that a kind of card can renew level_ before printName uses it.
 */
#include "game/view/game/ui/HeroCard.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/NumberCut.h"
#include "game/control/HeroControl.h"
#include "game/model/UserInfo.h"
#include "game/model/record/RoleVO.h"
#include "game/view/game/ui/GameBar.h"
#include "platform/display/Bitmap.h"

#include <cstdint>

HeroCard::HeroCard() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

std::string HeroCard::nameLine(const std::string& name, int level) {
    // U+00B7 in UTF-8; a cut there never splits a code point.
    const std::size_t dot = name.find("\xC2\xB7");
    // Without a dot, find returns npos and substr keeps the whole name. "Abc·Def" at level 7 gives
    // "Abc lv.7".
    return name.substr(0, dot) + " lv." + std::to_string(level);
}

void HeroCard::build(std::shared_ptr<RoleVO> role, const Layout& at) {
    roleVO_ = std::move(role);
    if (!roleVO_) return;
    auto plate = addChild(GameRes::headNameBox());
    plate->setPosition(at.plateX, at.plateY);
    plate->setWidth(at.plateW);
    plate->setHeight(at.plateH);
    iconImg_ = addChild(UIImage::create(GameRes::iconBox(), Point{at.portraitSize, at.portraitSize}));
    iconImg_->setScale(at.portraitScale);
    nameTxt_ = addChild(UILabel::create());
    nameTxt_->setFontSize(18);
    nameTxt_->setFontWeight(true);
    nameTxt_->setTextColor(FontInfoConfig::COLOR_WHILE);
    nameTxt_->setPosition(at.nameX, at.nameY);
    // Read before the bars and the name, which both use it.
    level_ = HeroControl::getHeroInfo(roleVO_->getRoleId())->lv;
    const UserVO& user = *UserInfo::userVO;
    // 64 bits keep the sums below from overflowing before clampToInt brings them back to int. With
    // 500 HP from the user, 300 from the unit and level 5, the bar starts at 500 + 300 + 500 =
    // 1300.
    const std::int64_t lv = level_;
    const int hp = NumberCut::clampToInt(std::int64_t{user.getHp()} + roleVO_->getHp() + lv * 100);
    const int mp = NumberCut::clampToInt(std::int64_t{user.getMp()} + roleVO_->getMag() + lv * 20);
    hpBar = addChild(GameBar::create(hp, hp, at.barWidth, 15, FontInfoConfig::COLOR_BLOOD, "HP:"));
    hpBar->setPosition(at.hpX, at.hpY);
    mpBar = addChild(GameBar::create(mp, mp, at.barWidth, 15, FontInfoConfig::COLOR_BLOOD_MP, "MP:"));
    mpBar->setPosition(at.hpX, at.mpY);
    // Must come before the buff row, whose x needs the width of the printed name. The call reaches
    // the subclass's setNameTxt, as build runs after construction.
    refView();
    // Placed once beside the first printed name; a longer name later runs under it.
    buffBox = addChild(qv::Container::create());
    buffBox->setPosition(nameTxt_->x() + nameTxt_->width() + 10, at.buffY);
}

void HeroCard::setHpBarValue(int value) {
    if (hpBar) hpBar->setBarValue(value);
}

void HeroCard::setMpBarValue(int value) {
    if (mpBar) mpBar->setBarValue(value);
}

void HeroCard::refView() {
    setIconImg();
    setNameTxt();
}

void HeroCard::setNameTxt() { printName(); }

void HeroCard::setIconImg() {
    // build creates iconImg_ whenever it has a record, so testing the record covers both.
    if (roleVO_) iconImg_->filePath(AssetsUtil::getUrlByResourceId(roleVO_->getIcon()));
}

void HeroCard::printName() {
    if (roleVO_) nameTxt_->setTextContent(nameLine(roleVO_->getRoleName(), level_));
}
