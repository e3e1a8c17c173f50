#pragma once
// Battle status and scene outcome. Every battle timer and handler tests the status.

class GameConst {
public:
    static constexpr int REDEY = 0;  // setting up: walk-in, dialogue, change of scene
    static constexpr int PAUSE = 1;  // pause or store window open
    static constexpr int START = 2;  // the fight is running
    static constexpr int END = 3;    // no fight running (over, or the main menu's scene)

    static constexpr int STAT_FAILURE = 0;
    static constexpr int STAT_VICTORY = 1;
};
