#pragma once
// An enemy: a unit of the stage's troop or a boss. Always a robot; it takes no taps.

#include "game/model/role/Character.h"

class Npc : public Character {
public:
    // Prepares the sheet with the facing, takes the stats (the troop's level, the spawn
    // record's HP, MP and speed, the template's fighting values), the HP bar, and stands.
    static std::shared_ptr<Npc> create(const std::shared_ptr<RoleLoadVO>& roleLoad, const ResImgVO& sheet,
                                       int direction, int side);

    // One decision of the enemy's AI.
    void doNpcAI();
    void roleDie() override {}

private:
    void init(const std::shared_ptr<RoleLoadVO>& roleLoad, const ResImgVO& sheet, int direction, int side);
};
