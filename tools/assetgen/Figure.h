#pragma once
// Articulated characters: a body plan (rig), a palette and props, posed per frame.
// Figures stand with their feet on (0, 0), face right, and are drawn in units where
// a standard humanoid is 100 tall; the sheet painter scales them into the cell.

#include "Colour.h"

#include <cairo.h>

#include <string>

namespace qv::assetgen {

enum class Rig { Humanoid, Giant, Quadruped, Blob, Bat, Arthropod, Serpent, Tentacles, Dragon, Toad };
enum class Weapon { None, Sword, GreatSword, Staff, Bow, Daggers, Lance, Club, Claws };

struct FigureStyle {
    Rig rig = Rig::Humanoid;
    Weapon weapon = Weapon::None;
    Rgb skin = Rgb::hex(0xf0c8a0);
    Rgb primary = Rgb::hex(0x3a6ab0);    // tunic, armour, fur, body
    Rgb secondary = Rgb::hex(0x2a2a3a);  // legs, trim, belly
    Rgb accent = Rgb::hex(0xe0b040);     // cape, crest, glow, magic
    Rgb hair = Rgb::hex(0x5a3a20);
    Rgb metal = Rgb::hex(0xc8d0dc);
    Rgb eye = Rgb::hex(0x202020);
    double height = 100;   // standing height in units (bulk for the non-humanoids)
    double bulk = 1.0;     // limb and torso thickness
    bool cape = false, hood = false, helmet = false, horns = false, crown = false, wings = false;
    bool longHair = false, hat = false, robe = false, shield = false, bony = false, bandaged = false, tail = false;
    bool glowingEyes = false;
};

// One moment of an action: joint angles in radians (0 = hanging straight down,
// positive swings forward), offsets in units.
struct Pose {
    double bob = 0, lean = 0, headTilt = 0, crouch = 0;  // crouch lowers the hips
    double frontArm = 0.2, frontElbow = -0.3, backArm = -0.2, backElbow = -0.3;
    double frontThigh = 0.1, frontKnee = 0, backThigh = -0.1, backKnee = 0;
    double weaponAngle = 0.6;   // relative to the forearm
    double squash = 1.0;        // vertical scale, for blobs and landings
    double wingFlap = 0;        // -1..1
    double mouth = 0;           // 0 shut .. 1 wide open
    double lying = 0;           // 0 upright .. 1 knocked down
    double dx = 0;              // forward shift (lunges, recoils)
    double flash = 0;           // 0..1 white-red hurt flash
    double glow = 0;            // 0..1 magic charge around the hands
    double trailFrom = 0, trailTo = 0;  // weapon arc in radians about the shoulder; equal: none
    double tailSwing = 0;
};

// The look of a character from the name in its sheet record ("Grey Wolf", "Kael·Dawnblade").
FigureStyle styleForName(const std::string& name, int unitType);

void drawFigure(cairo_t* cr, const FigureStyle& style, const Pose& pose);

}  // namespace qv::assetgen
