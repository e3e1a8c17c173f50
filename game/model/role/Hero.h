#pragma once
// A party member: the main hero the player steers, or a partner that fights by itself.
// Its stats come from the spawn record, the unit's template and the profile's bonuses.
//
// Its loops (HeroLoops.cpp): the main hero's 200 ms heartbeat (depth order, pick-ups,
// culling, the battle clock), a partner's 500 ms follow step after a fight, and a robot's
// AI decisions. Its death records the loss, offers the main hero a paid revival and runs
// the defeat check.

#include "game/model/role/Character.h"

class Hero : public Character {
public:
    static constexpr int FIRST_AI_MS = 1000;
    static constexpr int FOLLOW_MS = 500;
    static constexpr int FOLLOW_DIST = 80;
    static constexpr int FOLLOW_ROW_SHIFT = 30;  // the second and third partner aim this far up and down
    static constexpr int SPRINT_TO_DIST = 600;   // a farther target is sprinted at
    static constexpr int POLL_MS = 2000;         // the AI waits this long outside a fight
    static constexpr int REVIVAL_GOLD = 1000;    // the least gold that is offered a revival
    static constexpr int REVIVAL_COUNTDOWN = 10;

    // Prepares the sheet with the facing, takes the stats and, in the battle view, makes
    // the profile's main hero FightInfo's main hero (a robot only in auto-battle), starting
    // his heartbeat, and every other hero a robot; a robot's first decision comes a second
    // later. In the main menu the main hero beats and the others follow. Then the HP bar.
    static std::shared_ptr<Hero> create(const std::shared_ptr<RoleLoadVO>& roleLoad, const ResImgVO& sheet,
                                        int direction, int side);

    // One beat, and the next 200 ms later, while the hero lives.
    void heartPant();
    // One follow step (only after a fight), and the next 500 ms later.
    void followHero();
    // One decision of a robot, and its wait step.
    void doRobotAI();
    void roleDie() override;

    // The price of a revival at a player level.
    static int revivalPrice(int playerLevel);

    qv::CallId heartTid = 0;  // the pending heartbeat or follow step

protected:
    void stopOwnLoops() override;

private:
    void init(const std::shared_ptr<RoleLoadVO>& roleLoad, const ResImgVO& sheet, int direction, int side);
    std::shared_ptr<Hero> selfHero() { return std::static_pointer_cast<Hero>(self()); }
    void waitThenDecide(int wait);
    // The scene is lost once every party member is down.
    static void checkGameOver();
};
