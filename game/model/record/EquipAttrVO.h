#pragma once
// Stat sums of the equipped items, or the change that one item would make.

struct EquipAttrVO {
    int hp = 0;
    int mp = 0;
    int atk = 0;
    int def = 0;
    int speed = 0;
    int dge = 0;
    int crk = 0;
    int hpSteal = 0;
    int type = 0;  // an item type of ItemConst

    // Adds value to the field that an attribute id names; other ids add nothing.
    void add(int attributeId, int value);
};
