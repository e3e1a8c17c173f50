/*
 * Draws small emblems as cairo paths scaled from a centre and radius, or from a box for the
 * padlock. The plain ones gather their whole shape into one path and hand it to inkedWhite, which
 * outlines, fills and clears it; autoCycle then letters over the result. The swords, padlock and
 * coin paint their own coloured layers from back to front. Except in padlock, nothing here clears
 * the path before building, so a caller must arrive with an empty one or its leftovers get painted
 * too.
 */
#include "Symbols.h"

#include "Draw.h"
#include "Skin.h"

#include <cmath>

namespace qv::assetgen::symbol {

// The stroke goes down first and the fill then covers its inner half, so an outline of 3 shows as
// about 1.5 units around the shape.
void inkedWhite(cairo_t* cr, double outline) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeKeep(cr, skin::kInk, outline);
    // The gradient runs over y 0 to 200 in the caller's coordinates, not over the symbol's height,
    // so a symbol near the top stays almost white.
    fillVertical(cr, 0, 200, {1, 1, 1}, Rgb::hex(0xd8e4f0));
    cairo_new_path(cr);
}

void pauseBars(cairo_t* cr, double cx, double cy, double r) {
    // The bars span -0.5r to -0.16r and 0.16r to 0.5r, mirrored about cx with a gap of 0.32r.
    roundedRect(cr, cx - r * 0.5, cy - r * 0.6, r * 0.34, r * 1.2, r * 0.08);
    roundedRect(cr, cx + r * 0.16, cy - r * 0.6, r * 0.34, r * 1.2, r * 0.08);
    inkedWhite(cr, 3);
}

void cog(cairo_t* cr, double cx, double cy, double r) {
    const int teeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        // Points go in pairs, two outer then two inner: i = 0, 1 sit at 0.72r, i = 2, 3 at 0.52r,
        // and so on. Four points make one tooth, 32 the whole rim.
        const double rr = ((i / 2) % 2 == 0) ? r * 0.72 : r * 0.52;
        if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // Wound against the rim, so under cairo's default winding rule the two cancel and the hub
    // stays an open hole. The new sub-path before it prevents a line from the rim to the hub.
    cairo_arc_negative(cr, cx, cy, r * 0.22, 2 * M_PI, 0);
    cairo_close_path(cr);
    inkedWhite(cr, 3);
}

void cross(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 4);
    const double l = r * 0.62, t = r * 0.16;
    cairo_move_to(cr, -t, -l);
    cairo_line_to(cr, t, -l);
    cairo_line_to(cr, t, -t);
    cairo_line_to(cr, l, -t);
    cairo_line_to(cr, l, t);
    cairo_line_to(cr, t, t);
    cairo_line_to(cr, t, l);
    cairo_line_to(cr, -t, l);
    cairo_line_to(cr, -t, t);
    cairo_line_to(cr, -l, t);
    cairo_line_to(cr, -l, -t);
    cairo_line_to(cr, -t, -t);
    cairo_close_path(cr);
    // The path is not part of cairo's saved state, so the turned cross survives the restore while
    // the gradient and outline are applied in unrotated coordinates.
    cairo_restore(cr);
    inkedWhite(cr, 3);
}

void dashArrows(cairo_t* cr, double cx, double cy, double r) {
    // Two chevrons with speed lines behind them.
    for (int i = 0; i < 2; ++i) {
        // The chevrons sit 0.42r apart, each a band 0.2r wide, and the right tip reaches cx +
        // 0.62r.
        const double x = cx - r * 0.2 + i * r * 0.42;
        cairo_move_to(cr, x - r * 0.25, cy - r * 0.45);
        cairo_line_to(cr, x + r * 0.2, cy);
        cairo_line_to(cr, x - r * 0.25, cy + r * 0.45);
        cairo_line_to(cr, x - r * 0.05, cy + r * 0.45);
        cairo_line_to(cr, x + r * 0.4, cy);
        cairo_line_to(cr, x - r * 0.05, cy - r * 0.45);
        cairo_close_path(cr);
    }
    for (int i = 0; i < 3; ++i) {
        const double y = cy - r * 0.3 + i * r * 0.3;
        // The middle line is shorter, 0.27r against 0.35r, as only i = 1 is odd.
        roundedRect(cr, cx - r * 0.75, y - r * 0.05, r * (0.35 - 0.08 * (i % 2)), r * 0.1, r * 0.05);
    }
    inkedWhite(cr, 2.5);
}

void autoCycle(cairo_t* cr, double cx, double cy, double r) {
    // Two arrows chasing each other round a circle: fighting by itself.
    for (int i = 0; i < 2; ++i) {
        // Each band covers pi - 0.7 radians. Its tip reaches 0.45 past a1, which leaves 0.25
        // radians clear before the other arrow's tail.
        const double a0 = i * M_PI + 0.35, a1 = a0 + M_PI - 0.7;
        const double ro = r * 0.66, ri = r * 0.44;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, ro, a0, a1);
        const double tip = a1 + 0.45, mid = (ro + ri) / 2;
        cairo_line_to(cr, cx + (ro + r * 0.12) * std::cos(a1), cy + (ro + r * 0.12) * std::sin(a1));
        cairo_line_to(cr, cx + mid * std::cos(tip), cy + mid * std::sin(tip));
        cairo_line_to(cr, cx + (ri - r * 0.12) * std::cos(a1), cy + (ri - r * 0.12) * std::sin(a1));
        // Runs back along the inner radius, so the outer arc, arrowhead and inner arc close into
        // one outline.
        cairo_arc_negative(cr, cx, cy, ri, a1, a0);
        cairo_close_path(cr);
    }
    inkedWhite(cr, 2.5);
    // "A" in the middle.
    cairo_move_to(cr, cx - r * 0.22, cy + r * 0.24);
    cairo_line_to(cr, cx, cy - r * 0.28);
    cairo_line_to(cr, cx + r * 0.22, cy + r * 0.24);
    cairo_move_to(cr, cx - r * 0.12, cy + r * 0.04);
    cairo_line_to(cr, cx + r * 0.12, cy + r * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeKeep(cr, skin::kInk, r * 0.2);
    setColour(cr, skin::kGold.lighter(0.3));
    // Half the width of the ink stroke beneath, so 0.05r of dark rim shows on either side of the
    // letter.
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
}

