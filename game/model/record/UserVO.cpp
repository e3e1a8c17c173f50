/*
 * Keeps the player's level, gold, stats and consumable stocks consistent as they change. Level and
 * experience go through the shared level rule, bonus stats are rebuilt from the base values in
 * UserInfo, and the hero sets are made on first use.
 */
#include "game/model/record/UserVO.h"

#include "engine/conf/ItemConst.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/UserInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/LevelRule.h"

#include <algorithm>

void UserVO::setLv(int v) {
    lv_ = v;
    nextLvExp_ = ValueCalcControl::getNextLvExp(v);
}

void UserVO::setGold(int v) {
    gold_ = v;
    // Called after gold_ is stored, so a listener that reads the profile sees the new amount.
    if (UserInfo::onGoldChanged) UserInfo::onGoldChanged();
}

void UserVO::setExp(int v) {
    // The rule holds nextLvExp_ by reference, so the setLv callback must refresh it for the next
    // pass to compare against the new level's threshold.
    level_rule::applyExp(lv_, exp_, nextLvExp_, [this](int lv) { setLv(lv); }, v);
}

UserVO::IdSet& UserVO::getPartnerHeros() {
    if (!partnerHeros_) partnerHeros_.emplace();
    return *partnerHeros_;
}

UserVO::IdSet& UserVO::getUnlockHeros() {
    // Only a missing set gets the defaults; one that is present but empty stays empty.
    if (!unlockHeros_) {
        unlockHeros_.emplace();
        unlockHeros_->put(DEFAULT_MAIN_HERO, DEFAULT_MAIN_HERO);
        unlockHeros_->put(DEFAULT_SECOND_HERO, DEFAULT_SECOND_HERO);
    }
    return *unlockHeros_;
}

void UserVO::setUserInfo(const std::optional<EquipAttrVO>& equipment) {
    if (!equipment) return;
    const auto& base = UserInfo::userBaseAttrs;  // hp, mp, speed, atk, def, dge, crk, hpSteal
    // Starts from the base values, not the current stats, so repeated calls don't pile up: base hp
    // 100 with 30 from equipment gives 130 each time.
    EquipAttrVO sum;
    sum.hp = base[0];
    sum.mp = base[1];
    sum.speed = base[2];
    sum.atk = base[3];
    sum.def = base[4];
    sum.dge = base[5];
    sum.crk = base[6];
    sum.hpSteal = base[7];
    // The same saturating sums as the equipment's own.
    sum.add(ItemConst::ATTR_HP, equipment->hp);
    sum.add(ItemConst::ATTR_MP, equipment->mp);
    sum.add(ItemConst::ATTR_SPEED, equipment->speed);
    sum.add(ItemConst::ATTR_ATK, equipment->atk);
    sum.add(ItemConst::ATTR_DEF, equipment->def);
    sum.add(ItemConst::ATTR_DGE, equipment->dge);
    sum.add(ItemConst::ATTR_CRK, equipment->crk);
    sum.add(ItemConst::ATTR_HP_STEAL, equipment->hpSteal);
    hp_ = sum.hp;
    mp_ = sum.mp;
    speed_ = sum.speed;
    atk_ = sum.atk;
    def_ = sum.def;
    dge_ = sum.dge;
    crk_ = sum.crk;
    hpSteal_ = sum.hpSteal;
}

bool UserVO::checkIsEquipById(int itemId) const {
    return equipSword_ == itemId || equipWand_ == itemId || equipHelmet_ == itemId || equipClothes_ == itemId ||
           equipItem_ == itemId;
}

void UserVO::setItemNum(const EquipVO& item, int count) {
    for (const auto* stock : {&pharmacyHp_, &pharmacyMp_, &expBottle_, &spiritMagic_}) {
        // Stocks not yet made are skipped, and the first one with a matching id takes the whole
        // change.
        if (*stock && (*stock)->getId() == item.getId()) {
            // Summed in 64 bits, then clamped: a stock of 3 with count -5 ends at 0.
            const long long num = static_cast<long long>((*stock)->getNum()) + count;
            (*stock)->setNum(static_cast<int>(std::clamp<long long>(num, 0, 2147483647LL)));
            return;
        }
    }
}
