#pragma once
// The equipment rules. So far only the slot of an item's type, which the profile's bonus
// preview reads.

class EquipVO;

class EquipControl {
public:
    // The id in the slot of the item's type; 0 for consumables, other types and no item.
    static int getUserEquipId(const EquipVO* item);
};
