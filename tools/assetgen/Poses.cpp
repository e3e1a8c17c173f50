/*
 * Computes the pose of a figure at a moment t, from 0 to 1, of an action. The entry point picks a
 * motion from the action, weapon and combo segment; each motion fills a fresh Pose from eased time
 * windows, and no state is kept between calls. The attack motions start from the standing pose at
 * t = 0 and repeat its numbers (0.25 for the front arm, -0.5 for its elbow, 2.3 for the weapon) as
 * blend ends, so a change to that stance has to be made in them too.
 */
#include "Poses.h"

#include <cmath>

namespace qv::assetgen {
namespace {

// Clamped smoothstep: flat at both ends, so phases join without a jerk, and times outside a window
// hold its end value. An input of 0.25 gives about 0.156.
double smooth(double t) {
    t = std::fmin(1, std::fmax(0, t));
    return t * t * (3 - 2 * t);
}
double lerp(double a, double b, double t) { return a + (b - a) * t; }
// Goes 0 -> 1 over [a, b] with easing.
double span(double t, double a, double b) { return smooth((t - a) / (b - a)); }

// One sine period, so t = 1 matches t = 0 and the idle loops cleanly. At t = 0 the sway is zero,
// which is why other motions use that moment as their neutral base.
Pose stand(const FigureStyle&, double t) {
    Pose p;
    const double w = std::sin(2 * M_PI * t);
    p.bob = w * 1.2;
    p.frontArm = 0.25 + w * 0.04;
    p.backArm = -0.15 - w * 0.04;
    p.frontElbow = -0.5;
    p.weaponAngle = 2.3;
    p.wingFlap = w;
    p.squash = 1 + 0.06 * w;
    p.tailSwing = w;
    p.frontThigh = 0.12;
    p.backThigh = -0.12;
    return p;
}

Pose move(const FigureStyle& s, double t) {
    Pose p;
    const double ph = 2 * M_PI * t;
    p.frontThigh = 0.55 * std::sin(ph);
    p.backThigh = -0.55 * std::sin(ph);
    // The legs run half a cycle apart, and each knee bends only while its own thigh angle is
    // falling: at t = 0.5 the front knee is at -0.6 and the back one at 0.
    p.frontKnee = -0.6 * std::fmax(0, -std::cos(ph));
    p.backKnee = -0.6 * std::fmax(0, std::cos(ph));
    p.frontArm = -0.5 * std::sin(ph) + 0.2;
    p.backArm = 0.5 * std::sin(ph) - 0.1;
    p.frontElbow = -0.6;
    // The absolute value gives two bobs per cycle, one per step, at t = 0.25 and 0.75.
    p.bob = -std::fabs(std::sin(ph)) * 3;
    p.lean = 0.12;
    p.weaponAngle = 2.2;
    p.wingFlap = std::sin(ph * 2);
    p.tailSwing = std::sin(ph);
    // A blob shows its movement by stretching between 0.78 and 1.22 instead of bobbing.
    if (s.rig == Rig::Blob) {
        p.squash = 1 + 0.22 * std::sin(ph);
        p.bob = 0;
    }
    return p;
}

// The last frame is a fixed pose that ignores t. Earlier ones reel back over the first 60% and
// then hold: dx is -4 at t = 0.3 and -8 from 0.6 on, while the flash fades from 1 to 0.4.
Pose hurtPose(const FigureStyle&, double t, bool last) {
    Pose p = stand(FigureStyle{}, 0);
    if (last) {
        // Knocked down to the knees, leaning back: also the pose a fallen fighter keeps.
        p.crouch = 1.0;
        p.lean = -0.5;
        p.lying = 0.35;
        p.headTilt = -0.3;
        p.frontThigh = 1.2;
        p.frontKnee = -1.8;
        p.backThigh = 0.3;
        p.backKnee = -1.4;
        p.frontArm = -0.4;
        p.backArm = -0.6;
        p.squash = 0.6;
        p.wingFlap = -0.8;
        p.mouth = 0.5;
        return p;
    }
    p.lean = -0.35 * span(t, 0, 0.6);
    p.dx = -8 * span(t, 0, 0.6);
    p.headTilt = -0.35;
    p.frontArm = -0.5;
    p.backArm = -0.8;
    p.flash = 1 - 0.6 * t;
    p.squash = 0.8;
    p.mouth = 0.7;
    return p;
}

// A strike: wind-up behind and above, a fast arc forward and down, recovery.
Pose strike(const FigureStyle& s, double t, double power) {
    Pose p = stand(s, 0);
    // The windows do not overlap, so each blend can start from the finished result of the one
    // before. The front arm is at 2.9 at t = 0.35, at 1.1 from 0.6 to 0.7, and back at 0.25 at the
    // end.
    const double up = span(t, 0, 0.35), down = span(t, 0.35, 0.6), back = span(t, 0.7, 1);
    const double raised = 2.9, struck = 1.1;
    p.frontArm = lerp(lerp(0.25, raised, up), struck, down);
    p.frontArm = lerp(p.frontArm, 0.25, back);
    p.frontElbow = lerp(-0.5, -0.1, up);
    p.weaponAngle = lerp(2.3, 0.2, up * (1 - back));
    p.lean = lerp(lerp(0, -0.15, up), 0.3 * power, down) * (1 - back);
    // Multiplying by 1 - back returns the offset to zero during recovery; with power 0.7 the lunge
    // holds at 7 between t = 0.6 and 0.7.
    p.dx = 10 * power * down * (1 - back);
    p.frontThigh = lerp(0.12, 0.6, down) * (1 - back) + 0.12 * back;
    p.backThigh = lerp(-0.12, -0.5, down) * (1 - back) - 0.12 * back;
    if (t > 0.3 && t < 0.75) {
        p.trailFrom = raised;
        // The trail starts at the raised angle and its end follows the arm, reaching 1.1 - 0.1 +
        // 0.3 = 1.3 when the blow lands.
        p.trailTo = p.frontArm + p.frontElbow + 0.3;
    }
    p.mouth = down * (1 - back);
    p.squash = lerp(lerp(1, 0.75, up), 1.3, down) * (1 - back) + back;
    p.tailSwing = lerp(-1, 1.2, down) * (1 - back);
    p.wingFlap = std::sin(2 * M_PI * t * 2);
    return p;
}

Pose shoot(const FigureStyle& s, double t) {
    Pose p = stand(s, 0);
    // The draw begins before the aim is complete, so the two movements flow together. The release
    // is a step, not an ease, so the string snaps.
    const double aim = span(t, 0, 0.3), draw = span(t, 0.2, 0.55), loose = t > 0.6 ? 1 : 0;
    p.frontArm = lerp(0.25, M_PI / 2, aim);
    p.frontElbow = lerp(-0.5, 0, aim);
    p.backArm = lerp(-0.15, M_PI / 2 - 0.2, aim);
    // At full draw the elbow is at -2.4 - 0.6 = -3; on release it jumps to -0.6.
    p.backElbow = lerp(-0.3, -2.4 * draw * (1 - loose) - 0.6, aim);
    p.glow = draw * (1 - loose) * 0.3;  // string pulled
    p.lean = -0.08 * draw;
    p.weaponAngle = 0;
    return p;
}

// Charge, release, recovery. `power` changes only the height of the hop and the strength of the
// glow, so one motion serves a plain staff attack at 0.2 and a special at 1.
Pose cast(const FigureStyle& s, double t, double power) {
    Pose p = stand(s, 0);
    const double charge = span(t, 0, 0.55), release = span(t, 0.55, 0.7), back = span(t, 0.8, 1);
    p.frontArm = lerp(lerp(0.25, 2.6, charge), 1.5, release);
    p.frontArm = lerp(p.frontArm, 0.25, back);
    p.backArm = lerp(-0.15, 1.2, charge) * (1 - back) - 0.15 * back;
    p.frontElbow = -0.3;
    p.weaponAngle = lerp(2.3, 0.3, charge * (1 - back));
    p.crouch = 0.3 * charge * (1 - release);
    // The sine is zero at both ends of the release, so the hop starts and lands between t = 0.55
    // and 0.7; at power 1 it peaks at -14.
    p.bob = -power * 14 * std::sin(M_PI * release) * (1 - back);
    p.lean = lerp(-0.1 * charge, 0.25, release) * (1 - back);
    p.glow = (charge * (1 - back)) * (0.6 + 0.4 * power);
    p.mouth = release * (1 - back);
    // The terms hand over to each other: 0.7 when fully charged, 1.25 when released, and 1 again
    // after recovery.
    p.squash = lerp(1, 0.7, charge) * (1 - release) + lerp(0.7, 1.25, release) * release * (1 - back) + back * release;
    p.wingFlap = std::sin(2 * M_PI * t * 3);
    p.tailSwing = std::sin(2 * M_PI * t);
    if (s.weapon == Weapon::Sword || s.weapon == Weapon::GreatSword || s.weapon == Weapon::Lance ||
        s.weapon == Weapon::Daggers) {
        if (t > 0.5 && t < 0.8) {
            p.trailFrom = 2.6;
            p.trailTo = 1.2;
        }
    }
    return p;
}

Pose combo(const FigureStyle& s, int segment, double t) {
    switch (segment) {
        case 0: return strike(s, t, 0.6);
        case 1: {  // back-slash: rising from low behind to high in front
            Pose p = stand(s, 0);
            const double go = span(t, 0.15, 0.55), back = span(t, 0.7, 1);
            // A short drop to -0.4 by t = 0.15 winds up the rising cut, which then ends at 2.4.
            p.frontArm = lerp(lerp(0.25, -0.4, span(t, 0, 0.15)), 2.4, go);
            p.frontArm = lerp(p.frontArm, 0.25, back);
            p.frontElbow = -0.2;
            p.weaponAngle = 0.4;
            p.lean = 0.2 * go * (1 - back);
            p.frontThigh = 0.4 * go * (1 - back);
            p.backThigh = -0.4 * go * (1 - back);
            if (t > 0.15 && t < 0.7) {
                p.trailFrom = -0.2;
                p.trailTo = p.frontArm + 0.2;
            }
            return p;
        }
        case 2: {  // dash-lunge: low thrust forward
            Pose p = stand(s, 0);
            const double go = span(t, 0.1, 0.5), back = span(t, 0.75, 1);
            // Arm at a right angle, elbow and weapon angle at 0, so limb and blade form one
            // straight line. The fixed trail below is a narrow band around that same angle, about
            // 1.57.
            p.frontArm = lerp(0.25, M_PI / 2, go) * (1 - back) + 0.25 * back;
            p.frontElbow = lerp(-0.5, 0, go);
            p.weaponAngle = lerp(2.3, 0, go) * (1 - back) + 2.3 * back;
            p.lean = 0.45 * go * (1 - back);
            p.crouch = 0.5 * go * (1 - back);
            p.dx = 18 * go * (1 - back);
            p.frontThigh = 0.9 * go * (1 - back);
            p.frontKnee = -0.8 * go * (1 - back);
            p.backThigh = -0.8 * go * (1 - back);
            if (t > 0.2 && t < 0.75) {
                p.trailFrom = 1.3;
                p.trailTo = 1.85;
            }
            return p;
        }
        default: {  // heavy finisher: leap and smash
            Pose p = strike(s, t, 1.0);
            // Replaces the bob set by strike. The leap peaks at t = 0.35, as the arm is fully
            // raised, and is over at 0.6, when the downswing ends.
            p.bob = -16 * std::sin(M_PI * span(t, 0.1, 0.6));
            if (t > 0.5 && t < 0.8) p.crouch = 0.6;
            return p;
        }
    }
}

}  // namespace

// `last` matters only for Hurt and `comboSegment` only for Attack, where a value of 0 or more
// takes priority over the weapon. A negative segment means a plain attack: the bow shoots, the
// staff casts and the rest strike.
Pose poseFor(const FigureStyle& s, Action action, double t, bool last, int comboSegment) {
    switch (action) {
        case Action::Stand: return stand(s, t);
        case Action::Move: return move(s, t);
        case Action::Hurt: return hurtPose(s, t, last);
        case Action::Attack:
            if (comboSegment >= 0) return combo(s, comboSegment, t);
            if (s.weapon == Weapon::Bow) return shoot(s, t);
            if (s.weapon == Weapon::Staff) return cast(s, t, 0.2);
            return strike(s, t, 0.7);
        case Action::Skill1:
            return s.weapon == Weapon::Bow ? shoot(s, t) : cast(s, t, 0.3);
        case Action::Skill2:
            return (s.weapon == Weapon::Sword || s.weapon == Weapon::GreatSword || s.weapon == Weapon::Club)
                       ? strike(s, t, 1.0)
                       : cast(s, t, 0.5);
        case Action::Special: return cast(s, t, 1.0);
    }
    // Reached only by an action value outside the cases above.
    return stand(s, t);
}

// Writes the nominal width and height of the rig into w and h. Only Humanoid scales with the
// style's height: 100 gives 170 by 122, and 50 gives 85 by 61. A rig outside the cases gets 100 by
// 100.
void rigBox(const FigureStyle& s, double& w, double& h) {
    switch (s.rig) {
        case Rig::Humanoid: w = 170 * s.height / 100; h = 122 * s.height / 100; return;
        case Rig::Giant: w = 160; h = 125; return;
        case Rig::Quadruped: w = 140; h = 70; return;
        case Rig::Blob: w = 90; h = 62; return;
        case Rig::Bat: w = 120; h = 85; return;
        case Rig::Arthropod: w = 150; h = 95; return;
        case Rig::Serpent: w = 150; h = 120; return;
        case Rig::Tentacles: w = 180; h = 135; return;
        case Rig::Dragon: w = 250; h = 135; return;
        case Rig::Toad: w = 60; h = 45; return;
    }
    w = h = 100;
}

}  // namespace qv::assetgen
