/*
 * Builds the profile of a new game and works out equipment bonuses by looking up item ids in
 * ResInfo's equipment registry. One sum covers what the profile wears now, the other the
 * difference a swap would make; neither changes the profile.
 */
#include "game/model/UserInfo.h"

#include "engine/conf/ItemConst.h"
#include "engine/conf/MainConst.h"
#include "game/control/EquipControl.h"
#include "game/model/ResInfo.h"
#include "game/model/record/EquipVO.h"

#include <algorithm>

std::shared_ptr<UserVO> UserInfo::newProfile(int releaseType) {
    auto user = std::make_shared<UserVO>();
    user->setName(NEW_PROFILE_NAME);
    user->setLv(1);
    user->setGold(newProfileGold(releaseType));
    user->setExp(0);
    user->setSpeed(userBaseAttrs[2]);
    user->setMainHero(UserVO::DEFAULT_MAIN_HERO);
    user->setPharmacyHp(std::make_shared<IdNumberVO>(ItemConst::PHARMACY_HP, 5));
    user->setPharmacyMp(std::make_shared<IdNumberVO>(ItemConst::PHARMACY_MP, 5));
    user->setExpBottle(std::make_shared<IdNumberVO>(ItemConst::EXP_BOTTLE, 3));
    user->setSpiritMagic(std::make_shared<IdNumberVO>(ItemConst::SPIRIT_MAGIC, 3));
    user->setPartnerHeros(UserVO::IdSet());
    // The set maps an id to itself. The default hero is entered because he is also the main hero
    // set above.
    UserVO::IdSet unlocked;
    unlocked.put(UserVO::DEFAULT_MAIN_HERO, UserVO::DEFAULT_MAIN_HERO);
    user->setUnlockHeros(std::move(unlocked));
    return user;
}

// Needs userVO to be set. Slots holding 0 or an id without a record add nothing. The type ends as
// that of the last piece found: with only a sword and a helmet worn, it is the helmet's.
EquipAttrVO UserInfo::getUserEquipAttr() {
    EquipAttrVO sum;
    const UserVO& user = *userVO;
    for (int id : {user.getEquipSword(), user.getEquipWand(), user.getEquipHelmet(), user.getEquipClothes(),
                   user.getEquipItem()}) {
        if (id == 0) continue;
        auto item = ResInfo::getEquips().getValue(id);
        if (!item) continue;
        for (int attributeId : ItemConst::STAT_ATTRS) sum.add(attributeId, item->getAttributeValue(attributeId));
        sum.type = item->getType();
    }
    return sum;
}

EquipAttrVO UserInfo::getEquipAttr(int itemId) {
    EquipAttrVO change;
    auto item = ResInfo::getEquips().getValue(itemId);
    if (!item) return change;
    auto equipped = ResInfo::getEquips().getValue(EquipControl::getUserEquipId(item.get()));
    // Each stat is new minus worn. If the item gives atk 30 and the worn piece atk 50 and def 10,
    // the change is atk -20 and def -10.
    for (int attributeId : ItemConst::STAT_ATTRS) {
        const bool carried = item->getAttributes().find(attributeId) != nullptr;
        const bool worn = equipped && equipped->getAttributes().find(attributeId) != nullptr;
        // What only the equipped piece gives is lost by the swap.
        if (!carried && !worn) continue;
        // The difference of two ints may not fit an int, so it is taken in long long and clamped
        // before the cast.
        const long long had = worn ? equipped->getAttributeValue(attributeId) : 0;
        const long long diff = (carried ? item->getAttributeValue(attributeId) : 0) - had;
        change.add(attributeId, static_cast<int>(std::clamp<long long>(diff, -2147483647LL - 1, 2147483647LL)));
    }
    change.type = item->getType();
    return change;
}
