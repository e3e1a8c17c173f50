#pragma once
// The state of the store's action button for the selected item.

class StoreConst {
public:
    static constexpr int BTN_BUY = 0;       // not owned (a consumable always): the button buys it
    static constexpr int BTN_EQUIP = 1;     // owned, not equipped: the button equips it; selling is offered
    static constexpr int BTN_EQUIPPED = 2;  // equipped: the button does nothing
};
