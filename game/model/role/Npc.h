#pragma once
// An enemy: a unit of the stage's troop or a boss. Always a robot; it takes no taps.
//
// Its decisions (NpcLoops.cpp) pick the nearest hero and chase it or, for a normal unit
// half of the time, turn timid and back away; a boss always chases and decides more often.
// Its death keeps the wave going, counts bosses, wins the scene when the field is empty or
// every boss is down, and gives the party the kill.

#include "game/model/role/Character.h"

class Npc : public Character {
public:
    static constexpr int GAME_OVER_MS = 500;  // a victory's end follows this long after the kill
    static constexpr int EXP_PER_LEVEL = 5;   // a kill's experience per troop level

    // Prepares the sheet with the facing, takes the stats (the troop's level, the spawn
    // record's HP, MP and speed, the template's fighting values), the HP bar, and stands.
    static std::shared_ptr<Npc> create(const std::shared_ptr<RoleLoadVO>& roleLoad, const ResImgVO& sheet,
                                       int direction, int side);

    // One decision of the enemy's AI, which schedules the next.
    void doNpcAI();
    void roleDie() override;

    bool isBoss() const;

private:
    void init(const std::shared_ptr<RoleLoadVO>& roleLoad, const ResImgVO& sheet, int direction, int side);
    std::shared_ptr<Npc> selfNpc() { return std::static_pointer_cast<Npc>(self()); }
};
