// Drawing the rigs. Limbs are thick round strokes over a dark outline stroke (a cel
// look that stays readable when scaled down); bodies take a light-from-above gradient.

#include "Figure.h"

#include "Draw.h"

#include <cmath>
#include <vector>

namespace qv::assetgen {
namespace {

// Paints one posed figure into a cairo context whose origin is the ground under it, with y growing
// downwards and the figure facing +x. drawFigure applies the fall and the scale, then picks a body
// drawer by rig; that drawer turns joint angles from the pose into points and paints the parts
// from back to front. Nothing is depth-sorted, so the order of the calls is the layering: in the
// humanoid, quadruped and dragon, far limbs come before the body and near ones after it. The
// helpers share the context's current path, source and line settings, so a path left over from one
// part would join the next.
constexpr Rgb kOutline = Rgb::hex(0x15100c);

// A point in the figure's own units, or in a part's local frame once that frame has been set up.
// Negative y is up, so heights above the ground are negative throughout.
struct P {
    double x, y;
};
// Steps from a point by a polar angle measured from straight down, not from the x axis: 0 goes
// down, pi / 2 goes forward and pi goes up. Joint angles in the poses use this convention, so a
// thigh of 0 hangs vertically and a positive one swings forward. Angles taken back from points
// must therefore use atan2(dx, dy), with x first.
P along(P from, double angle, double length) { return {from.x + std::sin(angle) * length, from.y + std::cos(angle) * length}; }

// Tints a colour for a hit. Both steps scale with flash, so 1 gives weights of 0.5 and 0.35, while
// 0.4 gives 0.2 and 0.14. It is applied to the base colour before cel derives the shade and rim
// from it, which keeps the three tones in step during the flash.
Rgb hurt(const Rgb& c, double flash) { return c.mix(Rgb::hex(0xff6050), flash * 0.5).lighter(flash * 0.35); }

// Light falls from above and in front of the figure (figures face right).
constexpr double kLightX = 0.6, kLightY = -0.8;
constexpr double kLine = 3.6;  // dark outline stroke; half of it shows outside the shape

// A cel-shaded shape: a dark outline, a shade band along the side turned from the light and a
// thin lit rim on the side facing it. `path` adds the shape to the current path and may be
// called several times under different offsets.
template <class Path>
void cel(cairo_t* cr, Path&& path, const Rgb& base, double band, double line = kLine) {
    // Drops whatever an earlier part left in the path; otherwise it would be outlined and filled
    // together with this shape.
    cairo_new_path(cr);
    path();
    // The outline goes down before the fills. When the path is made of overlapping pieces, as in a
    // limb, the lines running through the inside are painted over and one common contour remains.
    strokeKeep(cr, kOutline, line);
    // The whole shape first gets the shade tone. The two later fills cover it except along the
    // side away from the light, so the shade band is simply what they leave uncovered.
    setColour(cr, base.darker(0.34).mix(Rgb::hex(0x2a1e48), 0.12));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Clipping to the unshifted shape keeps the shifted copies below from spilling over the
    // outline. cairo_clip also uses up the path, so the next call of path() starts from an empty
    // one.
    cairo_clip(cr);
    // The light direction (0.6, -0.8) has length 1, so band is the actual distance of the shift. A
    // band of 10 moves the copy by (6, -8), up and forward, and leaves a strip of shade up to 10
    // wide at the lower back.
    cairo_translate(cr, kLightX * band, kLightY * band);
    path();
    setColour(cr, base.lighter(0.22));
    cairo_fill_preserve(cr);
    // Narrows the clip to the overlap of the shape and its shifted copy, so the base tone below
    // cannot paint over the shade band.
    cairo_clip(cr);
    // Undoes the first shift and goes 0.3 of the band beyond it. For a band of 10 the net offset
    // from the original is (-1.8, 2.4), a distance of 3, so the lit tone stays visible as a rim up
    // to 3 wide on the side facing the light.
    cairo_translate(cr, -kLightX * band * 1.3, -kLightY * band * 1.3);
    path();
    setColour(cr, base);
    cairo_fill(cr);
    // Ends both clips and the shifts at once. The current path is not part of what cairo saves and
    // restores, which is why it is cleared separately.
    cairo_restore(cr);
    cairo_new_path(cr);
}

// The outline of two circles joined by their outer tangents: one tapering limb segment.
void hullPath(cairo_t* cr, P a, double ra, P b, double rb) {
    const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    // Without a new sub-path cairo_arc would draw a line from the previous current point to the
    // start of the arc, joining this segment to the one before it.
    cairo_new_sub_path(cr);
    // One circle lies within the other, so there are no outer tangents and the larger circle is
    // the whole outline. The test also keeps a distance of 0, and a ratio beyond 1, away from the
    // division and acos below; the small margin covers rounding when the circles just touch.
    if (d <= std::fabs(ra - rb) + 1e-6) {
        const bool first = ra >= rb;
        cairo_arc(cr, first ? a.x : b.x, first ? a.y : b.y, std::max(ra, rb), 0, 2 * M_PI);
        cairo_close_path(cr);
        return;
    }
    // t is the direction from a to b and f the angle from that line to the tangent points. Equal
    // radii give f = 90 degrees, two half circles with parallel sides. With ra = 6, rb = 3 and d =
    // 6, f is 60 degrees, so the arc on a spans 240 degrees and the one on b 120.
    const double t = std::atan2(dy, dx), f = std::acos((ra - rb) / d);
    // The arc on a runs round its far side and the one on b round its near-facing end, in the same
    // direction. cairo_arc joins them with a straight line and cairo_close_path adds the other,
    // and these two lines are the tangents.
    cairo_arc(cr, a.x, a.y, ra, t + f, t + 2 * M_PI - f);
    cairo_arc(cr, b.x, b.y, rb, t - f, t + f);
    cairo_close_path(cr);
}

// Point at fraction t of the way from a to b: 0 gives a and 1 gives b. t is not clamped, so a
// value outside that range lands beyond the ends.
P lerp(P a, P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A two-segment limb that tapers from ra at the root through rb at the joint to rc at the end.
void fleshLimb(cairo_t* cr, P a, double ra, P b, double rb, P c, double rc, const Rgb& colour) {
    // Both segments are added to one path and share the circle at b, so the joint stays round at
    // any bend and cel draws one contour round the whole limb. The band follows the joint radius:
    // a knee of 4.3 gives about 3.2, and thin limbs are held at 1.2 so that their shading does not
    // vanish.
    cel(cr, [&] {
        hullPath(cr, a, ra, b, rb);
        hullPath(cr, b, rb, c, rc);
    }, colour, std::max(1.2, rb * 0.75));
}

// A limb of roughly even width, tapering a little towards its end.
void limb(cairo_t* cr, P a, P b, P c, double width, const Rgb& colour) {
    // The factors are radii, not widths: a width of 10 gives 5.8 at the root, 4.6 at the joint and
    // 3.8 at the end, so the limb is really 11.6 wide at its root and 7.6 at its end.
    fleshLimb(cr, a, width * 0.58, b, width * 0.46, c, width * 0.38, colour);
}

// A circle shaded by cel. The band grows with the radius but is at least 1, so a hand of radius
// 3.4 gets a band of about 1.9.
void ball(cairo_t* cr, P c, double r, const Rgb& colour) {
    cel(cr, [&] { ellipsePath(cr, c.x, c.y, r, r); }, colour, std::max(1.0, r * 0.55));
}

// An outlined ellipse with a smooth radial gradient instead of the hard bands of cel. The gradient
// centre is moved forward by 0.3 rx and up by 0.4 ry, so the highlight agrees with the light
// direction used elsewhere.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& colour) {
    ellipsePath(cr, cx, cy, rx, ry);
    strokeKeep(cr, kOutline, kLine);
    fillRadial(cr, cx + rx * 0.3, cy - ry * 0.4, std::max(rx, ry) * 1.4, colour.lighter(0.35), colour.darker(0.35));
    // Clears the path so that the next part cannot pick up this ellipse.
    cairo_new_path(cr);
}

// One eye, slightly taller than wide. The glow is painted first so that the eye itself stays crisp
// on top of it, and a glowing eye uses a lighter version of its colour to stand out against its
// own halo.
void eye(cairo_t* cr, double x, double y, double r, const FigureStyle& s) {
    if (s.glowingEyes) glow(cr, x, y, r * 3, r * 2.4, s.eye, 0.7);
    ellipsePath(cr, x, y, r, r * 1.1);
    setColour(cr, s.glowingEyes ? s.eye.lighter(0.4) : s.eye);
    cairo_fill(cr);
}

// Draws the weapon in a frame whose origin is the hand and whose +y axis points along the weapon,
// so each kind is laid out as if it hung straight down. Negative y is the part behind the hand.
// The sizes are fractions of the figure's height H, and glowAmount enlarges the staff's halo or
// draws the bowstring back.
void drawWeapon(cairo_t* cr, const FigureStyle& s, P hand, double angle, double H, double glowAmount) {
    const P tip = along(hand, angle, 1);
    (void)tip;
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y);
    // A turn by -angle sends local (0, 1) to (sin angle, cos angle), which is the very direction
    // along() gives, so the weapon lines up with the forearm angle passed in.
    cairo_rotate(cr, -angle);  // local +y runs along the weapon
    // Lays out a straight blade that narrows to a point over the last 15 percent of its length,
    // then a guard and a grip near the hand. The gradient runs across the width, with its
    // highlight at 45 percent, so the metal looks ridged along the middle.
    auto blade = [&](double length, double width, const Rgb& metal) {
        cairo_move_to(cr, -width / 2, H * 0.03);
        cairo_line_to(cr, -width / 2, length * 0.85);
        cairo_line_to(cr, 0, length);
        cairo_line_to(cr, width / 2, length * 0.85);
        cairo_line_to(cr, width / 2, H * 0.03);
        cairo_close_path(cr);
        strokeKeep(cr, kOutline, 2.2);
        cairo_pattern_t* p = cairo_pattern_create_linear(-width / 2, 0, width / 2, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, metal.r * 0.7, metal.g * 0.7, metal.b * 0.7);
        cairo_pattern_add_color_stop_rgb(p, 0.45, std::min(1.0, metal.r * 1.25), std::min(1.0, metal.g * 1.25), std::min(1.0, metal.b * 1.25));
        cairo_pattern_add_color_stop_rgb(p, 1, metal.r * 0.85, metal.g * 0.85, metal.b * 0.85);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context keeps its own reference to the pattern set as its source, so the one held
        // here can be dropped straight after the fill.
        cairo_pattern_destroy(p);
        // Guard and grip.
        roundedRect(cr, -width * 1.4, H * 0.015, width * 2.8, H * 0.035, H * 0.01);
        roundedRect(cr, -width * 0.3, -H * 0.07, width * 0.6, H * 0.09, H * 0.01);
        strokeKeep(cr, kOutline, 1.6);
        setColour(cr, s.accent.mix(Rgb::hex(0xc09030), 0.5));
        cairo_fill(cr);
    };
    switch (s.weapon) {
        case Weapon::None:
        // Claws belong to the hand and need the forearm direction, so drawHumanoid draws them
        // itself.
        case Weapon::Claws:
            break;
        case Weapon::Sword:
            blade(H * 0.5, H * 0.065, s.metal);
            break;
        case Weapon::GreatSword:
            blade(H * 0.7, H * 0.1, s.metal);
            break;
        case Weapon::Daggers:
            blade(H * 0.26, H * 0.05, s.metal);
            break;
        case Weapon::Staff: {
            cairo_move_to(cr, 0, -H * 0.3);
            cairo_line_to(cr, 0, H * 0.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // The shaft is stroked twice along one path, first wide and dark, then narrower in
            // wood. With H = 100 the widths are 5 and 3, which leaves a dark edge of 1 on either
            // side.
            strokeKeep(cr, kOutline, H * 0.05);
            setColour(cr, Rgb::hex(0x7a4a22));
            cairo_set_line_width(cr, H * 0.03);
            cairo_stroke(cr);
            // The halo and the orb sit at 0.55 H, just past the end of the shaft at 0.5 H. With H
            // = 100 the halo radius grows from 12 at glowAmount 0 to 24 at 1.
            glow(cr, 0, H * 0.55, H * (0.12 + 0.12 * glowAmount), H * (0.12 + 0.12 * glowAmount), s.accent, 0.7);
            blob(cr, 0, H * 0.55, H * 0.05, H * 0.05, s.accent);
            break;
        }
        case Weapon::Lance: {
            cairo_move_to(cr, 0, -H * 0.35);
            cairo_line_to(cr, 0, H * 0.7);
            strokeKeep(cr, kOutline, H * 0.05);
            setColour(cr, s.accent.darker(0.3));
            cairo_set_line_width(cr, H * 0.03);
            cairo_stroke(cr);
            // The head begins at 0.68 H, a little before the shaft ends at 0.7 H, so the two
            // overlap and no gap shows between them.
            cairo_move_to(cr, -H * 0.04, H * 0.68);
            cairo_line_to(cr, 0, H * 0.92);
            cairo_line_to(cr, H * 0.04, H * 0.68);
            cairo_close_path(cr);
            strokeKeep(cr, kOutline, 2);
            fillVertical(cr, H * 0.68, H * 0.92, s.metal.lighter(0.3), s.metal.darker(0.3));
            cairo_new_path(cr);
            // A small red pennant tied just below the head. The path is left open because
            // cairo_fill closes it by itself.
            cairo_move_to(cr, 0, H * 0.62);
            cairo_line_to(cr, H * 0.08, H * 0.55);
            cairo_line_to(cr, 0, H * 0.66);
            setColour(cr, Rgb::hex(0xc02020));
            cairo_fill(cr);
            break;
        }
        case Weapon::Club: {
            cairo_move_to(cr, -H * 0.025, -H * 0.04);
            cairo_line_to(cr, -H * 0.06, H * 0.42);
            cairo_curve_to(cr, -H * 0.06, H * 0.5, H * 0.06, H * 0.5, H * 0.06, H * 0.42);
            cairo_line_to(cr, H * 0.025, -H * 0.04);
            cairo_close_path(cr);
            strokeKeep(cr, kOutline, 2.2);
            fillVertical(cr, 0, H * 0.5, Rgb::hex(0xa07040), Rgb::hex(0x5a3a1a));
            cairo_new_path(cr);
            // The studs climb across the head diagonally: with H = 100 they lie at (-3, 30), (0,
            // 35) and (3, 40).
            for (int k = 0; k < 3; ++k) {  // studs
                ellipsePath(cr, (k - 1) * H * 0.03, H * (0.3 + 0.05 * k), H * 0.012, H * 0.012);
                setColour(cr, s.metal);
                cairo_fill(cr);
            }
            break;
        }
        case Weapon::Bow: {
            // Held upright in the front hand: an arc and its string.
            cairo_rotate(cr, angle);  // keep the bow vertical whatever the arm does
            cairo_new_path(cr);
            // The centre of the arc lies behind the hand, so the stave bulges forward to 0.14 H
            // while its two ends come back almost level with the hand.
            cairo_arc(cr, -H * 0.12, 0, H * 0.26, -1.1, 1.1);
            strokeKeep(cr, kOutline, H * 0.045);
            setColour(cr, Rgb::hex(0x8a5a2a));
            cairo_set_line_width(cr, H * 0.025);
            cairo_stroke(cr);
            // The end points of the arc, worked out from the same centre, radius and 1.1 radian
            // limit, so the string meets the stave. All of these have to change together.
            const double ex = -H * 0.12 + H * 0.26 * std::cos(1.1), ey = H * 0.26 * std::sin(1.1);
            cairo_move_to(cr, ex, -ey);
            // The middle of the string is pulled back by 0.09 H at full glow, 9 units when H =
            // 100. At 0 the string is straight.
            cairo_line_to(cr, ex - H * 0.03 * glowAmount * 3, 0);
            cairo_line_to(cr, ex, ey);
            setColour(cr, Rgb::hex(0xf0f0e0));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            break;
        }
    }
    cairo_restore(cr);
}

// Draws two wings trailing towards -x from one root. The second is painted over the first, set
// back by a tenth of the span and turned a further 0.25 radians, so both can be seen. With flap at
// 0.5 the turns added to the base of 0.4 are 0.3 and 0.55.
void drawWings(cairo_t* cr, const FigureStyle& s, P root, double span, double flap, bool feathered) {
    const Rgb c = feathered ? s.accent : s.primary.darker(0.2);
    for (int side = 0; side < 2; ++side) {
        const double lift = flap * 0.6 + (side ? 0.25 : 0);
        cairo_save(cr);
        cairo_translate(cr, root.x - side * span * 0.1, root.y);
        cairo_rotate(cr, -0.4 - lift);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -span * 0.3, -span * 0.5, -span * 0.8, -span * 0.55, -span, -span * 0.35);
        if (feathered) {
            for (int k = 0; k < 4; ++k)
                cairo_line_to(cr, -span + k * span * 0.22, -span * 0.05 + k * span * 0.06);
        } else {
            // A membrane wing returns to the root in two scalloped curves that meet at mid-span.
            // The feathered branch comes back along straight pieces and leaves the last edge to
            // cairo_close_path.
            cairo_curve_to(cr, -span * 0.8, -span * 0.1, -span * 0.65, -span * 0.2, -span * 0.55, 0);
            cairo_curve_to(cr, -span * 0.4, -span * 0.15, -span * 0.25, -span * 0.05, 0, 0);
        }
        cairo_close_path(cr);
        strokeKeep(cr, kOutline, 2.2);
        fillVertical(cr, -span * 0.6, 0, c.lighter(0.25), c.darker(side ? 0.45 : 0.2));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

// Draws the head in a frame centred on the skull, with sizes as multiples of its radius r, facing
// +x. Layers go from back to front: hair behind, horns, skull, bandages, front hair and ear, eye,
// mouth, then headgear. The headgear tests are independent, so a style with several pieces gets
// them stacked in that order. The hit flash reaches the skin alone.
void drawHead(cairo_t* cr, const FigureStyle& s, P c, double r, double tilt, double mouth, double flash) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, tilt);
    const Rgb skin = hurt(s.skin, flash);
    // Decides about the short hair at the back and the fringe in front. Long hair is tested
    // separately, so it still falls from under a hood or a helmet.
    const bool hairShows = !s.hood && !s.helmet && !s.bony && !s.bandaged;
    if (s.longHair) {  // hair falling behind the head down to the shoulders
        cel(cr, [&] {
            cairo_move_to(cr, -r * 0.2, -r * 0.9);
            cairo_curve_to(cr, -r * 1.2, -r * 1.0, -r * 1.35, -r * 0.1, -r * 1.3, r * 1.1);
            cairo_curve_to(cr, -r * 1.25, r * 1.6, -r * 0.9, r * 1.9, -r * 0.55, r * 1.95);
            cairo_curve_to(cr, -r * 0.4, r * 1.4, -r * 0.1, r * 1.0, r * 0.1, r * 0.6);
            cairo_close_path(cr);
        }, s.hair, r * 0.28);
    } else if (hairShows) {  // volume behind the crown and over the nape
        cel(cr, [&] { ellipsePath(cr, -r * 0.2, -r * 0.12, r * 1.02, r * 1.0); }, s.hair, r * 0.25);
    }
    if (s.horns) {
        // Both horns sweep backwards instead of mirroring each other, since the head is seen from
        // the side: the tips end at x = -0.8 r and -0.2 r, both at a height of 2 r.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * r * 0.5 - r * 0.1, -r * 0.7);
            cairo_curve_to(cr, side * r * 0.9, -r * 1.3, side * r * 0.6 - r * 0.4, -r * 1.7, side * r * 0.3 - r * 0.5, -r * 2.0);
            cairo_line_to(cr, side * r * 0.2, -r * 0.9);
            cairo_close_path(cr);
            strokeKeep(cr, kOutline, 2);
            fillVertical(cr, -r * 2, 0, Rgb::hex(0xf0e8d0), Rgb::hex(0x8a7a5a));
            cairo_new_path(cr);
        }
    }
    // Skull or face.
    cel(cr, [&] {
        ellipsePath(cr, 0, 0, r, r * 1.05);
        // The nose is added to the same path as the skull, so they share one outline and the line
        // between them is covered by the fill.
        if (!s.bony) ellipsePath(cr, r * 0.95, r * 0.08, r * 0.16, r * 0.15);  // nose
    }, skin, r * 0.22);
    if (s.bandaged) {
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, -r, k * r * 0.35);
            cairo_line_to(cr, r, k * r * 0.35 + r * 0.15);
        }
        setColour(cr, s.secondary, 0.8);
        cairo_set_line_width(cr, r * 0.12);
        cairo_stroke(cr);
    }
    if (hairShows) {  // hair over the crown with a fringe of locks, an ear below it
        cel(cr, [&] {
            cairo_move_to(cr, -r * 1.05, r * 0.6);
            cairo_curve_to(cr, -r * 1.35, -r * 0.5, -r * 0.6, -r * 1.3, r * 0.25, -r * 1.18);
            cairo_curve_to(cr, r * 0.75, -r * 1.1, r * 1.05, -r * 0.75, r * 1.02, -r * 0.35);
            cairo_line_to(cr, r * 0.72, -r * 0.62);
            cairo_line_to(cr, r * 0.6, -r * 0.4);
            cairo_line_to(cr, r * 0.4, -r * 0.66);
            cairo_line_to(cr, r * 0.2, -r * 0.42);
            cairo_line_to(cr, r * 0.02, -r * 0.66);
            cairo_curve_to(cr, -r * 0.3, -r * 0.3, -r * 0.35, r * 0.2, -r * 0.55, r * 0.6);
            cairo_close_path(cr);
        }, s.hair, r * 0.3, kLine * 0.8);
        // The ear comes after the front hair so that it lies on top of the locks, with a narrower
        // band and outline to suit its size.
        cel(cr, [&] { ellipsePath(cr, -r * 0.22, r * 0.12, r * 0.17, r * 0.24); }, skin, r * 0.1, kLine * 0.7);
    }
    // Eye on the facing side, a brow line, a mouth.
    if (s.bony) {
        // A bare skull gets a dark socket, and an eye appears inside it when the style has glowing
        // eyes.
        ellipsePath(cr, r * 0.45, -r * 0.1, r * 0.26, r * 0.3);
        setColour(cr, kOutline);
        cairo_fill(cr);
        if (s.glowingEyes) eye(cr, r * 0.45, -r * 0.1, r * 0.12, s);
    } else {
        eye(cr, r * 0.5, -r * 0.12, r * 0.14, s);
    }
    // A nearly shut mouth is left out. Beyond the threshold its vertical radius goes from about
    // 0.1 r to 0.3 r when the mouth is fully open.
    if (mouth > 0.05) {
        ellipsePath(cr, r * 0.55, r * 0.45, r * 0.22, r * 0.1 + r * 0.2 * mouth);
        setColour(cr, Rgb::hex(0x3a0a0a));
        cairo_fill(cr);
    }
    if (s.hood) {
        cairo_new_path(cr);
        // With y pointing down, growing angles run clockwise on the screen: the arc starts low
        // behind the head, passes over the crown and ends in front. The line and curve after it
        // cut back across the head, which leaves the lower front of the face open.
        cairo_arc(cr, -r * 0.05, -r * 0.05, r * 1.22, M_PI * 0.78, M_PI * 2.02);
        cairo_line_to(cr, r * 0.85, -r * 0.2);
        cairo_curve_to(cr, r * 0.2, -r * 0.6, -r * 0.4, -r * 0.2, -r * 0.7, r * 1.0);
        cairo_close_path(cr);
        strokeKeep(cr, kOutline, 2.5);
        fillVertical(cr, -r * 1.3, r, s.primary.lighter(0.2), s.primary.darker(0.35));
        cairo_new_path(cr);
    }
    if (s.helmet) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r * 1.12, M_PI, 2 * M_PI);
        cairo_line_to(cr, r * 1.12, r * 0.15);
        cairo_line_to(cr, r * 0.3, r * 0.15);
        cairo_line_to(cr, r * 0.3, -r * 0.05);
        cairo_line_to(cr, -r * 1.12, r * 0.1);
        cairo_close_path(cr);
        strokeKeep(cr, kOutline, 2.5);
        fillVertical(cr, -r * 1.1, r * 0.2, s.metal.lighter(0.35), s.metal.darker(0.35));
        cairo_new_path(cr);
    }
    if (s.hat) {
        cairo_move_to(cr, -r * 1.5, -r * 0.55);
        cairo_line_to(cr, r * 1.5, -r * 0.55);
        cairo_line_to(cr, r * 0.4, -r * 0.9);
        cairo_curve_to(cr, 0, -r * 1.8, -r * 0.6, -r * 2.2, -r * 1.3, -r * 2.4);
        cairo_curve_to(cr, -r * 0.8, -r * 1.7, -r * 0.7, -r * 1.2, -r * 0.6, -r * 0.9);
        cairo_close_path(cr);
        strokeKeep(cr, kOutline, 2.5);
        fillVertical(cr, -r * 2.4, -r * 0.5, s.primary.lighter(0.2), s.primary.darker(0.4));
        cairo_new_path(cr);
    }
    if (s.crown) {
        cairo_move_to(cr, -r * 0.8, -r * 0.8);
        // Five points 0.4 r apart alternate between heights of 1.55 r and 1.15 r, which makes
        // three spikes with two notches between them.
        for (int k = 0; k <= 4; ++k) {
            cairo_line_to(cr, -r * 0.8 + k * r * 0.4, -r * (k % 2 ? 1.15 : 1.55));
        }
        cairo_line_to(cr, r * 0.8, -r * 0.8);
        cairo_close_path(cr);
        strokeKeep(cr, kOutline, 2);
        fillVertical(cr, -r * 1.6, -r * 0.8, Rgb::hex(0xfff0a0), Rgb::hex(0xc08a10));
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

// Builds a two-legged figure, nominally 100 units high, from the hips up. With no crouch, bob or
// lean an ordinary one has its hips at -46, its neck at -76 and the top of its skull near -101.
// Limb positions come from the pose angles alone and nothing pins the feet to the ground, so a
// pose that crouches has to bend the legs to match. The giant flag changes the proportions and
// adds a stoop; it does not enlarge the figure.
void drawHumanoid(cairo_t* cr, const FigureStyle& s, const Pose& p, bool giant) {
    const double H = 100;
    const double L = H * (giant ? 0.21 : 0.23);          // leg segment
    const double T = H * (giant ? 0.33 : 0.3);           // torso
    const double A = H * (giant ? 0.22 : 0.18);          // arm segment
    const double R = H * (giant ? 0.1 : 0.125);         // head radius
    const double bulk = s.bulk * (s.bony ? 0.6 : 1.0);
    const double bw = bulk * (giant ? 1.05 : 1.2);      // torso depth factor
    const double lean = p.lean + (giant ? 0.25 : 0);
    // A full crouch lowers the hips by 0.7 of a leg segment, about 16 units for an ordinary build.
    // The torso, arms and head hang from this point, so they follow it.
    const P hip{p.dx, -2 * L + p.crouch * L * 0.7 + p.bob};
    // Subtracting the lean from pi tips the upward direction towards +x, so a positive lean bends
    // the figure forward.
    const P neck = along(hip, M_PI - lean, T);
    const P shoulder = along(hip, M_PI - lean, T * 0.86);
    const P headC = along(neck, M_PI - lean - p.headTilt, R * (giant ? 0.6 : 0.95));
    // Flesh radii along the limbs: thick at the root, tapering to wrist and ankle.
    const double thighR = 6.0 * bulk, kneeR = 4.3 * bulk, ankleR = 3.3 * bulk;
    // A robe makes the wrist wider than the elbow, 4.2 against 3.3 per unit of bulk, which turns
    // the tapering arm into a flared sleeve.
    const double shoulderR = 4.3 * bulk, elbowR = 3.3 * bulk, wristR = (s.robe ? 4.2 : 2.8) * bulk;
    const double handR = 3.4 * std::sqrt(bulk) * (s.weapon == Weapon::Claws ? 1.15 : 1.0);
    struct Leg {
        P knee, ankle, toe;
        double shin;
    };
    // Walks from the hip through the knee to the ankle; knee is added to the thigh angle, so it is
    // a bend and not an absolute direction. The shin stops short by the ankle radius, so on a
    // straight standing leg the round ankle just touches y = 0.
    auto leg = [&](double thigh, double knee) {
        const P k = along(hip, thigh, L);
        const double shin = thigh + knee;
        const P ankle = along(k, shin, L - ankleR);
        // The foot stays square to the shin and points forward.
        const P toe = along(ankle, shin + M_PI / 2, 6.5 * std::sqrt(bulk) + 2);
        // The toe is drawn with a smaller radius than the ankle, so it is moved down a little to
        // bring the underside of the foot closer to level.
        return Leg{k, ankle, {toe.x, toe.y + ankleR * 0.35}, shin};
    };
    // Returns the elbow and the hand. As in the leg, the elbow angle is relative to the upper arm,
    // so code that needs the forearm direction adds the two.
    auto arm = [&](double upper, double elbow) {
        const P e = along(shoulder, upper, A);
        return std::pair<P, P>{e, along(e, upper + elbow, A)};
    };
    const Rgb skin = hurt(s.skin, p.flash), cloth = hurt(s.primary, p.flash), legs = hurt(s.secondary, p.flash);
    const Rgb sleeve = s.bony ? skin : cloth;
    const Rgb leather = hurt(s.secondary.mix(Rgb::hex(0x4a2e1a), 0.55), p.flash);
    // The metal look needs either a helmet or a bulk of at least 1.3 on a figure that is not a
    // giant, and bones or a robe rule it out. It selects the breastplate lines and the pauldron
    // below.
    const bool armoured = !s.bony && !s.robe && (s.helmet || (bulk >= 1.3 && !giant));
    const bool booted = !s.bony && !s.bandaged && !giant;

    auto drawLeg = [&](const Leg& g, const Rgb& c, const Rgb& bootColour, bool wholeLeg) {
        // Called after the leg points are known. Without wholeLeg neither flesh nor boot shaft is
        // drawn, just a shoe, whatever the other style flags say.
        if (wholeLeg) fleshLimb(cr, hip, thighR, g.knee, kneeR, g.ankle, ankleR, c);
        if (!wholeLeg) {  // under a robe only the shoe peeks out
            cel(cr, [&] { hullPath(cr, g.ankle, ankleR * 1.1, g.toe, ankleR * 0.85); }, bootColour, ankleR * 0.6);
        } else if (booted) {
            // The boot shaft starts 40 percent of the way down the shin and is slightly wider than
            // the leg there, so it covers the leg and reads as a separate layer.
            const P top = lerp(g.knee, g.ankle, 0.4);
            cel(cr, [&] {
                hullPath(cr, top, kneeR * 1.05, g.ankle, ankleR * 1.15);
                hullPath(cr, g.ankle, ankleR * 1.15, g.toe, ankleR * 0.85);
            }, bootColour, ankleR * 0.7);
        } else {  // bare feet, paws or bone
            cel(cr, [&] { hullPath(cr, g.ankle, ankleR, g.toe, ankleR * 0.75); }, s.bandaged ? c : skin, ankleR * 0.5);
        }
    };
    auto drawArm = [&](P e, P h, const Rgb& c, const Rgb& cuff) {
        fleshLimb(cr, shoulder, shoulderR, e, elbowR, h, wristR, c);
        if (!s.bony && !s.robe) {  // a bracer or glove cuff on the forearm
            // The cuff covers the last 45 percent of the forearm and is a touch wider than the
            // arm, so its outline shows.
            const P from = lerp(e, h, 0.55);
            cel(cr, [&] { hullPath(cr, from, elbowR * 1.02, h, wristR * 1.1); }, cuff, wristR * 0.6, kLine * 0.85);
        }
    };
    auto hand = [&](P h) { ball(cr, h, handR, s.bandaged ? hurt(s.primary, p.flash) : skin); };
    // Torso in its own frame: origin at the hips, x forward, y up the spine (negative).
    auto torsoFrame = [&] {
        // Moves the origin to the hips and turns the axes by the lean, so local -y follows the
        // spine exactly as the neck and shoulder points do. It changes the context, so callers
        // wrap it in a save and restore.
        cairo_translate(cr, hip.x, hip.y);
        cairo_rotate(cr, lean);
    };
    // The side view of the trunk. Widths scale with bw and heights with T, so a change of bulk
    // thickens the figure without moving its shoulders or neck.
    auto torsoPath = [&] {
        cairo_move_to(cr, -9 * bw, 1);
        cairo_curve_to(cr, -9.5 * bw, -0.15 * T, -7 * bw, -0.3 * T, -7.5 * bw, -0.42 * T);
        cairo_curve_to(cr, -8 * bw, -0.58 * T, -11 * bw, -0.72 * T, -10 * bw, -0.86 * T);
        cairo_curve_to(cr, -9.5 * bw, -0.97 * T, -7 * bw, -1.03 * T, -4.5 * bw, -1.02 * T);
        cairo_line_to(cr, 3 * bw, -1.02 * T);
        cairo_curve_to(cr, 9 * bw, -0.99 * T, 12 * bw, -0.86 * T, 11 * bw, -0.7 * T);
        cairo_curve_to(cr, 10.5 * bw, -0.55 * T, 8 * bw, -0.46 * T, 8 * bw, -0.36 * T);
        cairo_curve_to(cr, 8 * bw, -0.2 * T, 10 * bw, -0.06 * T, 9.5 * bw, 1);
        cairo_close_path(cr);
    };
    // Has to be painted after the tunic skirt, whose upper edge it hides: with T = 30 the belt
    // covers -5.1 to about -2.6 and the skirt starts at -4.2.
    auto belt = [&] {
        cairo_save(cr);
        torsoFrame();
        cel(cr, [&] { roundedRect(cr, -10.5 * bw, -0.17 * T, 21 * bw, 0.085 * T, 1); }, leather.darker(0.2), 1.2, kLine * 0.8);
        cel(cr, [&] { roundedRect(cr, 4.5 * bw, -0.19 * T, 5 * bw, 0.125 * T, 1); }, hurt(s.metal.mix(Rgb::hex(0xe0b040), 0.5), p.flash),
            1.0, kLine * 0.7);
        cairo_restore(cr);
    };

    // The feather look is chosen from the accent colour, when its red and green add up to more
    // than 1.2, and giants do not get it. Recolouring a style can therefore change the shape of
    // its wings.
    if (s.wings) drawWings(cr, s, along(shoulder, M_PI, 2), H * (giant ? 0.7 : 0.55), p.wingFlap, s.accent.r + s.accent.g > 1.2 && !giant);
    if (s.cape) {
        // The cape streams further back the wider the legs are apart. Thighs at 0.4 and -0.4 give
        // a flow of 0.5 instead of 0.3, which moves its rear corner from 21.5 to 26.5 units behind
        // the hips.
        const double flow = 0.3 + 0.25 * std::fabs(p.frontThigh - p.backThigh);
        const Rgb c = hurt(s.accent, p.flash);
        cel(cr, [&] {
            cairo_move_to(cr, shoulder.x - H * 0.06, shoulder.y - H * 0.02);
            cairo_curve_to(cr, shoulder.x - H * 0.25 * flow - H * 0.07, hip.y, hip.x - H * 0.3 * flow - H * 0.1, hip.y + L,
                           hip.x - H * 0.25 * flow - H * 0.14, hip.y + L * 1.35);
            cairo_curve_to(cr, hip.x - H * 0.12, hip.y + L * 1.2, hip.x - H * 0.06, hip.y + L * 1.1, hip.x - H * 0.02, hip.y + L * 0.6);
            cairo_close_path(cr);
        }, c, H * 0.04);
    }
    if (s.tail) {
        const P base = along(hip, -0.3, H * 0.05);
        cairo_new_path(cr);
        cairo_move_to(cr, base.x, base.y);
        cairo_curve_to(cr, base.x - H * 0.2, base.y + H * 0.05, base.x - H * 0.3, base.y - H * 0.1 + p.tailSwing * H * 0.1,
                       base.x - H * 0.35, base.y - H * 0.2 + p.tailSwing * H * 0.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeKeep(cr, kOutline, H * 0.05 + 1);
        setColour(cr, skin);
        cairo_set_line_width(cr, H * 0.035);
        cairo_stroke(cr);
    }
    // Back limbs, in shadow.
    const Leg back = leg(p.backThigh, p.backKnee);
    // The far leg is drawn whole even under a robe, because the robe is painted later and covers
    // it.
    drawLeg(back, legs.darker(0.25), leather.darker(0.3), true);
    const auto [be, bh] = arm(p.backArm, p.backElbow);
    drawArm(be, bh, sleeve.darker(0.28), leather.darker(0.3));
    if (s.weapon == Weapon::Daggers) drawWeapon(cr, s, bh, p.backArm + p.backElbow + p.weaponAngle, H, p.glow);
    // The hand follows the weapon so that the fist closes over the grip.
    hand(bh);
    if (s.shield) {
        // The hand is copied in: clang 14 lets no lambda capture a structured binding.
        cel(cr, [&, h = bh] { ellipsePath(cr, h.x + H * 0.02, h.y, H * 0.1, H * 0.13); }, s.primary.mix(s.metal, 0.25), H * 0.03);
        cel(cr, [&, h = bh] { ellipsePath(cr, h.x + H * 0.03, h.y - H * 0.01, H * 0.03, H * 0.035); }, s.metal, 1.0, kLine * 0.7);
    }
    // Neck, then the torso: a robe reaching down over the legs, or a tunic over a belt.
    cel(cr, [&] { hullPath(cr, lerp(shoulder, neck, 0.5), 3.4 * bulk, lerp(neck, headC, 0.6), 3.0 * bulk); }, skin, 1.5);
    if (s.robe) {
        const Rgb c = s.bony ? hurt(s.primary, p.flash) : cloth;
        cel(cr, [&] {
            cairo_move_to(cr, shoulder.x - H * 0.1 * bw, shoulder.y - 2);
            cairo_line_to(cr, shoulder.x + H * 0.1 * bw, shoulder.y - 2);
            // The hem uses heights measured from the ground, not from the hips, and takes up 30
            // percent of the bob. The robe thus keeps brushing the floor while the body moves up
            // and down inside it.
            cairo_curve_to(cr, hip.x + H * 0.14, hip.y, hip.x + H * 0.16, -H * 0.2, hip.x + H * 0.2, -H * 0.03 + p.bob * 0.3);
            cairo_curve_to(cr, hip.x + H * 0.05, -H * 0.01, hip.x - H * 0.1, -H * 0.05, hip.x - H * 0.2, -H * 0.04 + p.bob * 0.3);
            cairo_curve_to(cr, hip.x - H * 0.16, -H * 0.2, hip.x - H * 0.14, hip.y, shoulder.x - H * 0.1 * bw, shoulder.y - 2);
            cairo_close_path(cr);
        }, c, H * 0.05);
        cairo_new_path(cr);  // hem trim
        cairo_move_to(cr, hip.x - H * 0.19, -H * 0.065 + p.bob * 0.3);
        cairo_curve_to(cr, hip.x - H * 0.1, -H * 0.075, hip.x + H * 0.05, -H * 0.04, hip.x + H * 0.19, -H * 0.055 + p.bob * 0.3);
        setColour(cr, hurt(s.secondary, p.flash));
        cairo_set_line_width(cr, H * 0.03);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    torsoFrame();
    cel(cr, torsoPath, s.bony ? skin : cloth, 4.0 * bw);
    cairo_new_path(cr);
    if (s.bony) {  // ribs and spine
        // Three ribs at 0.49, 0.63 and 0.77 of the torso height at the back, arching across to the
        // front. They are lines in the torso frame, so they lean with the body.
        for (int k = 1; k < 4; ++k) {
            cairo_move_to(cr, -7 * bw, -T * (0.35 + 0.14 * k));
            cairo_curve_to(cr, -2 * bw, -T * (0.3 + 0.14 * k), 4 * bw, -T * (0.3 + 0.14 * k), 8 * bw, -T * (0.37 + 0.14 * k));
        }
        setColour(cr, kOutline, 0.75);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    } else if (armoured) {  // a breastplate ridge and its lit edge
        cairo_move_to(cr, 9.5 * bw, -0.78 * T);
        cairo_curve_to(cr, 4 * bw, -0.6 * T, 2 * bw, -0.45 * T, 3 * bw, -0.22 * T);
        setColour(cr, kOutline, 0.8);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        cairo_move_to(cr, 9 * bw, -0.9 * T);
        cairo_curve_to(cr, 10.5 * bw, -0.8 * T, 9.5 * bw, -0.6 * T, 7.5 * bw, -0.5 * T);
        setColour(cr, cloth.lighter(0.55), 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    } else if (!s.robe) {  // collar and the seam of the tunic
        cairo_move_to(cr, -3 * bw, -1.0 * T);
        cairo_curve_to(cr, 0, -0.86 * T, 4 * bw, -0.86 * T, 6 * bw, -0.98 * T);
        setColour(cr, hurt(s.secondary, p.flash).lighter(0.15));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        cairo_move_to(cr, 5 * bw, -0.88 * T);
        cairo_line_to(cr, 6.5 * bw, -0.3 * T);
        setColour(cr, kOutline, 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Front leg, the tunic skirt over the hips and the belt, head, front arm and the weapon in front of everything.
    const Leg front = leg(p.frontThigh, p.frontKnee);
    // The near leg is painted over the torso. The skirt that follows hides the join at the hip,
    // while under a robe just the shoe is wanted.
    drawLeg(front, legs, leather, !s.robe);
    if (!s.robe) {
        cairo_save(cr);
        torsoFrame();
        // The hem depends on the leg length, about 9.7 units below the hips for an ordinary build.
        // The skirt is drawn in the torso frame, so it tips with the lean rather than following
        // the thigh.
        const double hem = L * (giant ? 0.5 : 0.42);
        cel(cr, [&] {
            cairo_move_to(cr, -9.5 * bw, -0.14 * T);
            cairo_line_to(cr, 9.5 * bw, -0.14 * T);
            cairo_curve_to(cr, 11 * bw, 0.1 * hem, 12 * bw, 0.5 * hem, 12.5 * bw, hem);
            cairo_curve_to(cr, 6 * bw, hem * 1.12, 1 * bw, hem * 0.85, -4 * bw, hem * 1.05);
            cairo_curve_to(cr, -8 * bw, hem * 1.15, -11 * bw, hem * 1.0, -12 * bw, hem * 0.95);
            cairo_curve_to(cr, -11.5 * bw, 0.5 * hem, -10.5 * bw, 0.1 * hem, -9.5 * bw, -0.14 * T);
            cairo_close_path(cr);
        }, (s.bony ? hurt(s.primary, p.flash) : cloth).darker(0.08), 3.5 * bw);
        cairo_restore(cr);
        if (!s.bony) belt();
    }
    drawHead(cr, s, headC, R, -p.headTilt, p.mouth, p.flash);
    // Equal trail angles mean that there is no swing to show. A bow is left out because it is not
    // swung.
    if (p.trailFrom != p.trailTo && s.weapon != Weapon::Bow) {
        // Weapon trail: a crescent swept about the shoulder, bright at its leading edge.
        const double reach = A * 1.8 + (s.weapon == Weapon::GreatSword ? H * 0.6 : s.weapon == Weapon::Daggers ? H * 0.25
                                                                                                           : H * 0.45);
        const double a0 = std::min(p.trailFrom, p.trailTo), a1 = std::max(p.trailFrom, p.trailTo);
        cairo_new_path(cr);
        // The outer edge of the trail, 16 straight pieces that pass for an arc. The points are
        // centred on the shoulder because the arm swings about it.
        for (int k = 0; k <= 16; ++k) {
            const P q = along(shoulder, a0 + (a1 - a0) * k / 16.0, reach);
            if (k == 0) cairo_move_to(cr, q.x, q.y);
            else cairo_line_to(cr, q.x, q.y);
        }
        for (int k = 16; k >= 0; --k) {
            const double t = k / 16.0;
            // The way back along the inner edge lies at 0.55 of the reach at both ends and rises
            // to 0.655 in the middle, so the band is narrowest halfway through the swing.
            const P q = along(shoulder, a0 + (a1 - a0) * t, reach * (0.55 + 0.35 * (1 - std::fabs(t * 2 - 1)) * 0.3));
            cairo_line_to(cr, q.x, q.y);
        }
        cairo_close_path(cr);
        // These two points use the angles as given, not the sorted pair, so the bright end of the
        // gradient follows the true direction of the swing even when it runs from a larger to a
        // smaller angle.
        const P lead = along(shoulder, p.trailTo, reach);
        const P tail = along(shoulder, p.trailFrom, reach);
        cairo_pattern_t* g = cairo_pattern_create_linear(tail.x, tail.y, lead.x, lead.y);
        const Rgb hi = s.accent.lighter(0.6);
        cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, 0.1);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.9);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    const auto [fe, fh] = arm(p.frontArm, p.frontElbow);
    const double forearm = p.frontArm + p.frontElbow;
    // The bow goes behind the near arm, while other weapons wait until the arm is done and lie in
    // front of it. Either way the hand comes last and covers the grip.
    if (s.weapon == Weapon::Bow) drawWeapon(cr, s, fh, forearm + p.weaponAngle, H, p.glow);
    drawArm(fe, fh, sleeve, leather);
    if (!s.bony) {  // the shoulder: a pauldron on the armoured, a rounded sleeve top on the rest
        const Rgb top = armoured ? hurt(s.metal.mix(s.primary, 0.45), p.flash) : sleeve;
        // Drawn after the arm to hide its round root against the torso. Armour makes the cap
        // larger, 1.4 times the shoulder radius instead of 1.12, so it stands out as a separate
        // plate.
        cel(cr, [&] { ellipsePath(cr, shoulder.x - 0.5, shoulder.y + 1, shoulderR * (armoured ? 1.4 : 1.12), shoulderR * (armoured ? 1.25 : 1.08)); },
            top, shoulderR * 0.6);
    }
    if (s.weapon == Weapon::Claws) {
        hand(fh);
        cairo_new_path(cr);
        // Three claws fan out at -0.4, 0 and 0.4 radians from the forearm. They start at 0.6 of
        // the hand radius, inside the hand, so no gap appears at their roots, and their tips lie
        // 0.25 radians further round, which gives them a slant.
        for (int k = -1; k <= 1; ++k) {
            const P c0 = along(fh, forearm + k * 0.4, handR * 0.6);
            const P c1 = along(fh, forearm + k * 0.4 + 0.25, handR * 2.1);
            cairo_move_to(cr, c0.x, c0.y);
            cairo_line_to(cr, c1.x, c1.y);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeKeep(cr, kOutline, 3.4);
        setColour(cr, Rgb::hex(0xf0ece0));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    } else {
        if (s.weapon != Weapon::Bow) drawWeapon(cr, s, fh, forearm + p.weaponAngle, H, p.glow);
        hand(fh);
    }
    // Painted last so that the light falls over the hand and the weapon. Values close to 0 are
    // skipped, since the radius scales with the glow and would be next to nothing.
    if (p.glow > 0.01) glow(cr, fh.x, fh.y, H * 0.22 * p.glow, H * 0.22 * p.glow, s.accent, 0.75);
}

// A side-on four-legged body built outwards from bodyY, the height of the trunk's middle. At H =
// 60 that is about -37 at rest, and a full crouch lowers it by 9. As with the humanoid, the paws
// end up wherever the leg angles put them.
void drawQuadruped(cairo_t* cr, const FigureStyle& s, const Pose& p, bool dragon) {
    const double H = dragon ? 100 : 60;
    const Rgb body = hurt(s.primary, p.flash), belly = hurt(s.secondary, p.flash);
    const double bodyY = -H * 0.62 + p.bob + p.crouch * H * 0.15;
    const double len = H * (dragon ? 0.75 : 0.85);
    const P hipB{p.dx - len * 0.45, bodyY}, hipF{p.dx + len * 0.4, bodyY - H * 0.02};
    const double seg = H * 0.33;
    if (dragon) drawWings(cr, s, {p.dx - len * 0.05, bodyY - H * 0.15}, H * 0.9, p.wingFlap, false);
    // Tail.
    cairo_move_to(cr, hipB.x, hipB.y - H * 0.05);
    cairo_curve_to(cr, hipB.x - H * 0.4, hipB.y - H * 0.05 + p.tailSwing * H * 0.2, hipB.x - H * 0.6,
                   hipB.y - H * (dragon ? -0.2 : 0.3), hipB.x - H * (dragon ? 0.9 : 0.7), hipB.y - H * (dragon ? -0.3 : 0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The outline is kLine wider than the tail, so 1.8 units show on either side, the same visible
    // edge that cel leaves round the limbs.
    strokeKeep(cr, kOutline, H * 0.1 + kLine);
    setColour(cr, body);
    cairo_set_line_width(cr, H * 0.1);
    cairo_stroke(cr);
    // Thigh and shin have equal length, and the knee angle is added to the thigh's. The paw is a
    // short hull stretched forward from the end of the shin.
    auto leg = [&](P hipPoint, double a, double knee, const Rgb& c) {
        const P k = along(hipPoint, a, seg);
        const P f = along(k, a + knee, seg);
        fleshLimb(cr, hipPoint, H * 0.085, k, H * 0.05, f, H * 0.036, c);
        cel(cr, [&] { hullPath(cr, f, H * 0.036, {f.x + H * 0.06, f.y - H * 0.005}, H * 0.032); }, c, 1.5);  // paw
    };
    // The far pair takes the back thigh behind and the front thigh ahead, and the near pair below
    // swaps them. Legs on opposite corners therefore swing together, as in a trot. The constants
    // -0.3 and 0.2 bend hind and fore knees in opposite directions even at rest.
    leg(hipB, p.backThigh, p.backKnee - 0.3, body.darker(0.3));
    leg(hipF, p.frontThigh, p.frontKnee + 0.2, body.darker(0.3));
    // Body.
    ellipsePath(cr, p.dx, bodyY, len * 0.62, H * 0.24);
    strokeKeep(cr, kOutline, 3);
    fillVertical(cr, bodyY - H * 0.24, bodyY + H * 0.24, body.lighter(0.25), belly);
    cairo_new_path(cr);
    // The cracks are switched on by the red of the accent colour, not by a flag of their own, so a
    // new palette can add or remove them.
    if (s.accent.r > 0.9 && !dragon) {  // lava cracks along a hound's back
        for (int k = 0; k < 4; ++k) {
            cairo_move_to(cr, p.dx - len * 0.4 + k * len * 0.22, bodyY - H * 0.12);
            cairo_line_to(cr, p.dx - len * 0.32 + k * len * 0.22, bodyY + H * 0.02);
        }
        setColour(cr, s.accent);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // The near legs swing by 0.8 of the pose angle, so they do not line up exactly with the far
    // ones and both pairs stay visible.
    leg(hipB, p.frontThigh * 0.8, p.frontKnee - 0.3, body);
    leg(hipF, p.backThigh * 0.8, p.backKnee + 0.2, body);
    // Neck and head with snout, ears and jaw.
    const P neckBase{p.dx + len * 0.5, bodyY - H * 0.1};
    // A positive headTilt lowers the head, and the rotation below also turns the nose down. With H
    // = 60 a tilt of 0.5 drops it by 6 units and turns it by 0.25 radians.
    const P headC{neckBase.x + H * (dragon ? 0.35 : 0.22), neckBase.y - H * (dragon ? 0.45 : 0.18) + p.headTilt * H * 0.2};
    limb(cr, neckBase, {(neckBase.x + headC.x) / 2, (neckBase.y + headC.y) / 2 + H * 0.03}, headC, H * 0.18, body);
    cairo_save(cr);
    cairo_translate(cr, headC.x, headC.y);
    cairo_rotate(cr, p.headTilt * 0.5);
    const double hr = H * 0.14;
    // Ears or horns.
    cairo_move_to(cr, -hr * 0.6, -hr * 0.5);
    cairo_line_to(cr, -hr * 0.9, -hr * 1.8);
    cairo_line_to(cr, hr * 0.1, -hr * 0.8);
    cairo_close_path(cr);
    strokeKeep(cr, kOutline, 2);
    setColour(cr, dragon ? Rgb::hex(0xf0e0c0) : body.darker(0.2));
    cairo_fill(cr);
    // Lower jaw opens with the mouth.
    cairo_save(cr);
    // A second frame inside the head's turns the jaw without the skull. A fully open mouth swings
    // it down by 0.6 radians, about 34 degrees, and the skull painted next hides the hinge.
    cairo_rotate(cr, p.mouth * 0.6);
    cairo_move_to(cr, 0, hr * 0.2);
    cairo_line_to(cr, hr * 2.0, hr * 0.35);
    cairo_line_to(cr, hr * 1.8, hr * 0.7);
    cairo_line_to(cr, 0, hr * 0.7);
    cairo_close_path(cr);
    strokeKeep(cr, kOutline, 2);
    setColour(cr, belly);
    cairo_fill(cr);
    cairo_restore(cr);
    // Skull and snout.
    cairo_move_to(cr, -hr, 0);
    cairo_curve_to(cr, -hr, -hr * 1.2, hr * 0.8, -hr * 1.1, hr * 1.2, -hr * 0.4);
    cairo_line_to(cr, hr * 2.3, -hr * 0.1);
    cairo_line_to(cr, hr * 2.2, hr * 0.35);
    cairo_line_to(cr, 0, hr * 0.5);
    cairo_close_path(cr);
    strokeKeep(cr, kOutline, 2.5);
    fillVertical(cr, -hr, hr * 0.5, body.lighter(0.3), body.darker(0.2));
    cairo_new_path(cr);
    if (p.mouth > 0.3) {  // teeth
        // Four teeth hang from the upper jaw, drawn in the head's frame, so they stay in place
        // while the lower jaw moves away. Each is 0.3 hr wide at a spacing of 0.35 hr.
        for (int k = 0; k < 4; ++k) {
            cairo_move_to(cr, hr * (0.8 + k * 0.35), hr * 0.35);
            cairo_line_to(cr, hr * (0.95 + k * 0.35), hr * 0.65);
            cairo_line_to(cr, hr * (1.1 + k * 0.35), hr * 0.35);
        }
        setColour(cr, Rgb::hex(0xffffff));
        cairo_fill(cr);
    }
    eye(cr, hr * 0.5, -hr * 0.45, hr * 0.18, s);
    cairo_restore(cr);
    if (dragon && p.glow > 0.01) glow(cr, headC.x + hr * 2.2, headC.y, H * 0.3 * p.glow, H * 0.2 * p.glow, s.accent, 0.8);
}

// A dragon: a long low reptile with a heavy chest, crouched clawed legs, an S-curved neck
// under a horned wedge of a head, a tapering spined tail and bat wings with finger bones.
void dragonWing(cairo_t* cr, P root, double H, double flap, const Rgb& membrane, const Rgb& bone) {
    cairo_save(cr);
    cairo_translate(cr, root.x, root.y);
    // The wing turns about its root and also shrinks in height as the flap moves away from 0 in
    // either direction, to 75 percent at 1 or -1, which suggests that it is turning towards or
    // away from the viewer.
    cairo_rotate(cr, -flap * 0.45);
    cairo_scale(cr, 1, 1 - 0.25 * std::fabs(flap));
    // w is the wrist, t1 to t3 are the finger tips from front to back, and b is where the membrane
    // meets the flank. The outline and the bones share these points, so moving one moves both.
    const P w{-H * 0.12, -H * 0.5}, t1{H * 0.02, -H * 0.78}, t2{-H * 0.42, -H * 0.66}, t3{-H * 0.66, -H * 0.36}, b{-H * 0.42, H * 0.06};
    cel(cr, [&] {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -H * 0.02, -H * 0.2, -H * 0.1, -H * 0.35, w.x, w.y);
        cairo_line_to(cr, t1.x, t1.y);
        cairo_curve_to(cr, -H * 0.12, -H * 0.6, -H * 0.26, -H * 0.56, t2.x, t2.y);
        cairo_curve_to(cr, -H * 0.42, -H * 0.48, -H * 0.52, -H * 0.38, t3.x, t3.y);
        cairo_curve_to(cr, -H * 0.5, -H * 0.22, -H * 0.46, -H * 0.08, b.x, b.y);
        cairo_curve_to(cr, -H * 0.3, -H * 0.02, -H * 0.12, H * 0.04, 0, 0);
        cairo_close_path(cr);
    }, membrane, H * 0.05);
    cairo_new_path(cr);
    // The bones form a single path: two fingers from the wrist, then the arm from the root along
    // the front edge to the wrist and on to the first tip. Stroking them together keeps dark
    // outlines from crossing where they meet.
    for (const P& tip : {t2, t3}) {
        cairo_move_to(cr, w.x, w.y);
        cairo_line_to(cr, tip.x, tip.y);
    }
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -H * 0.02, -H * 0.2, -H * 0.1, -H * 0.35, w.x, w.y);
    cairo_line_to(cr, t1.x, t1.y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeKeep(cr, kOutline, 4.2);
    setColour(cr, bone);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Adds three forward-pointing claws spaced 0.6 of size apart around toe.x. Heights are fixed
// relative to the ground at y = 0 and toe.y is not used, so the claws stay on the floor whatever
// the leg does.
void dragonClaws(cairo_t* cr, P toe, double size, const Rgb& horn) {
    cairo_new_path(cr);
    for (int k = 0; k < 3; ++k) {
        const double x = toe.x - size * 0.6 + k * size * 0.6;
        cairo_move_to(cr, x, -size * 0.5);
        cairo_line_to(cr, x + size * 0.9, -size * 0.05);
        cairo_line_to(cr, x + size * 0.15, 0);
        cairo_close_path(cr);
    }
    strokeKeep(cr, kOutline, 2.2);
    setColour(cr, horn);
    cairo_fill(cr);
}

// Paints the dragon from the far side to the near one: far wing and legs, tail, trunk, near wing
// and legs, neck, head. The hips, shoulders, wing roots, tail and neck are placed relative to
// bodyY, so a bob or crouch moves the trunk as one piece while the feet stay on the ground.
void drawDragon(cairo_t* cr, const FigureStyle& s, const Pose& p) {
    const double H = 100;
    const Rgb body = hurt(s.primary, p.flash), belly = hurt(s.secondary, p.flash);
    const Rgb horn = hurt(Rgb::hex(0xf0e0c0), p.flash);
    const double bodyY = -H * 0.58 + p.bob + p.crouch * H * 0.12;
    const double x0 = p.dx;
    const P hip{x0 - H * 0.3, bodyY + H * 0.02}, shoulder{x0 + H * 0.3, bodyY + H * 0.05};

    // Takes a single thigh angle and adds a fixed crouch, knee forward by 0.7 and shin back by
    // 0.45 radians. At angle 0 and at rest the hip is at -56, the knee near -35 and the ankle near
    // -8.
    auto hindLeg = [&](double a, const Rgb& c) {
        const P knee = along(hip, a + 0.7, H * 0.28);
        const P ankle = along(knee, a - 0.45, H * 0.3);
        // The toe keeps its height of 0.035 H, equal to its radius, so the sole rests on y = 0.
        // When the body bobs, the foot piece between ankle and toe stretches to take up the
        // difference.
        const P toe{ankle.x + H * 0.1, -H * 0.035};
        fleshLimb(cr, hip, H * 0.13, knee, H * 0.075, ankle, H * 0.045, c);
        cel(cr, [&] { hullPath(cr, ankle, H * 0.045, toe, H * 0.035); }, c, 2);
        dragonClaws(cr, {toe.x + H * 0.02, 0}, H * 0.05, horn);
    };
    // Built like the hind leg, but with the elbow bent back by 0.4 and the forearm forward by 0.15
    // radians, so fore and hind legs fold opposite ways.
    auto foreLeg = [&](double a, const Rgb& c) {
        const P elbow = along(shoulder, a - 0.4, H * 0.24);
        const P wrist = along(elbow, a + 0.15, H * 0.26);
        const P toe{wrist.x + H * 0.09, -H * 0.035};
        fleshLimb(cr, shoulder, H * 0.1, elbow, H * 0.065, wrist, H * 0.045, c);
        cel(cr, [&] { hullPath(cr, wrist, H * 0.045, toe, H * 0.035); }, c, 2);
        dragonClaws(cr, {toe.x + H * 0.02, 0}, H * 0.05, horn);
    };
    // Adds a triangle to the current path without painting it: its base is 0.8 of size wide,
    // centred on the given point, and its tip lies size away in the along() direction. Callers
    // start with an empty path, add as many as they need and then paint them together.
    auto spike = [&](P base, double angle, double size) {
        const P tip = along(base, angle, size);
        const P l = along(base, angle - M_PI / 2, size * 0.4), r = along(base, angle + M_PI / 2, size * 0.4);
        cairo_move_to(cr, l.x, l.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, r.x, r.y);
        cairo_close_path(cr);
    };
    // Outlines and fills the spikes gathered so far. The closing cairo_fill empties the path,
    // which leaves it ready for the next batch.
    auto fillSpikes = [&] {
        strokeKeep(cr, kOutline, 2.4);
        setColour(cr, horn.mix(body, 0.35));
        cairo_fill(cr);
    };

    // The far wing leads the near one by 0.3 of flap and is rooted slightly further forward, so
    // the two do not coincide. It is also darker, to set it back.
    dragonWing(cr, {x0 + H * 0.16, bodyY - H * 0.2}, H, p.wingFlap + 0.3, body.darker(0.4), horn.darker(0.45));
    hindLeg(p.backThigh, body.darker(0.35));
    foreLeg(p.frontThigh, body.darker(0.35));

    // Tail: a chain of shrinking circles sagging to the ground and curling up, spined on top.
    std::vector<P> tail;
    std::vector<double> tailR;
    // Samples 17 centres with t running from the hips to the tip. The radius falls from 13.8 to
    // 1.8 units, while the swing grows with t squared, so the root stays fixed to the body and the
    // tip moves by up to 18 units per unit of tailSwing.
    for (int k = 0; k <= 16; ++k) {
        const double t = k / 16.0;
        tail.push_back({hip.x + H * 0.05 - t * H * 0.82,
                        bodyY + std::sin(t * M_PI * 0.85) * H * 0.4 - t * t * t * H * 0.3 + p.tailSwing * t * t * H * 0.18});
        tailR.push_back(H * (0.12 * (1 - t) * (1 - t * 0.3) + 0.018));
    }
    const P tip = tail.back();
    cel(cr, [&] {
        // Neighbouring circles are joined into hulls within one path, so the tail gets a single
        // outline and shading instead of visible links.
        for (std::size_t k = 1; k < tail.size(); ++k) hullPath(cr, tail[k - 1], tailR[k - 1], tail[k], tailR[k]);
        // A spade at the tip.
        cairo_move_to(cr, tip.x + H * 0.02, tip.y - H * 0.02);
        cairo_line_to(cr, tip.x - H * 0.04, tip.y - H * 0.1);
        cairo_line_to(cr, tip.x - H * 0.12, tip.y + H * 0.01);
        cairo_line_to(cr, tip.x - H * 0.02, tip.y + H * 0.05);
        cairo_close_path(cr);
    }, body, H * 0.03);
    cairo_new_path(cr);
    for (std::size_t k = 2; k + 2 < tail.size(); k += 2) {
        // The direction of the tail at this point, taken between its two neighbours. The arguments
        // are in the order x, y to suit along(), and the loop limits keep both neighbours within
        // the list.
        const double a = std::atan2(tail[k + 1].x - tail[k - 1].x, tail[k + 1].y - tail[k - 1].y);
        spike(along(tail[k], a + M_PI / 2, tailR[k] * 0.8), a + M_PI / 2 + 0.5, tailR[k] * 0.9 + H * 0.02);
    }
    fillSpikes();

    // Body: high withers, a deep chest, the belly slung between the legs, armoured underneath.
    auto bodyPath = [&] {
        cairo_move_to(cr, x0 - H * 0.44, bodyY - H * 0.05);
        cairo_curve_to(cr, x0 - H * 0.2, bodyY - H * 0.22, x0 + H * 0.15, bodyY - H * 0.26, x0 + H * 0.38, bodyY - H * 0.16);
        cairo_curve_to(cr, x0 + H * 0.52, bodyY - H * 0.08, x0 + H * 0.52, bodyY + H * 0.12, x0 + H * 0.36, bodyY + H * 0.2);
        cairo_curve_to(cr, x0 + H * 0.1, bodyY + H * 0.29, x0 - H * 0.25, bodyY + H * 0.27, x0 - H * 0.42, bodyY + H * 0.15);
        cairo_curve_to(cr, x0 - H * 0.52, bodyY + H * 0.08, x0 - H * 0.5, bodyY - H * 0.02, x0 - H * 0.44, bodyY - H * 0.05);
        cairo_close_path(cr);
    };
    cel(cr, bodyPath, body, H * 0.06);
    cairo_save(cr);
    bodyPath();
    // The plates are plain rectangles that reach below the trunk, and the clip cuts them off along
    // the curve of the belly. The restore afterwards lifts the clip for the parts that follow.
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int k = 0; k < 7; ++k) {  // belly plates
        const double x = x0 - H * 0.38 + k * H * 0.12;
        roundedRect(cr, x, bodyY + H * 0.12, H * 0.12, H * 0.22, H * 0.03);
    }
    strokeKeep(cr, kOutline, 1.8);
    setColour(cr, belly);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    for (int k = 0; k < 5; ++k) {  // ridge along the back
        const double t = k / 4.0;
        // Five spikes from rump to shoulders whose bases follow a sine arch roughly matching the
        // back. The angle of pi + 0.35 points them up and a little backwards.
        spike({x0 - H * 0.36 + t * H * 0.66, bodyY - H * (0.13 + 0.1 * std::sin(t * M_PI))}, M_PI + 0.35, H * 0.09);
    }
    fillSpikes();

    dragonWing(cr, {x0 + H * 0.1, bodyY - H * 0.18}, H, p.wingFlap, body.darker(0.1), horn.darker(0.2));
    // As in the quadruped, the near legs take the opposite thigh angles from the far ones, at 0.8
    // of their swing, so diagonal legs move together.
    hindLeg(p.frontThigh * 0.8, body);
    foreLeg(p.backThigh * 0.8, body);

    // Neck: an S-curve of shrinking circles from the chest up to the head.
    const P n0{x0 + H * 0.34, bodyY - H * 0.06}, n1{x0 + H * 0.6, bodyY - H * 0.16};
    const P n2{x0 + H * 0.44, bodyY - H * 0.42}, head{x0 + H * 0.64, bodyY - H * 0.56 + p.headTilt * H * 0.15};
    std::vector<P> neck;
    std::vector<double> neckR;
    for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0, u = 1 - t;
        neck.push_back({u * u * u * n0.x + 3 * u * u * t * n1.x + 3 * u * t * t * n2.x + t * t * t * head.x,
                        u * u * u * n0.y + 3 * u * u * t * n1.y + 3 * u * t * t * n2.y + t * t * t * head.y});
        // The radius shrinks evenly from 13 units at the chest to 6 at the head. This list is
        // filled in step with the centres, since the hulls read both by the same index.
        neckR.push_back(H * (0.13 - 0.07 * t));
    }
    auto neckPath = [&] {
        for (std::size_t k = 1; k < neck.size(); ++k) hullPath(cr, neck[k - 1], neckR[k - 1], neck[k], neckR[k]);
    };
    cairo_new_path(cr);
    for (std::size_t k = 2; k + 1 < neck.size(); k += 2) {  // spines down the back of the neck
        const double a = std::atan2(neck[k + 1].x - neck[k - 1].x, neck[k + 1].y - neck[k - 1].y);
        spike(along(neck[k], a - M_PI / 2, neckR[k] * 0.8), a - M_PI / 2 - 0.4, H * 0.06);
    }
    fillSpikes();
    // Painted after the spines, so the neck covers their bases.
    cel(cr, neckPath, body, H * 0.045);
    cairo_save(cr);
    neckPath();
    // Limits the throat stripe to the neck. The overlapping hulls count as one area under cairo's
    // default winding rule.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, neck[0].x + H * 0.08, neck[0].y + H * 0.06);
    // The stripe follows the neck's centres, shifted forward and down in proportion to the radius,
    // so it moves inwards as the neck gets thinner.
    for (std::size_t k = 1; k < neck.size(); ++k) cairo_line_to(cr, neck[k].x + neckR[k] * 0.75, neck[k].y + neckR[k] * 0.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeKeep(cr, kOutline, H * 0.085);
    setColour(cr, belly);
    cairo_set_line_width(cr, H * 0.065);
    cairo_stroke(cr);
    cairo_restore(cr);

    // Head: a long wedge with a brow ridge, swept-back horns and a hinged jaw.
    const double hr = H * 0.1;
    cairo_save(cr);
    cairo_translate(cr, head.x, head.y);
    cairo_rotate(cr, 0.12 + p.headTilt * 0.5);
    // The far horn comes first, moved back by 0.35 hr and darker, so the near one overlaps it and
    // still leaves part of it in view.
    for (int side = 0; side < 2; ++side) {
        const double o = side ? 0 : -hr * 0.35;
        cel(cr, [&] {
            cairo_move_to(cr, -hr * 0.2 + o, -hr * 0.55);
            cairo_curve_to(cr, -hr * 1.0 + o, -hr * 1.0, -hr * 1.6 + o, -hr * 1.2, -hr * 2.4 + o, -hr * 1.55);
            cairo_curve_to(cr, -hr * 1.7 + o, -hr * 0.7, -hr * 1.2 + o, -hr * 0.35, -hr * 0.8 + o, -hr * 0.1);
            cairo_close_path(cr);
        }, side ? horn : horn.darker(0.3), hr * 0.2, 2.6);
    }
    cairo_save(cr);
    // Puts the origin at the hinge of the jaw before turning it, so the jaw swings about its rear
    // end instead of the middle of the head. The skull is painted afterwards and covers the joint.
    cairo_translate(cr, -hr * 0.4, hr * 0.35);
    cairo_rotate(cr, p.mouth * 0.5);
    cel(cr, [&] {
        cairo_move_to(cr, -hr * 0.3, -hr * 0.15);
        cairo_line_to(cr, hr * 2.6, hr * 0.1);
        cairo_curve_to(cr, hr * 2.6, hr * 0.35, hr * 2.3, hr * 0.45, hr * 2.0, hr * 0.45);
        cairo_curve_to(cr, hr * 1.0, hr * 0.55, hr * 0.2, hr * 0.6, -hr * 0.3, hr * 0.45);
        cairo_close_path(cr);
    }, belly.mix(body, 0.4), hr * 0.2);
    if (p.mouth > 0.3) {
        cairo_new_path(cr);
        // These teeth belong to the lower jaw: they are drawn in its frame and point up (pi), so
        // they swing down with it. They are filled without an outline.
        for (int k = 0; k < 4; ++k) spike({hr * (0.6 + k * 0.45), hr * 0.05}, M_PI, hr * 0.28);
        setColour(cr, Rgb::hex(0xfff8e8));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cel(cr, [&] {
        cairo_move_to(cr, -hr * 1.0, hr * 0.35);
        cairo_curve_to(cr, -hr * 1.15, -hr * 0.4, -hr * 0.7, -hr * 0.95, hr * 0.1, -hr * 0.85);
        cairo_curve_to(cr, hr * 0.6, -hr * 0.8, hr * 0.8, -hr * 0.55, hr * 1.3, -hr * 0.45);
        cairo_line_to(cr, hr * 2.6, -hr * 0.22);
        cairo_curve_to(cr, hr * 3.0, -hr * 0.15, hr * 3.05, hr * 0.2, hr * 2.8, hr * 0.3);
        cairo_line_to(cr, hr * 0.6, hr * 0.42);
        cairo_curve_to(cr, hr * 0.1, hr * 0.5, -hr * 0.5, hr * 0.75, -hr * 1.0, hr * 0.35);
        cairo_close_path(cr);
    }, body, hr * 0.3);
    // Brow ridge over a slit eye, a nostril and cheek spines.
    cairo_new_path(cr);
    cairo_move_to(cr, -hr * 0.1, -hr * 0.55);
    cairo_curve_to(cr, hr * 0.3, -hr * 0.75, hr * 0.8, -hr * 0.65, hr * 1.0, -hr * 0.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeKeep(cr, kOutline, 4.0);
    setColour(cr, body.darker(0.3));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    // The halo goes beneath the eye, and the slit pupil is added last so that it stays dark. This
    // eye does not use the eye() helper, and it glows whatever the style's glowingEyes says.
    glow(cr, hr * 0.45, -hr * 0.32, hr * 0.5, hr * 0.4, s.eye, 0.5);
    ellipsePath(cr, hr * 0.45, -hr * 0.32, hr * 0.24, hr * 0.16);
    strokeKeep(cr, kOutline, 1.6);
    setColour(cr, s.eye);
    cairo_fill(cr);
    ellipsePath(cr, hr * 0.5, -hr * 0.32, hr * 0.05, hr * 0.14);
    setColour(cr, kOutline);
    cairo_fill(cr);
    ellipsePath(cr, hr * 2.55, -hr * 0.08, hr * 0.12, hr * 0.07);
    setColour(cr, kOutline);
    cairo_fill(cr);
    for (int k = 0; k < 2; ++k) spike({-hr * 0.75, hr * (0.1 + 0.3 * k)}, -M_PI / 2 - 0.4 + k * 0.3, hr * 0.6);
    fillSpikes();
    cairo_restore(cr);
    // Drawn after the head's frame is gone, so the position in front of the snout follows the
    // head's place but not its rotation.
    if (p.glow > 0.01) glow(cr, head.x + hr * 2.9, head.y + hr * 0.3, H * 0.3 * p.glow, H * 0.2 * p.glow, s.accent, 0.8);
}

// A body that squashes without seeming to lose volume: its width goes with 1 / sqrt(squash) and
// its height with squash, so width squared times height stays the same. At 1 the half width is
// 37.2 and the height 45; at 0.64 they are 46.5 and 28.8. The base stays at y = 0. squash has to
// be above 0, because of the root and the division.
void drawBlob(cairo_t* cr, const FigureStyle& s, const Pose& p) {
    const double H = 60;
    const double sq = p.squash;
    const Rgb c = hurt(s.primary, p.flash);
    const double w = H * 0.62 / std::sqrt(sq), h = H * 0.75 * sq;
    cairo_move_to(cr, p.dx - w, 0);
    cairo_curve_to(cr, p.dx - w * 1.05, -h * 0.6, p.dx - w * 0.4, -h * 1.05, p.dx + w * 0.1, -h);
    cairo_curve_to(cr, p.dx + w * 0.8, -h * 0.95, p.dx + w * 1.1, -h * 0.4, p.dx + w, 0);
    cairo_close_path(cr);
    strokeKeep(cr, kOutline, 3);
    fillRadial(cr, p.dx - w * 0.3, -h * 0.7, w * 1.6, c.lighter(0.45), c.darker(0.3), 0.95, 0.95);
    cairo_new_path(cr);
    ellipsePath(cr, p.dx - w * 0.35, -h * 0.72, w * 0.22, h * 0.12);
    setColour(cr, Rgb::hex(0xffffff), 0.7);
    cairo_fill(cr);
    // The eyes and mouth are placed as fractions of the current width and height, so they move
    // with the squash, but the eyes keep their size.
    eye(cr, p.dx + w * 0.25, -h * 0.55, H * 0.05, s);
    eye(cr, p.dx + w * 0.6, -h * 0.52, H * 0.045, s);
    if (p.mouth > 0.05) {
        ellipsePath(cr, p.dx + w * 0.5, -h * 0.3, w * 0.25, h * 0.08 + h * 0.12 * p.mouth);
        setColour(cr, Rgb::hex(0x1a3a10));
        cairo_fill(cr);
    }
}

// A flying body held about 52 units above the ground. The wings are painted first so that the
// round body covers their roots.
void drawBat(cairo_t* cr, const FigureStyle& s, const Pose& p) {
    const double H = 70;
    const P body{p.dx, -H * 0.75 + p.bob - p.lying * 0 };
    const Rgb c = hurt(s.primary, p.flash);
    for (int side = 0; side < 2; ++side) {
        const double flap = p.wingFlap * (side ? 0.8 : 1);
        cairo_save(cr);
        cairo_translate(cr, body.x, body.y);
        // The second wing is the same outline mirrored and narrowed to 0.8, and its flap is
        // reduced by the same factor, which makes it look further away.
        if (side) cairo_scale(cr, -0.8, 1);
        cairo_move_to(cr, 0, 0);
        // flap lifts the outer points, the middle ones most: at 1 this one rises to 28 units above
        // the body. The two inner points of the lower edge have no flap term, so the wing bends
        // instead of turning stiffly.
        cairo_line_to(cr, H * 0.55, -H * 0.35 * flap - H * 0.05);
        cairo_line_to(cr, H * 0.75, H * 0.05 - H * 0.3 * flap);
        cairo_line_to(cr, H * 0.55, H * 0.05 - H * 0.1 * flap);
        cairo_line_to(cr, H * 0.45, H * 0.2 - H * 0.1 * flap);
        cairo_line_to(cr, H * 0.3, H * 0.1);
        cairo_line_to(cr, H * 0.15, H * 0.2);
        cairo_close_path(cr);
        strokeKeep(cr, kOutline, 2.2);
        fillVertical(cr, -H * 0.4, H * 0.2, c.lighter(0.15), c.darker(0.4 + side * 0.2));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    blob(cr, body.x, body.y, H * 0.16, H * 0.2, c);
    // Ears, eyes, fangs.
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, body.x - H * 0.08 + k * H * 0.12, body.y - H * 0.14);
        cairo_line_to(cr, body.x - H * 0.05 + k * H * 0.14, body.y - H * 0.32);
        cairo_line_to(cr, body.x + k * H * 0.12, body.y - H * 0.16);
        cairo_close_path(cr);
    }
    strokeKeep(cr, kOutline, 2);
    setColour(cr, c);
    cairo_fill(cr);
    eye(cr, body.x + H * 0.07, body.y - H * 0.05, H * 0.035, s);
    cairo_move_to(cr, body.x + H * 0.08, body.y + H * 0.06);
    // The fang grows by 2.8 units as the mouth opens; no other part of the bat uses the mouth
    // value.
    cairo_line_to(cr, body.x + H * 0.1, body.y + H * 0.12 + p.mouth * H * 0.04);
    cairo_line_to(cr, body.x + H * 0.12, body.y + H * 0.06);
    setColour(cr, Rgb::hex(0xffffff));
    cairo_fill(cr);
}

// Draws two animals from one skeleton. Without a tail in the style it is a spider, with an
// abdomen, a marking and three eyes; with one it is a scorpion, with a sting and pincers.
void drawArthropod(cairo_t* cr, const FigureStyle& s, const Pose& p) {
    const double H = 60;
    const Rgb c = hurt(s.primary, p.flash);
    const bool spider = !s.tail;
    const P body{p.dx, -H * 0.4 + p.bob};
    // Legs, four a side, in two phases.
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 4; ++k) {
            // Neighbouring legs take alternate thigh angles, and adding side swaps the pattern for
            // the other row, so the legs facing each other step at different times.
            const double phase = ((k + side) % 2 ? p.frontThigh : p.backThigh) * 0.8;
            const P root{body.x - H * 0.3 + k * H * 0.2, body.y};
            // The factor (k - 1.5) fans the legs out: with H = 60 and no swing the feet stand at
            // -27, -9, 9 and 27 units from their roots. The feet are fixed at y = 0, and the
            // spider's knees rise higher than the scorpion's.
            const P knee{root.x + (k - 1.5) * H * 0.15 + phase * H * 0.3, root.y - H * (spider ? 0.35 : 0.15)};
            const P foot{root.x + (k - 1.5) * H * 0.3 + phase * H * 0.4, 0};
            limb(cr, root, knee, foot, H * 0.05, side ? c : c.darker(0.35));
        }
        // Drawn between the two rows of legs, so the far row lies behind the tail and the near row
        // in front.
        if (side == 0 && !spider) {  // tail arching over the back with its sting
            cairo_move_to(cr, body.x - H * 0.45, body.y);
            cairo_curve_to(cr, body.x - H * 1.0, body.y - H * 0.4, body.x - H * 0.7, body.y - H * 1.2 + p.tailSwing * H * 0.3,
                           body.x - H * 0.05 + p.tailSwing * H * 0.4, body.y - H * 1.1 + p.tailSwing * H * 0.3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            strokeKeep(cr, kOutline, H * 0.16);
            setColour(cr, c);
            cairo_set_line_width(cr, H * 0.12);
            cairo_stroke(cr);
            // The glow repeats the expression for the end point of the curve above. A change to
            // one has to be made in the other, or the light parts from the sting.
            glow(cr, body.x - H * 0.05 + p.tailSwing * H * 0.4, body.y - H * 1.1 + p.tailSwing * H * 0.3, H * 0.12,
                 H * 0.12, s.accent, 0.8);
        }
    }
    if (spider) blob(cr, body.x - H * 0.45, body.y - H * 0.15, H * 0.42, H * 0.34, c);  // abdomen
    blob(cr, body.x, body.y, H * 0.36, H * 0.2, c.lighter(0.05));
    if (spider) {  // red hourglass mark
        // The corners are visited in a crossing order, so the outline intersects itself in the
        // middle and fills as two triangles tip to tip.
        cairo_move_to(cr, body.x - H * 0.55, body.y - H * 0.3);
        cairo_line_to(cr, body.x - H * 0.35, body.y - H * 0.3);
        cairo_line_to(cr, body.x - H * 0.55, body.y - H * 0.02);
        cairo_line_to(cr, body.x - H * 0.35, body.y - H * 0.02);
        cairo_close_path(cr);
        setColour(cr, s.accent);
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) eye(cr, body.x + H * 0.28, body.y - H * 0.08 + k * H * 0.06, H * 0.03, s);
    } else {
        // Pincers reaching forward.
        for (int k = 0; k < 2; ++k) {
            const P a{body.x + H * 0.3, body.y - k * H * 0.05};
            const P b{a.x + H * 0.3 + p.frontArm * H * 0.1, a.y - H * 0.12};
            limb(cr, a, b, {b.x + H * 0.12, b.y + H * 0.05}, H * 0.08, c);
            ellipsePath(cr, b.x + H * 0.15, b.y, H * 0.1, H * 0.06 + p.mouth * H * 0.03);
            strokeKeep(cr, kOutline, 2);
            setColour(cr, c.lighter(0.1));
            cairo_fill(cr);
        }
        eye(cr, body.x + H * 0.25, body.y - H * 0.1, H * 0.03, s);
    }
}

// Two unrelated bodies share this function. With tentacles set it draws a ball of arms around an
// eye and returns early; otherwise it draws a long body rising from the ground.
void drawSerpent(cairo_t* cr, const FigureStyle& s, const Pose& p, bool tentacles) {
    const double H = 100;
    const Rgb c = hurt(s.primary, p.flash), belly = hurt(s.secondary, p.flash);
    if (tentacles) {
        // A mass of arms writhing around a great eye.
        for (int k = 0; k < 7; ++k) {
            const double base = -H * 0.35 + k * H * 0.12;
            // Offsetting the sine by 1.7 radians per arm keeps neighbours out of step, while
            // tailSwing moves them all. The sway has the most effect at the tips and none at the
            // roots.
            const double sway = std::sin(k * 1.7 + p.tailSwing * 2.5) * H * 0.15;
            cairo_move_to(cr, p.dx + base * 0.6, -H * 0.25);
            cairo_curve_to(cr, p.dx + base, -H * 0.1, p.dx + base * 1.4 + sway, -H * 0.05, p.dx + base * 1.7 + sway * 1.5, 0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            strokeKeep(cr, kOutline, H * 0.1);
            setColour(cr, k % 2 ? c : c.darker(0.25));
            cairo_set_line_width(cr, H * 0.075);
            cairo_stroke(cr);
        }
        for (int k = 0; k < 2; ++k) {  // two lashing arms up high, used for strikes
            // The two raised arms answer to the pose's arm angles, so an attack pose written for
            // arms also makes this body strike.
            const double reach = k ? p.frontArm : p.backArm;
            cairo_move_to(cr, p.dx + (k ? H * 0.2 : -H * 0.2), -H * 0.55);
            cairo_curve_to(cr, p.dx + (k ? H * 0.45 : -H * 0.5), -H * 0.9, p.dx + H * 0.3 * reach + (k ? H * 0.5 : -H * 0.3),
                           -H * 0.8, p.dx + H * 0.5 * reach + (k ? H * 0.6 : -H * 0.2), -H * 0.55 + reach * H * 0.1);
            strokeKeep(cr, kOutline, H * 0.09);
            setColour(cr, c.lighter(0.1));
            cairo_set_line_width(cr, H * 0.065);
            cairo_stroke(cr);
        }
        // The body is painted over the roots of all the arms. The bob moves the body and its eye,
        // while the arms keep their places.
        blob(cr, p.dx, -H * 0.5 + p.bob, H * 0.38, H * 0.32, c);
        ellipsePath(cr, p.dx + H * 0.08, -H * 0.52 + p.bob, H * 0.16, H * 0.13);
        setColour(cr, Rgb::hex(0xfff8e0));
        cairo_fill(cr);
        eye(cr, p.dx + H * 0.12, -H * 0.52 + p.bob, H * 0.07, s);
        if (p.glow > 0.01) glow(cr, p.dx, -H * 0.5, H * 0.6 * p.glow, H * 0.5 * p.glow, s.accent, 0.6);
        return;
    }
    // Sand wyrm: coils on the ground rising to a reared head.
    const double rise = 0.8 + 0.2 * p.squash + p.crouch * -0.3;
    std::vector<P> spine;
    for (int k = 0; k <= 12; ++k) {
        const double t = k / 12.0;
        const double x = p.dx - H * 0.7 + t * H * 0.9 + std::sin(t * 6 + p.tailSwing * 2) * H * 0.05;
        // The first half of the spine lies flat just above the ground and the second climbs in a
        // straight slope, reaching -88 at the head when rise is 1. The sine in x adds the bends.
        const double y = t < 0.5 ? -H * 0.08 : -H * 0.08 - (t - 0.5) * 2 * H * 0.8 * rise;
        spine.push_back({x, y});
    }
    cairo_move_to(cr, spine[0].x, spine[0].y);
    for (const auto& q : spine) cairo_line_to(cr, q.x, q.y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeKeep(cr, kOutline, H * 0.24);
    setColour(cr, c);
    cairo_set_line_width(cr, H * 0.2);
    // The path is kept so that the narrower belly stripe can be stroked along the same spine.
    cairo_stroke_preserve(cr);
    setColour(cr, belly, 0.8);
    cairo_set_line_width(cr, H * 0.07);
    cairo_translate(cr, H * 0.04, 0);
    cairo_stroke(cr);
    cairo_translate(cr, -H * 0.04, 0);
    const P head = spine.back();
    cairo_save(cr);
    cairo_translate(cr, head.x + H * 0.05, head.y);
    cairo_rotate(cr, 0.2 + p.headTilt * 0.4);
    cairo_move_to(cr, -H * 0.1, -H * 0.1);
    cairo_line_to(cr, H * 0.25, -H * 0.05);
    // The lower front corner drops by 0.08 H as the mouth opens. The dark wedge below uses the
    // same height for its own corner, so the two need to change together.
    cairo_line_to(cr, H * 0.28, H * 0.03 + p.mouth * H * 0.08);
    cairo_line_to(cr, -H * 0.1, H * 0.1);
    cairo_close_path(cr);
    strokeKeep(cr, kOutline, 3);
    fillVertical(cr, -H * 0.1, H * 0.1, c.lighter(0.3), c.darker(0.2));
    cairo_new_path(cr);
    if (p.mouth > 0.2) {
        cairo_move_to(cr, 0, H * 0.02);
        cairo_line_to(cr, H * 0.27, H * 0.01);
        cairo_line_to(cr, H * 0.27, H * 0.03 + p.mouth * H * 0.08);
        cairo_close_path(cr);
        setColour(cr, Rgb::hex(0x5a0a0a));
        cairo_fill(cr);
    }
    eye(cr, H * 0.06, -H * 0.05, H * 0.025, s);
    cairo_restore(cr);
}

// A squat body that uses little more of the pose than its offset and squash. Centre height and
// vertical radius scale alike, so the underside stays at y = 0: at squash 0.5 the centre is at -7
// and the radius is 7.
void drawToad(cairo_t* cr, const FigureStyle& s, const Pose& p) {
    const double H = 40;
    const Rgb c = s.primary;
    blob(cr, p.dx, -H * 0.35 * p.squash, H * 0.55, H * 0.35 * p.squash, c);
    ellipsePath(cr, p.dx + H * 0.1, -H * 0.15 * p.squash, H * 0.35, H * 0.15);
    setColour(cr, s.secondary);
    cairo_fill(cr);
    for (int k = 0; k < 2; ++k) {
        // The eye bumps ride on the squashed height but stay round, and they are painted after the
        // body so that they sit on its upper edge.
        blob(cr, p.dx + H * (0.15 + k * 0.28), -H * 0.7 * p.squash, H * 0.12, H * 0.12, c);
        eye(cr, p.dx + H * (0.18 + k * 0.28), -H * 0.72 * p.squash, H * 0.05, s);
    }
    limb(cr, {p.dx - H * 0.35, -H * 0.2}, {p.dx - H * 0.55, -H * 0.05}, {p.dx - H * 0.35, 0}, H * 0.16, c.darker(0.2));
}

}  // namespace

// The entry point: the caller moves the origin to the ground where the figure stands, and the save
// and restore give the context back with its axes and line settings as they were. Flash, glow and
// the joint angles go on to the drawers in the pose, while the fall is handled here, once for all
// rigs.
void drawFigure(cairo_t* cr, const FigureStyle& s, const Pose& pose) {
    cairo_save(cr);
    // Knocked down: the whole body turns backwards about the feet.
    if (pose.lying > 0) cairo_rotate(cr, -pose.lying * 1.2);
    // The humanoid is laid out at 100 units, so a height of 85 scales it by 0.85. Other rigs keep
    // the sizes written in their drawers, and the height in their style has no effect here.
    const double scale = s.rig == Rig::Humanoid ? s.height / 100.0 : 1.0;
    cairo_scale(cr, scale, scale);
    switch (s.rig) {
        case Rig::Humanoid: drawHumanoid(cr, s, pose, false); break;
        case Rig::Giant: drawHumanoid(cr, s, pose, true); break;
        case Rig::Quadruped: drawQuadruped(cr, s, pose, false); break;
        case Rig::Dragon: drawDragon(cr, s, pose); break;
        case Rig::Blob: drawBlob(cr, s, pose); break;
        case Rig::Bat: drawBat(cr, s, pose); break;
        case Rig::Arthropod: drawArthropod(cr, s, pose); break;
        case Rig::Serpent: drawSerpent(cr, s, pose, false); break;
        case Rig::Tentacles: drawSerpent(cr, s, pose, true); break;
        case Rig::Toad: drawToad(cr, s, pose); break;
    }
    cairo_restore(cr);
}

}  // namespace qv::assetgen
