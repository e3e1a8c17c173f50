#pragma once
// A pick-up dropped on the battlefield: a coin, an HP bottle or an MP bottle, looping its
// sheet until a moving hero takes it or the scene is cleared.

#include "engine/object/AnimationObj.h"

#include <memory>

class Character;

class Item : public AnimationObj {
public:
    static constexpr int TEXT_SIZE = 20;
    static constexpr int COIN_GOLD = 40;  // per difficulty step, and per troop level at most
    static constexpr int HP_LEAST = 800, HP_MOST = 2000;
    static constexpr int MP_LEAST = 500, MP_MOST = 1000;

    static std::shared_ptr<Item> create(const std::shared_ptr<ResImgVO>& record, bool showShadow = true,
                                        int playType = PlayTypeConst::LOOP_YES);

    // Into the battle scene's item layer and the registry, under a key of its resource id
    // and the scene's running count of pick-ups.
    void addItem();
    // The collector takes what the kind gives, a text flies from the item, and the item
    // leaves the scene and the registry with the item sound. Another kind gives nothing.
    void removeItem(const std::shared_ptr<Character>& collector);
};
