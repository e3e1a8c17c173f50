// The built-in pictures named by content/builtin/bitmaps.tsv, drawn at the size the
// manifest gives (the game stretches some of them; they are drawn at that size).

#include "Draw.h"
#include "Font.h"
#include "Generators.h"
#include "Image.h"
#include "Skin.h"
#include "Symbols.h"

#include <cmath>
#include <functional>
#include <map>

namespace qv::assetgen {
namespace {

using Painter = std::function<void(cairo_t*, double w, double h)>;

void drawShadow(cairo_t* cr, double w, double h) {
    // A soft edge made of a few nested ellipses, darkest in the middle; the
    // faint rim is cut later so no alpha below 16 remains.
    for (int i = 0; i < 6; ++i) {
        // t runs from 0 to 1, so the ellipses shrink from full size to 55 percent. The layers add
        // up: the rim has one layer of 0.075, about 19 of 255, while the middle has six and
        // reaches about 0.37.
        const double t = i / 5.0;
        ellipsePath(cr, w / 2, h / 2, w / 2 * (1 - 0.45 * t), h / 2 * (1 - 0.45 * t));
        setColour(cr, {0, 0, 0}, 0.075);
        cairo_fill(cr);
    }
}

// The outline is stroked before the fill, so the fill covers its inner half and about 0.9 of the
// 1.8 remains around the star. The same path serves both, and is dropped at the end so that it
// cannot join a later shape.
void drawStar(cairo_t* cr, double w, double h, bool earned) {
    const double c = w / 2, r = std::fmin(w, h) / 2 - 0.5;
    starPath(cr, c, h / 2 + 0.8, r, r * 0.45);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (earned) {
        strokeKeep(cr, Rgb::hex(0x5a3306), 1.8);
        fillRadial(cr, c - 2, h / 2 - 2, r * 1.4, Rgb::hex(0xfff8b0), Rgb::hex(0xe08a10));
    } else {
        strokeKeep(cr, Rgb::hex(0x0c0e14), 1.8);
        fillVertical(cr, 0, h, Rgb::hex(0x4a5266), Rgb::hex(0x262a36));
    }
    cairo_new_path(cr);
}

// Both bars of the plus go into one path. Stroking first and filling afterwards hides the outline
// pieces that cross the middle, so the sign reads as one shape.
void drawSign(cairo_t* cr, double w, double h, bool plus) {
    const Rgb fill = plus ? Rgb::hex(0x7dff6a) : Rgb::hex(0xff5a3a);
    const Rgb dark = plus ? Rgb::hex(0x0c4a08) : Rgb::hex(0x5a0c04);
    const double t = h * 0.18;
    if (plus) {
        cairo_rectangle(cr, w / 2 - t / 2, h * 0.2, t, h * 0.6);
        cairo_rectangle(cr, 2, h / 2 - t / 2, w - 4, t);
    } else {
        cairo_rectangle(cr, 2, h / 2 - t / 2, w - 4, t);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    strokeKeep(cr, dark, 2.4);
    setColour(cr, fill);
    cairo_fill(cr);
}

void drawDigit(cairo_t* cr, double w, double h, int digit, TextStyle style) {
    // Held until the function returns, so measuring and drawing happen under the same lock.
    std::lock_guard lock(textLock());
    const std::string text = std::to_string(digit);
    // Shrink until the ink and its outline fit inside the cell.
    style.size = fitTextSize(cr, text, w - 2 * style.outlineWidth - 1, h - 2 * style.outlineWidth - 1, style.size);
    drawTextCentred(cr, text, w / 2, h / 2, style);
}

void drawTile(cairo_t* cr, double w, double h, bool open) {
    if (open) {
        skin::panel(cr, 0, 0, w, h, 10, false, Rgb::hex(0x3e6a9a), Rgb::hex(0x1c2d4e));
    } else {
        skin::panel(cr, 0, 0, w, h, 10, false, Rgb::hex(0x3a3c44), Rgb::hex(0x1a1b20));
        // The dark veil goes on before the hill, so a closed tile's hill is drawn over it and
        // remains visible.
        roundedRect(cr, 6, 6, w - 12, h - 12, 6);
        setColour(cr, {0, 0, 0}, 0.35);
        cairo_fill(cr);
    }
    // A low hill silhouette in the lower part, as if a window onto the stage.
    cairo_save(cr);
    // The hill's path runs out to the edges of the tile; the clip keeps it 8 pixels inside, clear
    // of the frame. A clip can only be narrowed, so the save and restore around it are what lifts
    // it again.
    roundedRect(cr, 8, 8, w - 16, h - 16, 6);
    cairo_clip(cr);
    cairo_move_to(cr, 0, h);
    cairo_curve_to(cr, w * 0.3, h * 0.62, w * 0.6, h * 0.85, w, h * 0.66);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setColour(cr, open ? Rgb::hex(0x6fae5a) : Rgb::hex(0x4a4a50), 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawBanner(cairo_t* cr, double w, double h) {
    // Ribbon with swallow-tail ends, translucent so the battle shows through.
    const double notch = h * 0.5;
    cairo_move_to(cr, 0, 2);
    cairo_line_to(cr, w, 2);
    cairo_line_to(cr, w - notch, h / 2);
    cairo_line_to(cr, w, h - 2);
    cairo_line_to(cr, 0, h - 2);
    cairo_line_to(cr, notch, h / 2);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, Rgb::hex(0x6a1a10), Rgb::hex(0x2a0804), 0.72);
    // Here the stroke follows the fill, so the gold edge shows at its full width.
    strokeKeep(cr, skin::kGold, 2, 0.9);
    cairo_new_path(cr);
    // The two thin lines start and end at the notch depth, so they do not stick out between the
    // tails. The lower one starts at h - 8.5 and is 1.5 thick, so it ends 7 from the bottom, just
    // as the upper one starts 7 from the top.
    cairo_rectangle(cr, notch, 7, w - 2 * notch, 1.5);
    cairo_rectangle(cr, notch, h - 8.5, w - 2 * notch, 1.5);
    setColour(cr, skin::kGold, 0.6);
    cairo_fill(cr);
}

// The height is not used: the ball is drawn as a circle from the width, so the picture is expected
// to be square.
void drawJoystickBall(cairo_t* cr, double w, double) {
    const double c = w / 2;
    ellipsePath(cr, c, c, c - 1, c - 1);
    setColour(cr, skin::kInk, 0.9);
    cairo_fill(cr);
    // Three pixels smaller than the dark disc before it, which leaves that much ink as a rim.
    ellipsePath(cr, c, c, c - 4, c - 4);
    fillRadial(cr, c * 0.75, c * 0.65, c * 1.3, Rgb::hex(0xffe6a0), Rgb::hex(0x9a5010));
    // The gradient fill keeps its path. Without this the stroke below would trace the ball's edge
    // as well as the inner ring.
    cairo_new_path(cr);
    ellipsePath(cr, c, c, c * 0.55, c * 0.55);
    setColour(cr, skin::kGoldDark, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A flat highlight above and to the left of the centre, on the side where the gradient is
    // brightest.
    ellipsePath(cr, c * 0.72, c * 0.58, c * 0.32, c * 0.2);
    setColour(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
}

void drawJoystickDock(cairo_t* cr, double w, double) {
    const double c = w / 2;
    ellipsePath(cr, c, c, c - 2, c - 2);
    fillRadial(cr, c, c, c, Rgb::hex(0x10141e), Rgb::hex(0x2e3a52), 0.55, 0.85);
    strokeKeep(cr, skin::kInk, 4);
    // Both strokes follow the same edge; gold 2 wide on ink 4 wide leaves one pixel of ink on
    // either side.
    strokeKeep(cr, skin::kGold, 2, 0.85);
    cairo_new_path(cr);
    ellipsePath(cr, c, c, c * 0.62, c * 0.62);
    setColour(cr, skin::kGold, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Four direction notches.
    for (int i = 0; i < 4; ++i) {
        // The angles are 0, 90, 180 and 270 degrees. Each arrow is drawn around its own origin
        // with the tip on the positive x axis, so turning by the same angle that placed it makes
        // the tip point outward.
        const double a = i * M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, c + std::cos(a) * c * 0.82, c + std::sin(a) * c * 0.82);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 10, 0);
        cairo_line_to(cr, -4, -11);
        cairo_line_to(cr, -4, 11);
        cairo_close_path(cr);
        setColour(cr, skin::kGold, 0.75);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Plates are laid over each other from the outside in: ink, then gold, then the dark field. The
// inset of each next plate is the visible width of the one below, 2 pixels of ink and 5 of gold.
void drawIconBox(cairo_t* cr, double w, double h) {
    roundedRect(cr, 1, 1, w - 2, h - 2, 8);
    setColour(cr, skin::kInk);
    cairo_fill(cr);
    roundedRect(cr, 3, 3, w - 6, h - 6, 7);
    fillVertical(cr, 0, h, skin::kGold.lighter(0.35), skin::kGoldDark);
    cairo_new_path(cr);
    roundedRect(cr, 8, 8, w - 16, h - 16, 4);
    fillRadial(cr, w / 2, h * 0.4, w * 0.7, Rgb::hex(0x2c3850), Rgb::hex(0x0c1018), 0.9, 0.95);
    cairo_new_path(cr);
    roundedRect(cr, 8, 8, w - 16, h - 16, 4);
    setColour(cr, skin::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the side and the next one the row: 0 is top left, 1 top right, 2
        // bottom left, 3 bottom right.
        const double x = (i % 2) ? w - 5.5 : 5.5, y = (i / 2) ? h - 5.5 : 5.5;
        ellipsePath(cr, x, y, 2.2, 2.2);
        setColour(cr, Rgb::hex(0xfff0c0));
        cairo_fill(cr);
    }
}

void drawNamePlate(cairo_t* cr, double w, double h) {
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    setColour(cr, skin::kInk, 0.95);
    cairo_fill(cr);
    // The corner radius is half of this plate's own height, (h - 6) / 2, so the ends stay fully
    // round at each inset.
    roundedRect(cr, 3, 3, w - 6, h - 6, h / 2 - 3);
    fillVertical(cr, 0, h, skin::kGold.lighter(0.2), skin::kGoldDark);
    cairo_new_path(cr);
    roundedRect(cr, 5, 5, w - 10, h - 10, h / 2 - 5);
    fillVertical(cr, 0, h, Rgb::hex(0x3a2a1c), Rgb::hex(0x1a120a));
    cairo_new_path(cr);
}

void drawEquipCell(cairo_t* cr, double w, double h) {
    roundedRect(cr, 1, 1, w - 2, h - 2, 8);
    setColour(cr, skin::kInk);
    cairo_fill(cr);
    roundedRect(cr, 3, 3, w - 6, h - 6, 7);
    fillVertical(cr, 0, h, Rgb::hex(0x8a6a3a), Rgb::hex(0x4a3218));
    cairo_new_path(cr);
    roundedRect(cr, 5, 5, w - 10, h - 10, 5);
    fillVertical(cr, 0, h, Rgb::hex(0x2e3850), Rgb::hex(0x161b28));
    cairo_new_path(cr);
    // Slot for the icon at the left.
    roundedRect(cr, 7, 7, 52, 52, 5);
    setColour(cr, {0, 0, 0}, 0.4);
    cairo_fill(cr);
}

void drawLogoEn(cairo_t* cr, double w, double h) {
    std::lock_guard lock(textLock());
    // Two blades sweeping out from behind the wordmark.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // A scale of -1 mirrors the blade about the centre, so one set of points serves both
        // sides.
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, w * 0.28, -h * 0.12);
        cairo_line_to(cr, w * 0.49, -h * 0.02);
        cairo_line_to(cr, w * 0.28, h * 0.1);
        cairo_close_path(cr);
        strokeKeep(cr, skin::kInk, 3);
        fillVertical(cr, -h * 0.12, h * 0.1, Rgb::hex(0xf0f6ff), Rgb::hex(0x7a8aa0));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    TextStyle style;
    // The word takes at most 62 percent of the width, so it reaches 0.31 w from the centre. The
    // blades run from 0.28 w to 0.49 w: at full width the letters, drawn last, cover their roots.
    style.size = fitTextSize(cr, "QUORVANE", w * 0.62, h * 0.82, 84);
    style.top = Rgb::hex(0xfff4c0);
    style.bottom = Rgb::hex(0xd0801a);
    style.outline = Rgb::hex(0x2a1404);
    style.outlineWidth = 3.5;
    style.shadow = 3;
    drawTextCentred(cr, "QUORVANE", w / 2, h / 2, style);
}

void drawLogoZh(cairo_t* cr, double w, double h) {
    std::lock_guard lock(textLock());
    // Emblem: a gold-rimmed shield with a sun burst behind the lettering.
    const double cx = w / 2, cy = h * 0.47;
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        // Each ray starts at the centre, and the arc joins itself to that point with a line,
        // giving a wedge 0.1 radians wide. 24 wedges at steps of 15 degrees close the circle.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, h * 0.5, a - 0.05, a + 0.05);
        cairo_close_path(cr);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(cx, cy, h * 0.1, cx, cy, h * 0.5);
    cairo_pattern_add_color_stop_rgba(rays, 0, 1, 0.85, 0.4, 0.6);
    // The colour fades to nothing at the radius where the wedges end, so the burst has no hard
    // edge.
    cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.6, 0.1, 0.0);
    cairo_set_source(cr, rays);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this gives up the one from creation,
    // which would leak otherwise.
    cairo_pattern_destroy(rays);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    const double sw = h * 0.36, sh = h * 0.44;
    // The outline starts at the top left, bows over the top, runs down the right side to the point
    // at (0, sh) and comes back up with mirrored control points.
    cairo_move_to(cr, -sw, -sh * 0.8);
    cairo_curve_to(cr, -sw * 0.4, -sh * 0.95, sw * 0.4, -sh * 0.95, sw, -sh * 0.8);
    cairo_curve_to(cr, sw, sh * 0.1, sw * 0.5, sh * 0.7, 0, sh);
    cairo_curve_to(cr, -sw * 0.5, sh * 0.7, -sw, sh * 0.1, -sw, -sh * 0.8);
    cairo_close_path(cr);
    // Wide ink, then narrower gold, then the fill: outside the shield this leaves 2 pixels of gold
    // with 2 of ink around them, while the nearly opaque fill covers the inner halves.
    strokeKeep(cr, skin::kInk, 8);
    strokeKeep(cr, skin::kGold, 4);
    fillVertical(cr, -sh, sh, Rgb::hex(0x2a4a80), Rgb::hex(0x0e1a34), 0.9);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Drawn after the shield and before the lettering, so the title lies over the swords.
    symbol::crossedSwords(cr, cx, cy - h * 0.02, h * 0.3);
    TextStyle style;
    style.size = fitTextSize(cr, "奎瓦恩战记", w * 0.86, h * 0.34, 170);
    style.top = Rgb::hex(0xfff6c8);
    style.bottom = Rgb::hex(0xd87818);
    style.outline = Rgb::hex(0x2a1004);
    style.outlineWidth = 6;
    style.shadow = 5;
    drawTextCentred(cr, "奎瓦恩战记", w / 2, h * 0.64, style);
    TextStyle sub;
    sub.size = fitTextSize(cr, "QUORVANE", w * 0.3, h * 0.09, 40);
    sub.top = Rgb::hex(0xe8f0ff);
    sub.bottom = Rgb::hex(0x9ab0d0);
    sub.outline = Rgb::hex(0x0a0e18);
    sub.outlineWidth = 2.5;
    drawTextCentred(cr, "QUORVANE", w / 2, h * 0.9, sub);
}

// Maps a manifest name to the function that draws it. The keys must match the names in the
// manifest letter for letter, since addBuiltinBitmapJobs gives up on a name it does not find here.
// A key assigned twice would silently keep the later drawing.
std::map<std::string, Painter> painters() {
    std::map<std::string, Painter> p;
    p["shadow"] = drawShadow;
    p["winBg"] = [](cairo_t* cr, double w, double h) { skin::panel(cr, 0, 0, w, h, 22); };
    p["storeBgBox"] = [](cairo_t* cr, double w, double h) {
        skin::panel(cr, 0, 0, w, h, 4, true, Rgb::hex(0x2a3146), Rgb::hex(0x10131c));
    };
    p["listBox"] = [](cairo_t* cr, double w, double h) {
        skin::panel(cr, 0, 0, w, h, 14, false, Rgb::hex(0x1a2030), Rgb::hex(0x0e1119));
    };
    p["settingBg"] = [](cairo_t* cr, double w, double h) { skin::panel(cr, 0, 0, w, h, 20); };
    p["alertBg"] = [](cairo_t* cr, double w, double h) { skin::parchment(cr, 0, 0, w, h, 18); };
    p["heroBg"] = [](cairo_t* cr, double w, double h) { skin::panel(cr, 0, 0, w, h, 20); };
    p["ball"] = drawJoystickBall;
    p["stick"] = [](cairo_t* cr, double w, double h) {
        // A radius of half the height turns the bar's ends into half circles.
        roundedRect(cr, 0, 0, w, h, h / 2);
        setColour(cr, skin::kGold, 0.8);
        cairo_fill(cr);
    };
    p["dock"] = drawJoystickDock;
    p["sprint"] = [](cairo_t* cr, double w, double) {
        // Round buttons and their symbols are measured by the width alone, so these entries leave
        // the height unnamed and suit square pictures.
        skin::roundButton(cr, w, Rgb::hex(0x2a9ad0));
        symbol::dashArrows(cr, w / 2, w / 2, w * 0.4);
    };
    auto pair = [&](const char* up, const char* down, const skin::ButtonLook& look) {
        // The look is captured by copy because the stored painter is called after this helper and
        // its reference parameter are gone. The last argument alone tells the pressed picture from
        // the normal one.
        p[up] = [look](cairo_t* cr, double w, double h) { skin::button(cr, w, h, look, false); };
        p[down] = [look](cairo_t* cr, double w, double h) { skin::button(cr, w, h, look, true); };
    };
    pair("buttonIcon", "buttonDownIcon", skin::kAmber);
    pair("button_smallIcon", "button_smallDownIcon", skin::kAmber);
    pair("button_mainIcon", "button_mainDownIcon", skin::kAmber);
    pair("button_playIcon", "button_playDownIcon", skin::kPlay);
    pair("buttonHeroUp", "buttonHeroDown", skin::kBlue);
    pair("button_tabIcon", "button_tabDownIcon", skin::kParchmentTab);
    p["pauseIcon"] = [](cairo_t* cr, double w, double) {
        skin::roundButton(cr, w, Rgb::hex(0x3a4a6a));
        symbol::pauseBars(cr, w / 2, w / 2, w * 0.36);
    };
    p["settingIcon"] = [](cairo_t* cr, double w, double) {
        skin::roundButton(cr, w, Rgb::hex(0x3a4a6a));
        symbol::cog(cr, w / 2, w / 2, w * 0.42);
    };
    p["closeIcon"] = [](cairo_t* cr, double w, double) {
        skin::roundButton(cr, w, Rgb::hex(0xb02a1a));
        symbol::cross(cr, w / 2, w / 2, w * 0.42);
    };
    p["autoFightIcon"] = [](cairo_t* cr, double w, double) {
        skin::roundButton(cr, w, Rgb::hex(0x2a8a4a));
        symbol::autoCycle(cr, w / 2, w / 2, w * 0.4);
    };
    p["crossingBox"] = [](cairo_t* cr, double w, double h) { drawTile(cr, w, h, true); };
    p["notOpenBox"] = [](cairo_t* cr, double w, double h) { drawTile(cr, w, h, false); };
    p["levelLock"] = [](cairo_t* cr, double w, double h) { symbol::padlock(cr, 1, 1, w - 2, h - 2); };
    p["equipBox"] = drawEquipCell;
    p["iconBox"] = drawIconBox;
    p["headNameBox"] = drawNamePlate;
    p["goldIcon"] = [](cairo_t* cr, double w, double) { symbol::coin(cr, w / 2, w / 2, w / 2); };
    p["starIcon"] = [](cairo_t* cr, double w, double h) { drawStar(cr, w, h, true); };
    p["starNoneIcon"] = [](cairo_t* cr, double w, double h) { drawStar(cr, w, h, false); };
    p["autoFightBg"] = drawBanner;
    p["zhLogo"] = drawLogoZh;
    p["enLogo"] = drawLogoEn;
    p["plus"] = [](cairo_t* cr, double w, double h) { drawSign(cr, w, h, true); };
    p["minus"] = [](cairo_t* cr, double w, double h) { drawSign(cr, w, h, false); };

    struct DigitSet { const char* prefix; TextStyle style; };
    const DigitSet sets[] = {
        {"num", {15, Rgb::hex(0xffffff), Rgb::hex(0xd8dde8), Rgb::hex(0x101010), 1.6, 0}},
        {"plus", {20, Rgb::hex(0xb8ff9a), Rgb::hex(0x32c81e), Rgb::hex(0x062a04), 2.0, 0}},
        {"minus", {20, Rgb::hex(0xffc27a), Rgb::hex(0xf03a18), Rgb::hex(0x2a0602), 2.0, 0}},
        {"crit", {31, Rgb::hex(0xfffab0), Rgb::hex(0xff8a10), Rgb::hex(0x3a0a00), 3.0, 0}},
    };
    // Adds 40 entries, from num0 to crit9. The keys plus0 and minus0 do not clash with the signs
    // stored as plus and minus, because the digit is part of the key.
    for (const auto& set : sets) {
        for (int d = 0; d < 10; ++d) {
            // A copy for the painter to own; sets is local and ends with this function, while the
            // painters live on in the returned map.
            TextStyle style = set.style;
            p[std::string(set.prefix) + std::to_string(d)] = [style, d](cairo_t* cr, double w, double h) {
                drawDigit(cr, w, h, d, style);
            };
        }
    }
    return p;
}

}  // namespace

// Queues one job per manifest entry and draws nothing itself. On an unknown name it fills error
// and returns false at once; jobs for the entries before it are then already in the list. An empty
// list of entries succeeds.
bool addBuiltinBitmapJobs(JobList& jobs, const Settings& s, const std::vector<BitmapEntry>& entries,
                          std::string& error) {
    // Built on the first call and kept for later ones; it is not changed afterwards.
    static const std::map<std::string, Painter> table = painters();
    for (const auto& e : entries) {
        const auto found = table.find(e.name);
        if (found == table.end()) {
            error = "no drawing for the built-in bitmap '" + e.name + "'";
            return false;
        }
        // The painter and the size are copied into the job, so running it depends neither on the
        // table nor on the caller's entries still being there.
        const Painter paint = found->second;
        const int w = e.width, h = e.height;
        jobs.add("interface", s.builtin(e.name + ".png"), [paint, w, h](const std::string& path) {
            Image image(w, h);
            paint(image.cr(), w, h);
            // Has to come after the painting and before the writing, as it removes the faint rims
            // that soft edges such as the shadow's leave behind.
            image.clearFaintAlpha();
            return image.writePng(path);
        });
    }
    return true;
}

}  // namespace qv::assetgen
