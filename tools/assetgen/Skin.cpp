/*
 * Paints the interface's surfaces with cairo as stacks of shapes, from back to front: a dark ink
 * silhouette, a metallic band, an inset face, then shading. The panel adds its corner ornaments
 * last, over its inner line. fillVertical leaves the current path in place, which the code uses to
 * clip or stroke the same shape, and otherwise clears before the next one. The functions save and
 * restore the cairo state around their work, so clips, colours and scaling end with them; the path
 * is not part of that state.
 */
#include "Skin.h"

#include "Draw.h"
#include "Noise.h"

#include <cmath>

namespace qv::assetgen::skin {

// Works in local units: the diamond reaches 7 units from its centre and the flourishes run from 8
// to 26 along +x and +y. sx and sy are signs that mirror them, so (-1, 1) suits a top right
// corner.
void cornerOrnament(cairo_t* cr, double x, double y, double sx, double sy, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx * s, sy * s);
    cairo_move_to(cr, 0, -7);
    cairo_line_to(cr, 7, 0);
    cairo_line_to(cr, 0, 7);
    cairo_line_to(cr, -7, 0);
    cairo_close_path(cr);
    fillVertical(cr, -7, 7, kGold.lighter(0.4), kGoldDark);
    // The pen is scaled along with the shape, so dividing by s keeps the outline 1.2 wide whatever
    // the ornament's size.
    cairo_set_line_width(cr, 1.2 / s);
    setColour(cr, kInk, 0.8);
    cairo_stroke(cr);
    // Flourishes running along both edges.
    for (int axis = 0; axis < 2; ++axis) {
        cairo_new_path(cr);
        if (axis == 0) {
            cairo_move_to(cr, 8, 0);
            cairo_curve_to(cr, 14, -4, 20, 4, 26, 0);
        } else {
            cairo_move_to(cr, 0, 8);
            cairo_curve_to(cr, -4, 14, 4, 20, 0, 26);
        }
        cairo_set_line_width(cr, 2.2 / s);
        setColour(cr, kGold, 0.9);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double radius, bool ornaments, const Rgb& top,
           const Rgb& bottom) {
    cairo_save(cr);
    // Outer dark rim and gold band.
    roundedRect(cr, x + 1, y + 1, w - 2, h - 2, radius);
    setColour(cr, kInk);
    cairo_fill(cr);
    roundedRect(cr, x + 3, y + 3, w - 6, h - 6, radius - 2);
    fillVertical(cr, y, y + h, kGold.lighter(0.3), kGoldDark);
    cairo_new_path(cr);
    // Stone face.
    const double inset = std::fmax(7.0, std::fmin(w, h) * 0.025);
    // The border takes 2.5% of the shorter side but at least 7: a 400 x 300 panel gets 7.5, a 200
    // x 100 one gets 7.
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius - inset / 2);
    fillVertical(cr, y + inset, y + h - inset, top, bottom);
    cairo_clip_preserve(cr);
    // Carved grain so the stone does not look flat.
    const int step = 6;
    for (double yy = y + inset; yy < y + h - inset; yy += step) {
        // The noise is sampled at a fixed x, so the strength varies from row to row but not along
        // a line; n = 0.5 gives an alpha of 0.035.
        const double n = fractalNoise(0.5, yy * 0.02, 77u, 3);
        setColour(cr, {1, 1, 1}, 0.02 + 0.03 * n);
        cairo_rectangle(cr, x, yy, w, 1);
        cairo_fill(cr);
    }
    // Inner bevel: light from above.
    cairo_new_path(cr);
    roundedRect(cr, x + inset + 1, y + inset + 1, w - 2 * inset - 2, h - 2 * inset - 2, radius - inset / 2);
    // The path lies 1 inside the face, so a stroke 2 wide covers exactly the outermost 2 of it.
    cairo_set_line_width(cr, 2);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(bevel, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(bevel, 1, 0, 0, 0, 0.4);
    cairo_set_source(cr, bevel);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);
    // Lifts the face clip for the remaining trim; the closing restore brings back the clip the
    // caller had.
    cairo_reset_clip(cr);
    // Thin inner gold line.
    const double line = inset + std::fmax(5.0, inset * 0.8);
    roundedRect(cr, x + line, y + line, w - 2 * line, h - 2 * line, std::fmax(2.0, radius - line / 2));
    setColour(cr, kGold, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (ornaments && w > 120 && h > 80) {
        // A shorter side of 220 gives a scale of 1.5; the cap of 1.6 is reached at 242.
        const double s = std::fmin(1.6, std::fmin(w, h) / 220.0 + 0.5);
        const double o = line + 1;
        cornerOrnament(cr, x + o, y + o, 1, 1, s);
        cornerOrnament(cr, x + w - o, y + o, -1, 1, s);
        cornerOrnament(cr, x + o, y + h - o, 1, -1, s);
        cornerOrnament(cr, x + w - o, y + h - o, -1, -1, s);
    }
    cairo_restore(cr);
}

void parchment(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_save(cr);
    roundedRect(cr, x + 1, y + 1, w - 2, h - 2, radius);
    setColour(cr, kInk);
    cairo_fill(cr);
    roundedRect(cr, x + 3, y + 3, w - 6, h - 6, radius - 1);
    fillVertical(cr, y, y + h, Rgb::hex(0xc08a3c), Rgb::hex(0x6e4416));
    cairo_new_path(cr);
    roundedRect(cr, x + 8, y + 8, w - 16, h - 16, radius - 4);
    fillVertical(cr, y + 8, y + h - 8, kParchmentTop, kParchmentBottom);
    // The path left by fillVertical becomes the clip, which keeps the grain cells and the full
    // paint below inside the sheet.
    cairo_clip(cr);
    // Grain: faint blotches and darker edges, like an old sheet.
    const int cell = 4;
    for (double yy = y; yy < y + h; yy += cell) {
        for (double xx = x; xx < x + w; xx += cell) {
            const double n = fractalNoise(xx * 0.02, yy * 0.02, 31u, 4);
            setColour(cr, Rgb::hex(0x8a6a30), (n - 0.35) * 0.18);
            // At or below 0.35 the alpha would be zero or negative, so those cells stay bare; n =
            // 0.6 gives 0.045.
            if (n > 0.35) {
                cairo_rectangle(cr, xx, yy, cell, cell);
                cairo_fill(cr);
            }
        }
    }
    // On a 400 x 300 sheet the centre stays clear out to radius 90 and the tint peaks at 275. The
    // corners, 250 away, get about 0.30 of the final 0.35.
    cairo_pattern_t* edge = cairo_pattern_create_radial(x + w / 2, y + h / 2, std::fmin(w, h) * 0.3, x + w / 2,
                                                        y + h / 2, std::hypot(w, h) * 0.55);
    cairo_pattern_add_color_stop_rgba(edge, 0, 0.4, 0.25, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1, 0.4, 0.25, 0.05, 0.35);
    cairo_set_source(cr, edge);
    cairo_paint(cr);
    cairo_pattern_destroy(edge);
    cairo_restore(cr);
}

void button(cairo_t* cr, double w, double h, const ButtonLook& look, bool pressed) {
    cairo_save(cr);
    // The radius stops growing at a height of 50; a height of 40 gives 12.8.
    const double r = std::fmin(h * 0.32, 16.0);
    const double dy = pressed ? 2 : 0;
    // Drop shadow under a raised button only.
    if (!pressed) {
        roundedRect(cr, 2, 4, w - 4, h - 4, r);
        setColour(cr, kInk, 0.45);
        cairo_fill(cr);
    }
    // The body is 4 shorter than the button, which leaves room for the shadow below it or for the
    // pressed shift of 2.
    roundedRect(cr, 1, 1 + dy, w - 2, h - 4, r);
    setColour(cr, kInk);
    cairo_fill(cr);
    const Rgb top = pressed ? look.top.darker(0.25) : look.top;
    const Rgb bottom = pressed ? look.bottom.darker(0.25) : look.bottom;
    roundedRect(cr, 3, 3 + dy, w - 6, h - 8, r - 2);
    fillVertical(cr, 3 + dy, h - 5 + dy, look.rim, look.rim.darker(0.5));
    cairo_new_path(cr);
    roundedRect(cr, 5, 5 + dy, w - 10, h - 12, r - 3);
    fillVertical(cr, 5 + dy, h - 7 + dy, top, bottom);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    if (pressed) {
        // Inset shadow along the top edge.
        cairo_pattern_t* inset = cairo_pattern_create_linear(0, 5 + dy, 0, 5 + dy + h * 0.3);
        cairo_pattern_add_color_stop_rgba(inset, 0, 0, 0, 0, 0.45);
        cairo_pattern_add_color_stop_rgba(inset, 1, 0, 0, 0, 0);
        cairo_set_source(cr, inset);
        cairo_paint(cr);
        cairo_pattern_destroy(inset);
    } else {
        // Gloss on the upper half.
        roundedRect(cr, 7, 6, w - 14, (h - 12) * 0.45, r - 4);
        cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 6, 0, 6 + (h - 12) * 0.45);
        cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.45);
        cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.05);
        cairo_set_source(cr, gloss);
        cairo_fill(cr);
        cairo_pattern_destroy(gloss);
    }
    cairo_restore(cr);
}

