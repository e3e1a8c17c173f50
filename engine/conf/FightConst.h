#pragma once
// The switch argument of the buffs' ability setters.

class FightConst {
public:
    static constexpr int NO = 0;
    static constexpr int YES = 1;
};
