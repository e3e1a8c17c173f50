#pragma once
// One stage (a troop in the data): its level, enemy budget, scenes, map type and enemy
// kinds, and the stars, best score and open flag the player has earned in the current mode.

#include "engine/utils/HashMap.h"
#include "game/model/record/UnitVO.h"

#include <memory>

class TroopVO {
public:
    using UnitList = HashMap<std::shared_ptr<UnitVO>>;

    int getId() const { return id_; }
    void setId(int v) { id_ = v; }
    int getLevel() const { return level_; }
    void setLevel(int v) { level_ = v; }
    int getTroopCount() const { return troopCount_; }
    void setTroopCount(int v) { troopCount_ = v; }
    int getSceneCount() const { return sceneCount_; }
    void setSceneCount(int v) { sceneCount_ = v; }
    // A map type, not a map id.
    int getMapId() const { return mapId_; }
    void setMapId(int v) { mapId_ = v; }
    // Unit id to enemy kind; none until the stage parser gives it one.
    const std::shared_ptr<UnitList>& getUnitList() const { return unitList_; }
    void setUnitList(std::shared_ptr<UnitList> v) { unitList_ = std::move(v); }
    int getEvaluate() const { return evaluate_; }
    void setEvaluate(int v) { evaluate_ = v; }
    int getScore() const { return score_; }
    void setScore(int v) { score_ = v; }
    bool getIsOpen() const { return isOpen_; }
    void setIsOpen(bool v) { isOpen_ = v; }

private:
    int id_ = 0;
    int level_ = 0;
    int troopCount_ = 0;
    int sceneCount_ = 0;
    int mapId_ = 0;
    std::shared_ptr<UnitList> unitList_;
    int evaluate_ = 0;
    int score_ = 0;
    bool isOpen_ = false;
};
