#pragma once
// The vocabulary of actors: facing, status and animation rows, sides, unit kinds, arms,
// races, hit results, motion overlays, behaviours and a few sizes.

class RoleConst {
public:
    // Facing.
    static constexpr int LEFT = 0;   // the picture is mirrored
    static constexpr int RIGHT = 1;  // every actor's default

    // Status, and the sheet row it plays.
    static constexpr int NORMAL = 0;
    static constexpr int MOVE = 1;
    static constexpr int HURT = 2;   // a dying actor plays this row too
    static constexpr int ATTACK = 3;
    static constexpr int SKILL_ATTACK_1 = 4;
    static constexpr int SKILL_ATTACK_2 = 5;
    static constexpr int SKILL_SPL_ATTACK = 6;
    static constexpr int DIE = 7;    // no row of its own
    static constexpr int JUMP = 8;   // a row no sheet carries
    static constexpr int SPRINT = 10;     // plays row 1
    static constexpr int AUTO_MOVE = 11;  // walking to a point by itself; plays row 1

    // Side.
    static constexpr int PLAYER = 0;
    static constexpr int NPC = 1;

    // Unit kind within a troop (every party member is normal), and the hero unit type.
    static constexpr int UNIT_NORMAL = 0;
    static constexpr int UNIT_BOSS = 1;
    static constexpr int TYPE_HERO = 0;

    // Arms.
    static constexpr int ARMS_NO = 0;
    static constexpr int ARMS_WARRIOR = 1;
    static constexpr int ARMS_MASTER = 2;
    static constexpr int ARMS_PRIEST = 3;
    static constexpr int ARMS_ASSASSIN = 4;
    static constexpr int ARMS_HUNTER = 5;

    // Race (0 is shown as none).
    static constexpr int RACE_HUMAN = 1;
    static constexpr int RACE_TEMPLAR = 2;
    static constexpr int RACE_UNDEAD = 3;
    static constexpr int RACE_FORT = 4;
    static constexpr int RACE_INFERNO = 5;
    static constexpr int RACE_DRAGON = 6;

    // Hit result.
    static constexpr int PLUS = -1;     // a gain of HP or MP
    static constexpr int DODGE = 0;
    static constexpr int HIT = 1;
    static constexpr int CRIT = 2;
    static constexpr int BUFF_HIT = 3;  // damage over time from a buff

    // Move mode of a skill (skill data `actionMode`): the caster jumps next to the nearest enemy.
    static constexpr int MOVE_TELEPORT = 1;

    // Motion overlay (0 is none).
    static constexpr int ACTION_REPEL = 1;
    static constexpr int ACTION_GLIDE = 2;
    static constexpr int ACTION_JUMP = 3;

    // Behaviour.
    static constexpr int BEHAVIOR_NORMAL = 0;
    static constexpr int BEHAVIOR_TIMID = 1;  // backs away facing its target

    // Jump: starting speed in px per frame, and its change per frame (none: a jump keeps
    // its speed).
    static constexpr int JUMP_SPEED = 12;
    static constexpr int JUMP_VECTOR = 0;

    static constexpr int BLOOD_WIDTH = 60;  // HP bar above an actor's head
    static constexpr int FOLLOW_DIST = 80;  // partners following the main hero between scenes
};
