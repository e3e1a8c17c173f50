/*
 * Copies a unit record for an actor and keeps level, threshold and experience in step.
 */
#include "game/model/record/RoleVO.h"

#include "game/control/ValueCalcControl.h"
#include "game/model/record/LevelRule.h"

// Experience stays 0 in the copy. A field added to the class must be added here too.
RoleVO::RoleVO(const RoleVO& s) {
    roleId_ = s.roleId_;
    roleName_ = s.roleName_;
    icon_ = s.icon_;
    resId_ = s.resId_;
    type_ = s.type_;
    arms_ = s.arms_;
    race_ = s.race_;
    setLv(s.lv_);
    unlockLv_ = s.unlockLv_;
    maxHp_ = s.maxHp_;
    hp_ = s.hp_;
    spd_ = s.spd_;
    atk_ = s.atk_;
    maxMag_ = s.maxMag_;
    // Needs maxMag_ copied first: against its default of 0, a positive value would be clamped to
    // 0.
    setMag(s.mag_);
    def_ = s.def_;
    dge_ = s.dge_;
    crk_ = s.crk_;
    hpSteal_ = s.hpSteal_;
    price_ = s.price_;
    skillNor_ = s.skillNor_;
    skillSpl_ = s.skillSpl_;
    skillEx1_ = s.skillEx1_;
    skillEx2_ = s.skillEx2_;
}

void RoleVO::setLv(int v) {
    lv_ = v;
    nextLvExp_ = ValueCalcControl::getNextLvExp(v);
}

void RoleVO::setExp(int v) {
    level_rule::applyExp(lv_, exp_, nextLvExp_, [this](int lv) { setLv(lv); }, v);
}
