#pragma once
// The result of the current or last battle. A new one is made at battle set-up and on
// restart.

#include <array>
#include <vector>

class RewardVO {
public:
    int exp = 0;        // experience earned
    int gold = 0;       // coins picked up plus the gold of a win; 0 after a defeat
    int gameTime = 0;   // ms the fight ran, counted by the controlled hero's heartbeat
    int evaluate = 0;   // stars: 1 to 3 after a win, 0 otherwise
    int score = 0;
    int bestScore = 0;  // the stage's best, this battle included
    int killCount = 0;  // enemies that died while the controlled hero lived
    int dieCount = 0;   // deaths of the controlled hero
    std::vector<std::array<int, 2>> rewardList;  // [item id, count] won
};
