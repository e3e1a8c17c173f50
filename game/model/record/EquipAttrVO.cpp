/*
 * Adds one attribute value at a time to the matching stat field, pinning the sum to the int range.
 * Negative values lower a stat, and the item type is never touched here.
 */
#include "game/model/record/EquipAttrVO.h"

#include "engine/conf/ItemConst.h"

#include <cstdint>
#include <limits>

namespace {
// Data values are free-form: a sum saturates instead of overflowing.
void addClamped(int& field, int value) {
    // One operand is widened first so the addition itself happens in 64 bits; 2147483647 plus 5 is
    // then seen as too large and stored as 2147483647 rather than being signed overflow.
    const std::int64_t sum = static_cast<std::int64_t>(field) + value;
    field = sum > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
            : sum < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                    : static_cast<int>(sum);
}
}  // namespace

void EquipAttrVO::add(int attributeId, int value) {
    switch (attributeId) {
        case ItemConst::ATTR_HP: addClamped(hp, value); break;
        case ItemConst::ATTR_MP: addClamped(mp, value); break;
        case ItemConst::ATTR_ATK: addClamped(atk, value); break;
        case ItemConst::ATTR_DEF: addClamped(def, value); break;
        case ItemConst::ATTR_SPEED: addClamped(speed, value); break;
        case ItemConst::ATTR_DGE: addClamped(dge, value); break;
        case ItemConst::ATTR_CRK: addClamped(crk, value); break;
        case ItemConst::ATTR_HP_STEAL: addClamped(hpSteal, value); break;
        default: break;  // gold, experience and unknown ids add nothing
    }
}
