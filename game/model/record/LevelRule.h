#pragma once
// The level rule that the unit record and the player profile share: experience at or
// above the threshold is taken off and raises the level by one, as often as it reaches.

#include <functional>

namespace level_rule {

// Applies the rule to (lv, exp) with setLv recomputing the threshold. Stops on a threshold
// of 0 or below (a level below 1 has one) and at the highest int level, so it always ends.
void applyExp(int& lv, int& exp, int& nextLvExp, const std::function<void(int)>& setLv, int value);

}  // namespace level_rule
