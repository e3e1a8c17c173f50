#pragma once
// Item types, attribute ids of the item attribute lists, the four consumables and the
// pick-up sheets of the battlefield.

#include <array>
#include <string>

class ItemConst {
public:
    // Item type, one slot per equipment type; 9 is also the store's consumables tab.
    static constexpr int TYPE_SWORDS = 1;
    static constexpr int TYPE_MAGICWAND = 2;
    static constexpr int TYPE_HELMET = 3;
    static constexpr int TYPE_CLOTHES = 4;
    static constexpr int TYPE_ARTIFACT = 5;
    static constexpr int TYPE_ITEM = 9;

    // Attribute ids.
    static constexpr int ATTR_HP = 81000;
    static constexpr int ATTR_MP = 81001;
    static constexpr int ATTR_ATK = 81002;
    static constexpr int ATTR_DEF = 81003;
    static constexpr int ATTR_SPEED = 81004;
    static constexpr int ATTR_DGE = 81005;
    static constexpr int ATTR_CRK = 81006;
    static constexpr int ATTR_HP_STEAL = 81007;
    static constexpr int ATTR_GOLD = 81008;
    static constexpr int ATTR_EXP = 81009;
    // The eight stats an item adds to; gold and experience belong to rewards only.
    static constexpr std::array<int, 8> STAT_ATTRS{ATTR_HP,   ATTR_MP,  ATTR_ATK, ATTR_DEF,
                                                   ATTR_SPEED, ATTR_DGE, ATTR_CRK, ATTR_HP_STEAL};

    // Consumables.
    static constexpr int PHARMACY_HP = 25500001;
    static constexpr int PHARMACY_MP = 25500002;
    static constexpr int EXP_BOTTLE = 25500007;
    static constexpr int SPIRIT_MAGIC = 25500008;

    // Pick-up sheets (keys of the object registry).
    static constexpr int RESID_WAY_POINT = 83800001;
    static constexpr int RESID_COIN = 83900001;
    static constexpr int RESID_HP = 83900002;
    static constexpr int RESID_MP = 83900003;

    // The name of an attribute id in the current language; empty for any other id.
    static std::string getAttuName(int attributeId);
};
