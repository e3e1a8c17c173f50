#pragma once
// A party member: the main hero the player steers, or a partner that fights by itself.
// Its stats come from the spawn record, the unit's template and the profile's bonuses.

#include "game/model/role/Character.h"

class Hero : public Character {
public:
    // Prepares the sheet with the facing, takes the stats and, in the battle view, makes
    // the profile's main hero FightInfo's main hero (a robot only in auto-battle) and
    // every other hero a robot; then the HP bar.
    static std::shared_ptr<Hero> create(const std::shared_ptr<RoleLoadVO>& roleLoad, const ResImgVO& sheet,
                                        int direction, int side);

    // One step of the hero's AI.
    void doRobotAI();
    void roleDie() override {}

    qv::CallId heartTid = 0;  // the pending heartbeat or follow step

protected:
    void stopOwnLoops() override;

private:
    void init(const std::shared_ptr<RoleLoadVO>& roleLoad, const ResImgVO& sheet, int direction, int side);
};
