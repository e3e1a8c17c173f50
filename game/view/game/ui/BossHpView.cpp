/*
 * Builds a boss's name label and HP bar once, from the record given to setRoleInfo, and passes
 * later HP values on to the bar.
 */
#include "game/view/game/ui/BossHpView.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/MainConst.h"
#include "engine/ui/UILabel.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/record/RoleLoadVO.h"
#include "game/model/record/RoleVO.h"
#include "game/view/game/ui/GameBar.h"

#include <string>

BossHpView::BossHpView(Token) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void BossHpView::setRoleInfo(std::shared_ptr<RoleLoadVO> record) {
    // One view stays with one boss: after a unit record is found, further calls change nothing.
    // After a failed lookup roleVO_ is still null, so another record can be tried.
    if (roleVO_ || !record) return;
    roleLoad_ = std::move(record);
    roleVO_ = ResInfo::getRoleVOList().getValue(roleLoad_->getRoleId());
    if (!roleVO_) return;
    nameTxt_ = addChild(UILabel::create());
    nameTxt_->setFontSize(20);
    nameTxt_->setFontWeight(true);
    nameTxt_->setTextColor(FontInfoConfig::COLOR_WHILE);
    nameTxt_->setPosition(10, 0);
    setNameTxt();
    const int hp = roleLoad_->getHp();
    // The record's HP serves as value and total, so the bar starts full.
    hpBar = addChild(GameBar::create(hp, hp, MainConst::APP_WIDTH / 2 - 30, 26, FontInfoConfig::COLOR_BLOOD, "HP:"));
    hpBar->setPosition(0, 30);
}

void BossHpView::setHpBarValue(int value) {
    // No bar exists until setRoleInfo succeeds; earlier values are dropped.
    if (hpBar) hpBar->setBarValue(value);
}

void BossHpView::setNameTxt() {
    if (!roleVO_) return;
    const auto& troop = GameInfo::currTroopVO;
    // Without a current troop the level prints as 0.
    nameTxt_->setTextContent(roleVO_->getRoleName() + " lv." + std::to_string(troop ? troop->getLevel() : 0));
}
