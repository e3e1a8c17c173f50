#include "game/model/record/LevelRule.h"

#include <climits>

namespace level_rule {

void applyExp(int& lv, int& exp, int& nextLvExp, const std::function<void(int)>& setLv, int value) {
    exp = value;
    while (nextLvExp > 0 && exp >= nextLvExp && lv < INT_MAX) {
        exp -= nextLvExp;  // both positive and exp >= nextLvExp: no overflow
        setLv(lv + 1);
    }
}

}  // namespace level_rule
