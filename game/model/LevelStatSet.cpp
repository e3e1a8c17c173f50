// GameInfo::setLevelStatSet: the stage records take the results of the current mode.

#include "game/control/ValueCalcControl.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "platform/xml/IntText.h"

namespace {
// A stored star count or score: an int, a real or a text, cut to an int.
int storedInt(const nlohmann::ordered_json& value) {
    if (value.is_number()) return ValueCalcControl::cutToInt(value.get<double>());
    if (value.is_string()) return qv::xml::toInt(value.get<std::string>());
    return 0;
}
}  // namespace

void GameInfo::setLevelStatSet() {
    if (hardLevelOpenId < 1) hardLevelOpenId = 1;
    if (hardLevelStatSet.is_null()) hardLevelStatSet = nlohmann::ordered_json::object();
    const nlohmann::ordered_json* set = gameDifficulty == 1 ? &levelStatSet : gameDifficulty == 2 ? &hardLevelStatSet : nullptr;
    if (!set || !set->is_object()) return;
    ResInfo::getTroopList().forEach([&](const std::string& key, std::shared_ptr<TroopVO>& troop) {
        if (!troop) return;
        const auto found = set->find(key);
        if (found != set->end() && found->is_array() && found->size() >= 2) {
            troop->setEvaluate(storedInt((*found)[0]));
            troop->setScore(storedInt((*found)[1]));
        } else {
            troop->setEvaluate(0);
            troop->setScore(0);
        }
    });
}
