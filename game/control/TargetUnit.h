#pragma once
// The outcome of one hit that was not dodged, carried to the target's hurt.

class TargetUnit {
public:
    int unitID = 0;
    int result = 0;       // RoleConst::HIT or CRIT
    int fightDander = 0;  // rage points; the battle leaves them at 0
    int hp = 0;           // damage points
};
