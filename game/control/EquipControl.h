#pragma once
// The rules of the equipment store and the consumables: buying, selling and equipping an
// item, arming the spirit magic, using up an experience bottle, drinking a potion in battle,
// the store's order, the items a level opens and the slot of an item type. Every refused
// action shows its box and changes nothing; every change is saved whole.

#include <memory>
#include <vector>

class EquipVO;
class IdNumberVO;

class EquipControl {
public:
    static constexpr int PHARMACY_LIMIT = 9;  // potions held at most
    static constexpr int ITEM_LIMIT = 100;    // experience bottles or spirit magics held at most

    // Buys the item (it does not test whether it is owned) and equips a piece of equipment at once.
    static void buyEquip(const std::shared_ptr<EquipVO>& item);
    // Gives back a quarter of the price; the store offers it only for an owned item not equipped.
    static void sellEquip(const std::shared_ptr<EquipVO>& item);
    static void equipItem(const std::shared_ptr<EquipVO>& item);
    // The experience bottle opens the hero choice; the spirit magic is armed for the next battle.
    static void useItem(const std::shared_ptr<EquipVO>& item);
    // After the hero choice has given a bottle's experience.
    static void useExpItem();
    // A potion button in battle, with the button's own copy of the count.
    static void usePharmacy(const std::shared_ptr<EquipVO>& item, const std::shared_ptr<IdNumberVO>& stock);

    // The id in the slot of the item's type; 0 for consumables, other types and no item.
    static int getUserEquipId(const EquipVO* item);
    // Ascending by required level, by exchanges in place (equal levels may change places).
    static std::vector<std::shared_ptr<EquipVO>>& sortStoreItems(std::vector<std::shared_ptr<EquipVO>>& list);
    // The store's items that need exactly this level, in the list's order.
    static std::vector<int> getLockEquipByLv(int lv);

private:
    static void setUserEquip(const EquipVO& item);
    static void saveEquipInfo(const std::shared_ptr<EquipVO>& item);
};