// Nested discs share the centre c. At size 80 the radii are 38 for ink, 36 for gold and 32 for the
// face, so size must exceed 16 for the face to have a positive radius.
void roundButton(cairo_t* cr, double size, const Rgb& face) {
    const double c = size / 2;
    cairo_save(cr);
    ellipsePath(cr, c, c + 1.5, c - 1, c - 2.5);
    setColour(cr, kInk, 0.55);
    cairo_fill(cr);
    ellipsePath(cr, c, c, c - 2, c - 2);
    setColour(cr, kInk);
    cairo_fill(cr);
    ellipsePath(cr, c, c, c - 4, c - 4);
    fillVertical(cr, 0, size, kGold.lighter(0.35), kGoldDark);
    cairo_new_path(cr);
    ellipsePath(cr, c, c, c - 8, c - 8);
    fillRadial(cr, c * 0.8, c * 0.6, c * 1.2, face.lighter(0.25), face.darker(0.55));
    cairo_new_path(cr);
    // Gloss crescent.
    ellipsePath(cr, c, c * 0.62, c * 0.62, c * 0.36);
    // The gradient starts at the crescent's top, c * 0.62 - c * 0.36, and fades out just past its
    // bottom at c * 0.98, so no lower edge shows.
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, c * 0.26, 0, c);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.4);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
}

}  // namespace qv::assetgen::skin
