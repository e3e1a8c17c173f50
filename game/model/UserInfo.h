#pragma once
// The player's profile, the result of the current battle, the owned equipment and the
// base values of the bonus stats; the profile of a new game and the equipment bonuses.

#include "engine/conf/MainConst.h"
#include "engine/utils/HashMap.h"
#include "game/model/RewardVO.h"
#include "game/model/record/EquipAttrVO.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/UserVO.h"

#include <array>
#include <functional>
#include <memory>


class UserInfo {
public:
    inline static std::shared_ptr<UserVO> userVO = std::make_shared<UserVO>();
    // None before the first battle.
    inline static std::shared_ptr<RewardVO> rewardVO;
    // Owned equipment: item id to item id.
    inline static HashMap<int> buyEquipList;
    // hp, mp, speed, atk, def, dge, crk, hpSteal.
    static constexpr std::array<int, 8> userBaseAttrs{0, 0, 3, 0, 0, 0, 0, 0};
    // The battle's top bar shows the gold through this while it is on screen.
    inline static std::function<void()> onGoldChanged;

    static constexpr const char* NEW_PROFILE_NAME = "玩家名称";

    // A new profile with the defaults of the edition.
    static void initUserVO() { userVO = newProfile(); }
    static std::shared_ptr<UserVO> newProfile(int releaseType = MainConst::releaseType);
    // 12000 in the free edition (1), 180000 in the full one (2).
    static int newProfileGold(int releaseType = MainConst::releaseType) { return releaseType == 1 ? 12000 : 180000; }
    static void addBuyEquipList(const EquipVO& item) { buyEquipList.put(item.getId(), item.getId()); }
    static void delBuyEquipList(const EquipVO& item) { buyEquipList.remove(item.getId()); }
    // Both read an item's eight stats by their exact ids, as EquipVO::getAttributeValue does:
    // a key written otherwise (" 81002", "081002") is no stat.
    // Sum of the attributes of the five equipped items, in slot order.
    static EquipAttrVO getUserEquipAttr();
    // The change that equipping the item would make against the item now in its slot.
    static EquipAttrVO getEquipAttr(int itemId);
};