void crossedSwords(cairo_t* cr, double cx, double cy, double r) {
    // The second pass, leaning right, lies over the first. Each sword is drawn upright about the
    // origin and turned 45 degrees.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, side * M_PI / 4);
        const double L = r * 0.95;
        // Blade.
        cairo_move_to(cr, -r * 0.09, L * 0.35);
        cairo_line_to(cr, -r * 0.09, -L * 0.72);
        cairo_line_to(cr, 0, -L * 0.9);
        cairo_line_to(cr, r * 0.09, -L * 0.72);
        cairo_line_to(cr, r * 0.09, L * 0.35);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        strokeKeep(cr, skin::kInk, r * 0.08);
        // Set in the sword's own rotated coordinates, so the bright ridge follows the middle of
        // the blade at either angle.
        cairo_pattern_t* steel = cairo_pattern_create_linear(-r * 0.09, 0, r * 0.09, 0);
        cairo_pattern_add_color_stop_rgb(steel, 0, 0.75, 0.82, 0.9);
        cairo_pattern_add_color_stop_rgb(steel, 0.5, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(steel, 1, 0.55, 0.62, 0.72);
        cairo_set_source(cr, steel);
        cairo_fill(cr);
        cairo_pattern_destroy(steel);
        // Guard and grip.
        roundedRect(cr, -r * 0.3, L * 0.33, r * 0.6, r * 0.12, r * 0.05);
        roundedRect(cr, -r * 0.07, L * 0.42, r * 0.14, r * 0.32, r * 0.04);
        // The pommel ends near 0.86r, about as far from the centre as the blade's tip at 0.9L, so
        // the sword is balanced in the circle.
        ellipsePath(cr, 0, L * 0.42 + r * 0.36, r * 0.1, r * 0.1);
        strokeKeep(cr, skin::kInk, r * 0.07);
        fillVertical(cr, L * 0.3, L * 0.9, skin::kGold.lighter(0.3), skin::kGoldDark);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

// Takes a top-left corner and size instead of a centre. The shackle rises 0.4w above the body, so
// it stays inside the box only while 0.4w is no more than 0.42h.
void padlock(cairo_t* cr, double x, double y, double w, double h) {
    const double bodyTop = y + h * 0.42;
    // Shackle.
    cairo_new_path(cr);
    cairo_arc(cr, x + w / 2, bodyTop, w * 0.3, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, w * 0.2);
    setColour(cr, skin::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.11);
    setColour(cr, Rgb::hex(0xb8c0cc));
    cairo_stroke(cr);
    // Body.
    roundedRect(cr, x + 1, bodyTop, w - 2, h - (bodyTop - y) - 1, w * 0.14);
    strokeKeep(cr, skin::kInk, 2);
    fillVertical(cr, bodyTop, y + h, skin::kGold.lighter(0.3), skin::kGoldDark);
    cairo_new_path(cr);
    // Keyhole.
    ellipsePath(cr, x + w / 2, bodyTop + (y + h - bodyTop) * 0.38, w * 0.1, w * 0.1);
    cairo_move_to(cr, x + w / 2 - w * 0.05, bodyTop + (y + h - bodyTop) * 0.4);
    cairo_line_to(cr, x + w / 2 + w * 0.05, bodyTop + (y + h - bodyTop) * 0.4);
    cairo_line_to(cr, x + w / 2 + w * 0.07, bodyTop + (y + h - bodyTop) * 0.75);
    cairo_line_to(cr, x + w / 2 - w * 0.07, bodyTop + (y + h - bodyTop) * 0.75);
    cairo_close_path(cr);
    setColour(cr, skin::kInk);
    cairo_fill(cr);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
    ellipsePath(cr, cx, cy, r - 0.5, r - 0.5);
    setColour(cr, skin::kInk);
    cairo_fill(cr);
    // One unit smaller than the dark disc, which leaves a rim of that width. The radius must stay
    // above 1.5.
    ellipsePath(cr, cx, cy, r - 1.5, r - 1.5);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 1.5, Rgb::hex(0xfff2a0), Rgb::hex(0xb0760e));
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, r * 0.62, r * 0.62);
    setColour(cr, Rgb::hex(0x8a5a08), 0.9);
    // Keeps the ring at least one unit wide on small coins: r = 8 would give 0.8 and is raised to
    // 1.
    cairo_set_line_width(cr, std::fmax(1.0, r * 0.1));
    cairo_stroke(cr);
    starPath(cr, cx, cy, r * 0.42, r * 0.18);
    setColour(cr, Rgb::hex(0xfff6c0));
    cairo_fill(cr);
}

}  // namespace qv::assetgen::symbol
