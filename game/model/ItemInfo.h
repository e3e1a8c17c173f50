#pragma once
// The store's item list and its current tab.

#include "game/model/record/EquipVO.h"

#include <memory>
#include <vector>

class ItemInfo {
public:
    // Every item of item.xml in file order: the store's list.
    inline static std::vector<std::shared_ptr<EquipVO>> equipList;
    // The store's tab as an item type of ItemConst; 0 until the store sets it.
    inline static int currItemType = 0;

    static void initEquipList() { equipList.clear(); }
};
