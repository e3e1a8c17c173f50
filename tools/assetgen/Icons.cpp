/*
 * Paints animated object and buff frames, buff, skill and item icons, and portraits onto a cairo
 * context that the caller supplies. Frames, buff icons and skill icons are chosen by words found
 * in the lowered name, tested in a fixed order where the first hit wins and a last branch catches
 * the rest; items go by type number first. Motion comes from the frame number and the frame count,
 * with no state kept between calls. The toad aura and the portraits are drawn by drawFigure, so
 * they follow changes to the figure styles and poses.
 */
#include "Icons.h"

#include "Draw.h"
#include "Effects.h"
#include "Font.h"
#include "Poses.h"
#include "Skin.h"
#include "Random.h"
#include "Symbols.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qv::assetgen {
namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
// As the haystack is lowered beforehand, the word has to be written in lower case or it can never
// match.
bool has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

// The base of the bottle sits at y = bottom and the neck ends h above it, with the cork reaching 2
// px higher. The control points lie at half of w, but a curve stays inside its control points, so
// the belly is about 0.39 w to each side. The path must be empty on entry, since the first stroke
// would also pick up any leftover shape.
void flask(cairo_t* cr, double cx, double bottom, double w, double h, const Rgb& liquid) {
    cairo_move_to(cr, cx - w * 0.12, bottom - h);
    cairo_line_to(cr, cx + w * 0.12, bottom - h);
    cairo_line_to(cr, cx + w * 0.12, bottom - h * 0.7);
    cairo_curve_to(cr, cx + w * 0.5, bottom - h * 0.55, cx + w * 0.5, bottom, cx, bottom);
    cairo_curve_to(cr, cx - w * 0.5, bottom, cx - w * 0.5, bottom - h * 0.55, cx - w * 0.12, bottom - h * 0.7);
    cairo_close_path(cr);
    strokeKeep(cr, skin::kInk, 2);
    fillRadial(cr, cx - w * 0.1, bottom - h * 0.35, w * 0.5, liquid.lighter(0.5), liquid.darker(0.3));
    cairo_new_path(cr);
    roundedRect(cr, cx - w * 0.16, bottom - h - 2, w * 0.32, h * 0.14, 2);
    setColour(cr, Rgb::hex(0x9a6a3a));
    cairo_fill(cr);
    ellipsePath(cr, cx - w * 0.14, bottom - h * 0.38, w * 0.07, h * 0.12);
    setColour(cr, {1, 1, 1}, 0.7);
    cairo_fill(cr);
}

// Takes textLock for the whole call, and std::mutex is not recursive, so a caller that already
// holds the lock must not come through here. The outline is 8% of the size but at least 1: size 12
// gives 1, size 20 gives 1.6.
void glyphText(cairo_t* cr, const std::string& text, double cx, double cy, double size, const Rgb& c) {
    std::lock_guard lock(textLock());
    TextStyle st;
    st.size = size;
    st.top = c.lighter(0.4);
    st.bottom = c;
    st.outline = skin::kInk;
    st.outlineWidth = std::max(1.0, size * 0.08);
    drawTextCentred(cr, text, cx, cy, st);
}

void skull(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double alpha) {
    ellipsePath(cr, cx, cy, r, r * 0.9);
    // Head and jaw go into one path and are filled together, so at an alpha below 1 their overlap
    // is not painted twice and shows no darker band.
    roundedRect(cr, cx - r * 0.5, cy + r * 0.5, r, r * 0.5, r * 0.15);
    setColour(cr, c, alpha);
    cairo_fill(cr);
    for (int k = -1; k <= 1; k += 2) {
        ellipsePath(cr, cx + k * r * 0.38, cy, r * 0.22, r * 0.26);
        setColour(cr, skin::kInk, alpha);
        cairo_fill(cr);
    }
}

void cross(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double alpha) {
    cairo_rectangle(cr, cx - r * 0.3, cy - r, r * 0.6, 2 * r);
    cairo_rectangle(cr, cx - r, cy - r * 0.3, 2 * r, r * 0.6);
    // The outline is stroked before the fill, so the fill hides the edge lines that run through
    // the middle where the two bars overlap.
    strokeKeep(cr, c.darker(0.6), 1.5, alpha);
    setColour(cr, c, alpha);
    cairo_fill(cr);
}

}  // namespace

// Way points, coins and flasks are complete pictures and return early; what remains is treated as
// an aura placed around a character. The words are tested in order, so a description holding two
// of them, such as one with both "flame" and "skull", gets the earlier picture.
void drawObjectFrame(cairo_t* cr, const std::string& raw, double w, double h, int frame, int frames) {
    const std::string n = lower(raw);
    // The last frame stops one step short of 1, because frame 0 already shows that position: with
    // 8 frames, frame 2 gives 0.25 and frame 7 gives 0.875. A frame count of zero gives 0 instead
    // of dividing by zero.
    const double t = frames > 0 ? static_cast<double>(frame) / frames : 0;  // loops: 0..1 exclusive
    const double ph = 2 * M_PI * t;
    const double cx = w / 2;
    if (has(n, "way point")) {
        // This is a pulse rather than a smooth cycle: the ring grows from 20% of its size while it
        // fades, then starts again small and opaque.
        const double g = 0.2 + 0.8 * t;
        ellipsePath(cr, cx, h * 0.6, w * 0.46 * g, h * 0.3 * g);
        setColour(cr, Rgb::hex(0x80ffb0), 1 - t * 0.8);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        ellipsePath(cr, cx, h * 0.6, w * 0.2, h * 0.12);
        setColour(cr, Rgb::hex(0xd0ffe0), 0.8 * (1 - t));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        return;
    }
    if (has(n, "coin")) {
        const double bob = std::sin(ph) * 2;
        // The absolute cosine of half the phase has a period of exactly one loop: full width at t
        // = 0, edge-on at t = 0.5 and full again at the wrap. The 0.12 minimum keeps a sliver
        // visible there, and also keeps the scale away from 0, which would put the cairo context
        // into an error state.
        const double squeeze = std::max(0.12, std::fabs(std::cos(ph / 2)));
        cairo_save(cr);
        cairo_translate(cr, cx, h * 0.5 + bob);
        cairo_scale(cr, squeeze, 1);
        symbol::coin(cr, 0, 0, w * 0.4);
        cairo_restore(cr);
        return;
    }
    if (has(n, "flask")) {
        const bool hp = has(n, "hp");
        const double bob = std::sin(ph) * 3;
        // Any flask whose name lacks "hp" is painted blue, so a new kind of flask needs its own
        // test here.
        flask(cr, cx, h - 6 + bob, w * 0.8, h * 0.72, hp ? Rgb::hex(0xe02a2a) : Rgb::hex(0x2a6ae0));
        if (frame % 3 == 0) glow(cr, cx + w * 0.15, h * 0.4 + bob, 5, 5, {1, 1, 1}, 0.9);
        return;
    }
    // Buff auras.
    const double bottom = h - 4;
    // This colour is used just by the final fallback glow; the named auras bring their own.
    const Rgb c = effectColour(n);
    if (has(n, "chains")) {
        for (int k = 0; k < 3; ++k) {
            const double y = bottom - h * (0.25 + 0.22 * k);
            for (int l = 0; l < 7; ++l) {
                // Seven links 0.9 radians apart span 5.4 of the 6.28 in a full turn. The gap that
                // is left lets the eye see the ring rotate, and adding k turns the three rings out
                // of step.
                const double a = ph + l * 0.9 + k;
                ellipsePath(cr, cx + std::cos(a) * w * 0.38, y + std::sin(a) * 6, 6, 4);
            }
            setColour(cr, Rgb::hex(0xa0a8b0));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    } else if (has(n, "glyph")) {
        cairo_save(cr);
        cairo_translate(cr, cx, h * 0.55);
        // Squashing the height to 0.35 lays the circle flat on the ground as an ellipse. The scale
        // comes before the rotation in the code, so the star spins within that flat plane instead
        // of the whole ellipse tilting.
        cairo_scale(cr, 1, 0.35);
        cairo_rotate(cr, ph / 4);
        for (double rr : {w * 0.44, w * 0.32}) {
            // Without a new sub-path, cairo_arc would draw a straight line from the end of the
            // first circle to the start of the second.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, rr, 0, 2 * M_PI);
        }
        starPath(cr, 0, 0, w * 0.32, w * 0.13);
        // The restore comes before the stroke on purpose: cairo keeps the path already built, but
        // the pen is no longer squashed, so the line is 2.2 wide all round.
        cairo_restore(cr);
        setColour(cr, Rgb::hex(0xb070ff), 0.9);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    } else if (has(n, "slashes")) {
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, cx - w * 0.3, bottom - h * (0.75 - k * 0.15));
            cairo_line_to(cr, cx + w * 0.3, bottom - h * (0.6 - k * 0.15));
        }
        setColour(cr, Rgb::hex(0xe02020), 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int k = 0; k < 3; ++k) {
            // The drops start a third of a loop apart and fall from 0.5 h to 0.1 h above the
            // bottom. At t = 0.5 the third one is at 0.5 + 0.66 = 1.16, which fmod wraps to 0.16,
            // near the top again.
            const double y = bottom - h * 0.5 + std::fmod(t + k * 0.33, 1.0) * h * 0.4;
            ellipsePath(cr, cx - w * 0.2 + k * w * 0.2, y, 2.5, 4);
            setColour(cr, Rgb::hex(0xb01010));
            cairo_fill(cr);
        }
    } else if (has(n, "flame") || has(n, "streaks")) {
        // The order settles mixed descriptions: "red-gold" wins over "streaks", and a plain flame
        // is orange.
        const Rgb fc = has(n, "red-gold") ? Rgb::hex(0xffb030) : has(n, "streaks") ? Rgb::hex(0xe02020) : Rgb::hex(0xff7a1a);
        for (int k = 0; k < 7; ++k) {
            const double x = cx - w * 0.35 + k * w * 0.117;
            // Tongues vary between 0.35 and 0.6 of h, which is why the gradient below starts at
            // 0.6 h: its lightest colour meets the tallest tip. The 1.3 per tongue keeps
            // neighbours from rising together.
            const double fl = h * (0.35 + 0.25 * std::fabs(std::sin(ph + k * 1.3)));
            cairo_move_to(cr, x - 7, bottom);
            cairo_curve_to(cr, x - 8, bottom - fl * 0.5, x + 4 * std::sin(ph + k), bottom - fl * 0.8, x, bottom - fl);
            cairo_curve_to(cr, x + 4, bottom - fl * 0.6, x + 8, bottom - fl * 0.4, x + 7, bottom);
            cairo_close_path(cr);
        }
        fillVertical(cr, bottom - h * 0.6, bottom, fc.lighter(0.5), fc, 0.75);
        cairo_new_path(cr);
    } else if (has(n, "z z")) {
        for (int k = 0; k < 3; ++k) {
            // Spreads the three letters evenly over the loop: at t = 0 they stand at 0, 1/3 and
            // 2/3 of their climb, so one is starting while another is nearly gone.
            const double p = std::fmod(t + k / 3.0, 1.0);
            glyphText(cr, "Z", cx + k * 8 - 8 + p * 10, h * 0.25 - p * h * 0.15, 12 + k * 4, Rgb::hex(0xc0d8ff));
        }
    } else if (has(n, "question")) {
        for (int k = 0; k < 3; ++k) {
            const double a = ph + k * 2 * M_PI / 3;
            glyphText(cr, "?", cx + std::cos(a) * w * 0.3, h * 0.14 + std::sin(a) * 6, 16, Rgb::hex(0xffe040));
        }
    } else if (has(n, "shield bubble")) {
        ellipsePath(cr, cx, bottom - h * 0.45, w * 0.44, h * 0.45);
        fillRadial(cr, cx, bottom - h * 0.45, w * 0.46, Rgb::hex(0xfff0a0), Rgb::hex(0xffc030), 0.08, 0.5);
        strokeKeep(cr, Rgb::hex(0xffe890), 2.5, 0.6 + 0.3 * std::sin(ph));
        cairo_new_path(cr);
        glow(cr, cx - w * 0.2, bottom - h * 0.75, 8, 5, {1, 1, 1}, 0.8);
    } else if (has(n, "skull")) {
        const bool poison = has(n, "green");
        for (int k = 0; k < 3; ++k) {
            // Each skull jumps from the top of its climb back to the bottom when p wraps. The
            // alpha sin(pi * p) is 0 at both ends, which hides that jump.
            const double p = std::fmod(t + k / 3.0, 1.0);
            skull(cr, cx - w * 0.25 + k * w * 0.25, bottom - h * (0.3 + 0.55 * p), 7, poison ? Rgb::hex(0xa0f060) : Rgb::hex(0xd0a0ff),
                  std::sin(M_PI * p));
        }
    } else if (has(n, "dark cloud")) {
        for (int k = 0; k < 4; ++k)
            glow(cr, cx - w * 0.25 + k * w * 0.17 + std::sin(ph + k) * 3, h * 0.22, w * 0.22, h * 0.1, Rgb::hex(0x2a2030), 0.9);
    } else if (has(n, "sparks")) {
        // Seeding from the frame number repeats the same sparks whenever a frame is drawn again,
        // while neighbours differ: frame 0 has seed 7 and frame 1 has seed 20. The flicker is
        // meant to jump, so nothing carries over between frames.
        Rng rng(static_cast<std::uint32_t>(frame) * 13u + 7u);
        for (int k = 0; k < 5; ++k) {
            const double x = cx + rng.range(-w * 0.35, w * 0.35), y = bottom - rng.range(h * 0.1, h * 0.85);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.range(-10, 10), y + rng.range(-10, 10));
            cairo_line_to(cr, x + rng.range(-10, 10), y + rng.range(-10, 10));
        }
        setColour(cr, Rgb::hex(0xfff060));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (has(n, "ice block")) {
        roundedRect(cr, cx - w * 0.42, bottom - h * 0.92, w * 0.84, h * 0.92, 6);
        fillVertical(cr, 0, h, Rgb::hex(0xe0f8ff), Rgb::hex(0x60b0e0), 0.55);
        strokeKeep(cr, Rgb::hex(0xe8ffff), 2.5, 0.9);
        cairo_new_path(cr);
        glow(cr, cx - w * 0.2 + frame * 8, bottom - h * 0.7, 8, 8, {1, 1, 1}, 0.9);
    } else if (has(n, "stars")) {
        for (int k = 0; k < 3; ++k) {
            const double a = ph + k * 2 * M_PI / 3;
            starPath(cr, cx + std::cos(a) * w * 0.3, h * 0.12 + std::sin(a) * 5, 7, 3);
            fillRadial(cr, cx, h * 0.12, 20, Rgb::hex(0xfffac0), Rgb::hex(0xf0b020));
            cairo_new_path(cr);
        }
    } else if (has(n, "acid")) {
        for (int k = 0; k < 6; ++k) {
            // Six bubbles a sixth of a loop apart swell from radius 4 to 6 as they rise, and reach
            // zero alpha just as they wrap to the bottom.
            const double p = std::fmod(t + k / 6.0, 1.0);
            ellipsePath(cr, cx - w * 0.35 + k * w * 0.14, bottom - 8 - p * h * 0.5, 4 + 2 * p, 4 + 2 * p);
            strokeKeep(cr, Rgb::hex(0xc0ff60), 1.5, 1 - p);
            setColour(cr, Rgb::hex(0x80e020), 0.4 * (1 - p));
            cairo_fill(cr);
        }
    } else if (has(n, "arrows") || has(n, "crosses")) {
        const bool falling = has(n, "falling");
        for (int k = 0; k < 4; ++k) {
            double p = std::fmod(t + k / 4.0, 1.0);
            // Reversing p makes the same formula move downwards. The word "falling" alone also
            // picks the shape: with it come blue arrows, without it green crosses, even if the
            // description says "arrows".
            if (falling) p = 1 - p;
            const double x = cx - w * 0.3 + k * w * 0.2, y = bottom - h * (0.1 + 0.8 * p);
            if (falling) {
                // The tip is at y + 8 because cairo's y axis grows downwards, so this arrow points
                // at the ground.
                cairo_move_to(cr, x, y + 8);
                cairo_line_to(cr, x - 6, y);
                cairo_line_to(cr, x - 2, y);
                cairo_line_to(cr, x - 2, y - 8);
                cairo_line_to(cr, x + 2, y - 8);
                cairo_line_to(cr, x + 2, y);
                cairo_line_to(cr, x + 6, y);
                cairo_close_path(cr);
                setColour(cr, Rgb::hex(0x60a0ff), std::sin(M_PI * p) + 0.1);
                cairo_fill(cr);
            } else {
                cross(cr, x, y, 6, Rgb::hex(0x60f070), std::sin(M_PI * p) + 0.1);
            }
        }
    } else if (has(n, "toad")) {
        // Unit type 1 keeps the style as it is, because the bulk floors in styleForName start at
        // type 2.
        FigureStyle toad = styleForName("toad", 1);
        Pose p;
        p.squash = 1 + 0.08 * std::sin(ph);
        cairo_save(cr);
        cairo_translate(cr, cx, bottom);
        cairo_scale(cr, 1.3, 1.3);
        drawFigure(cr, toad, p);
        cairo_restore(cr);
    } else {
        // An unrecognised description still gets a picture, a still glow in its effect colour, so
        // a missing branch shows up as an aura that doesn't move.
        glow(cr, cx, bottom - h * 0.4, w * 0.4, h * 0.4, c, 0.5);
    }
}

void drawBuffIcon(cairo_t* cr, const std::string& raw, double size) {
    const std::string n = lower(raw);
    // These four words decide the rim colour and nothing else. A buff without one of them counts
    // as harmful and gets the red rim, so a new helpful buff has to be added here.
    const bool helpful = has(n, "peerless") || has(n, "invincible") || has(n, "bloodlust") || has(n, "healing");
    // Three nested boxes make the frame: insets of 0.5, 1.5 and 3 leave 1 px of ink and then 1.5
    // px of coloured rim around the dark panel.
    roundedRect(cr, 0.5, 0.5, size - 1, size - 1, 4);
    setColour(cr, skin::kInk);
    cairo_fill(cr);
    roundedRect(cr, 1.5, 1.5, size - 3, size - 3, 3.5);
    setColour(cr, helpful ? Rgb::hex(0xe0b040) : Rgb::hex(0xd03020));
    cairo_fill(cr);
    roundedRect(cr, 3, 3, size - 6, size - 6, 2.5);
    fillVertical(cr, 0, size, Rgb::hex(0x3a4460), Rgb::hex(0x141824));
    cairo_new_path(cr);
    const double c = size / 2, r = size * 0.3;
    const Rgb col = effectColour(n);
    // These words mirror the ones in drawObjectFrame, so icon and aura show the same sign; a word
    // renamed there has to change here too. Auras such as "glyph", "slashes" or "flame" have no
    // sign of their own and end in the coloured glow.
    if (has(n, "chains")) {
        for (int k = 0; k < 3; ++k) ellipsePath(cr, c - r * 0.7 + k * r * 0.7, c, r * 0.45, r * 0.3);
        setColour(cr, Rgb::hex(0xc0c8d0));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    } else if (has(n, "z z")) {
        glyphText(cr, "Z", c, c, size * 0.6, Rgb::hex(0xc0d8ff));
    } else if (has(n, "question")) {
        glyphText(cr, "?", c, c, size * 0.65, Rgb::hex(0xffe040));
    } else if (has(n, "skull")) {
        skull(cr, c, c - 1, r * 0.9, has(n, "green") ? Rgb::hex(0xa0f060) : Rgb::hex(0xd0a0ff), 1);
    } else if (has(n, "crosses")) {
        cross(cr, c, c, r, Rgb::hex(0x60f070), 1);
    } else if (has(n, "stars")) {
        starPath(cr, c, c + 0.5, r * 1.1, r * 0.45);
        setColour(cr, Rgb::hex(0xffd040));
        cairo_fill(cr);
    } else if (has(n, "shield")) {
        cairo_move_to(cr, c - r, c - r);
        cairo_line_to(cr, c + r, c - r);
        cairo_curve_to(cr, c + r, c, c + r * 0.5, c + r * 0.8, c, c + r * 1.1);
        cairo_curve_to(cr, c - r * 0.5, c + r * 0.8, c - r, c, c - r, c - r);
        setColour(cr, Rgb::hex(0xffd860));
        cairo_fill(cr);
    } else if (has(n, "ice")) {
        // The symbol:: prefix matters: the local cross takes a colour and an alpha and draws the
        // healing sign. The key "ice" is also found inside words such as "twice", which is one
        // reason for the more specific tests above it.
        symbol::cross(cr, c, c, r);  // a frost star reads at this size as a cross of shards
    } else if (has(n, "arrows")) {
        cairo_move_to(cr, c, c + r);
        cairo_line_to(cr, c - r, c - r * 0.1);
        cairo_line_to(cr, c + r, c - r * 0.1);
        cairo_close_path(cr);
        setColour(cr, Rgb::hex(0x60a0ff));
        cairo_fill(cr);
    } else if (has(n, "toad")) {
        ellipsePath(cr, c, c + 2, r, r * 0.7);
        setColour(cr, Rgb::hex(0x6aa040));
        cairo_fill(cr);
        ellipsePath(cr, c - r * 0.4, c - r * 0.3, r * 0.25, r * 0.25);
        ellipsePath(cr, c + r * 0.4, c - r * 0.3, r * 0.25, r * 0.25);
        setColour(cr, Rgb::hex(0xffd020));
        cairo_fill(cr);
    } else {
        glow(cr, c, c, r * 1.3, r * 1.3, col, 1);
        ellipsePath(cr, c, c, r * 0.45, r * 0.45);
        setColour(cr, col.lighter(0.5));
        cairo_fill(cr);
    }
}

void drawSkillIcon(cairo_t* cr, const std::string& enName, double size) {
    const std::string n = lower(enName);
    // Just the exact name "skill" is swapped for "light"; a longer name containing that word is
    // passed on unchanged.
    const Rgb col = effectColour(n == "skill" ? "light" : n);
    const double c = size / 2;
    // Medallion: gold rim around a disc in the element's colour.
    ellipsePath(cr, c, c, c - 1, c - 1);
    setColour(cr, skin::kInk);
    cairo_fill(cr);
    ellipsePath(cr, c, c, c - 3, c - 3);
    fillVertical(cr, 0, size, skin::kGold.lighter(0.35), skin::kGoldDark);
    cairo_new_path(cr);
    ellipsePath(cr, c, c, c - 8, c - 8);
    fillRadial(cr, c * 0.8, c * 0.7, c * 1.1, col.darker(0.2), col.darker(0.8));
    cairo_new_path(cr);
    // The rings use fixed pixel insets, so r is not proportional to size: 64 gives c = 32 and r =
    // 18. At 28 it reaches 0 and below that it turns negative, so icons must be larger than 28.
    const double r = c - 14;
    cairo_save(cr);
    // Clipping to the inner disc keeps long arrows and wide glows off the gold rim. The restore
    // after the chain lifts the clip again.
    ellipsePath(cr, c, c, c - 8, c - 8);
    cairo_clip(cr);
    // The shape is the first hit in this chain, while the colour was taken from the whole name.
    // "Fireball" therefore becomes a glowing ball, because "ball" is tested before "fire", and
    // "Dragon Breath" becomes a flame, because "breath" is tested before "dragon". Moving a branch
    // changes the icons of such names.
    if (has(n, "arrow") || has(n, "shot") || has(n, "volley")) {
        const int count = has(n, "rain") || has(n, "volley") ? 3 : 1;
        for (int k = 0; k < count; ++k) {
            cairo_save(cr);
            // Centres the group around the middle: three arrows sit at -0.5 r, 0 and 0.5 r, and a
            // single one gets an offset of 0.
            cairo_translate(cr, c + (k - (count - 1) / 2.0) * r * 0.5, c);
            // With y growing downwards, 0.7 pi points down and to the left, while -pi/4 points up
            // and to the right. A "volley" without "rain" has three arrows that still fly upwards.
            cairo_rotate(cr, has(n, "rain") ? M_PI * 0.7 : -M_PI / 4);
            cairo_move_to(cr, -r, 0);
            cairo_line_to(cr, r * 0.7, 0);
            setColour(cr, Rgb::hex(0xf0e0c0));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_move_to(cr, r, 0);
            cairo_line_to(cr, r * 0.6, -r * 0.2);
            cairo_line_to(cr, r * 0.6, r * 0.2);
            cairo_close_path(cr);
            setColour(cr, Rgb::hex(0xffffff));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    } else if (has(n, "slash") || has(n, "blade") || has(n, "combo") || has(n, "fang") || has(n, "claw")) {
        symbol::crossedSwords(cr, c, c, r * 0.9);
        cairo_new_path(cr);
        // The path is emptied first so that no line joins the swords to this arc. Negative angles
        // lie above the centre, so the sweep passes over the top.
        cairo_arc(cr, c - r * 0.2, c + r * 0.2, r * 0.95, -M_PI * 0.9, -M_PI * 0.1);
        setColour(cr, col.lighter(0.6), 0.9);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    } else if (has(n, "whirl") || has(n, "storm") || has(n, "cyclone")) {
        for (int k = 0; k < 3; ++k) {
            cairo_new_path(cr);
            // Each arc covers 3.8 radians and starts 2 radians after the one inside it, at radii
            // of 0.4, 0.65 and 0.9 r, so the gaps wind round like a spiral.
            cairo_arc(cr, c, c, r * (0.4 + 0.25 * k), k * 2.0, k * 2.0 + 3.8);
            setColour(cr, col.lighter(0.5));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    } else if (has(n, "mend") || has(n, "heal")) {
        cross(cr, c, c, r * 0.8, Rgb::hex(0x80ff90), 1);
    } else if (has(n, "bolt") || has(n, "ball") || has(n, "orb") || has(n, "spit")) {
        glow(cr, c + r * 0.15, c - r * 0.15, r * 0.9, r * 0.9, col.lighter(0.3), 1);
        // The tail runs to the lower left, away from the head, with alpha falling from 0.48 to
        // 0.36 to 0.24.
        for (int k = 1; k < 4; ++k) glow(cr, c - r * 0.25 * k, c + r * 0.25 * k, r * 0.4, r * 0.4, col, 0.6 - k * 0.12);
    } else if (has(n, "lightning") || has(n, "thunder") || has(n, "chain")) {
        cairo_move_to(cr, c + r * 0.2, c - r);
        cairo_line_to(cr, c - r * 0.4, c + r * 0.1);
        cairo_line_to(cr, c, c + r * 0.1);
        cairo_line_to(cr, c - r * 0.2, c + r);
        cairo_line_to(cr, c + r * 0.5, c - r * 0.2);
        cairo_line_to(cr, c + r * 0.1, c - r * 0.2);
        cairo_close_path(cr);
        setColour(cr, Rgb::hex(0xfffff0));
        cairo_fill(cr);
    } else if (has(n, "meteor") || has(n, "inferno") || has(n, "breath") || has(n, "fire")) {
        cairo_move_to(cr, c, c + r);
        cairo_curve_to(cr, c - r, c + r, c - r, c - r * 0.2, c - r * 0.2, c - r);
        cairo_curve_to(cr, c, c - r * 0.3, c + r * 0.4, c - r * 0.6, c + r * 0.4, c - r * 0.9);
        cairo_curve_to(cr, c + r, c - r * 0.2, c + r, c + r, c, c + r);
        fillVertical(cr, c - r, c + r, Rgb::hex(0xfff080), Rgb::hex(0xe0400a));
        cairo_new_path(cr);
    } else if (has(n, "frost") || has(n, "ice") || has(n, "blizzard")) {
        for (int k = 0; k < 3; ++k) {
            cairo_save(cr);
            cairo_translate(cr, c, c);
            // Three lines through the centre, turned by 0, 60 and 120 degrees, give six arms. They
            // are stroked together after the restore, so the crossing is painted once.
            cairo_rotate(cr, k * M_PI / 3);
            cairo_move_to(cr, -r, 0);
            cairo_line_to(cr, r, 0);
            cairo_restore(cr);
        }
        setColour(cr, Rgb::hex(0xf0ffff));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    } else if (has(n, "judgement") || has(n, "glare") || has(n, "sun") || has(n, "holy")) {
        starPath(cr, c, c, r, r * 0.45);
        fillRadial(cr, c, c, r, Rgb::hex(0xffffff), Rgb::hex(0xffc030));
        cairo_new_path(cr);
    } else if (has(n, "shadow") || has(n, "vanish") || has(n, "veil") || has(n, "step") || has(n, "lotus")) {
        ellipsePath(cr, c, c, r * 0.8, r * 0.8);
        setColour(cr, Rgb::hex(0x1a0a2a));
        cairo_fill(cr);
        ellipsePath(cr, c + r * 0.3, c - r * 0.1, r * 0.18, r * 0.1);
        ellipsePath(cr, c - r * 0.15, c - r * 0.1, r * 0.18, r * 0.1);
        setColour(cr, Rgb::hex(0xe0a0ff));
        cairo_fill(cr);
    } else if (has(n, "lance") || has(n, "thrust") || has(n, "dragon")) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, -M_PI / 4);
        cairo_move_to(cr, -r, 0);
        cairo_line_to(cr, r * 0.5, 0);
        setColour(cr, Rgb::hex(0xe0c080));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, r * 1.1, 0);
        cairo_line_to(cr, r * 0.4, -r * 0.25);
        cairo_line_to(cr, r * 0.4, r * 0.25);
        cairo_close_path(cr);
        setColour(cr, Rgb::hex(0xf0f8ff));
        cairo_fill(cr);
        cairo_restore(cr);
    } else if (has(n, "cry") || has(n, "shout") || has(n, "roar") || has(n, "howl")) {
        for (int k = 0; k < 3; ++k) {
            cairo_new_path(cr);
            // The arcs open to the right of a point left of centre, with radii of 0.4, 0.7 and 1.0
            // r, like sound leaving a mouth.
            cairo_arc(cr, c - r * 0.5, c, r * (0.4 + 0.3 * k), -0.8, 0.8);
            setColour(cr, Rgb::hex(0xfff0d0));
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        }
    } else {
        glow(cr, c, c, r, r, col.lighter(0.4), 1);
    }
    cairo_restore(cr);
    // Gloss over the medallion.
    ellipsePath(cr, c, c * 0.6, c * 0.55, c * 0.3);
    // Drawn after the clip is gone and over the finished symbol, so it has to stay faint: at 0.16
    // the sign below remains readable.
    setColour(cr, {1, 1, 1}, 0.16);
    cairo_fill(cr);
}

void drawItemIcon(cairo_t* cr, const ItemRecord& item, double size) {
    const std::string n = lower(item.name);
    static const Rgb tiers[] = {Rgb::hex(0xa0a4a8), Rgb::hex(0x50c050), Rgb::hex(0x4a90f0),
                                Rgb::hex(0xb060f0), Rgb::hex(0xf09a20), Rgb::hex(0xf03a30)};
    // Six tiers per kind in the data, cheapest first: the tier follows the level needed.
    int tier = 0;
    // The tests run upwards and the last true one wins: level 12 sets tier 1, then 2, and stops
    // there. Reversing the order would leave high levels at tier 1. The result stays within 0 to
    // 5, matching the six colours above.
    if (item.lv >= 5) tier = 1;
    if (item.lv >= 10) tier = 2;
    if (item.lv >= 15) tier = 3;
    if (item.lv >= 20) tier = 4;
    if (item.lv >= 25) tier = 5;
    // Type 9 is gold at any level, so its tier is not used for the colour.
    const Rgb t = item.type == 9 ? Rgb::hex(0xe0b040) : tiers[tier];
    roundedRect(cr, 1, 1, size - 2, size - 2, 6);
    fillRadial(cr, size / 2, size / 2, size * 0.7, t.darker(0.45), Rgb::hex(0x10131a));
    strokeKeep(cr, t, 2);
    cairo_new_path(cr);
    const double c = size / 2;
    cairo_save(cr);
    // The shapes for types 1 to 5 are given in fixed pixels around the centre and don't grow with
    // size, unlike the frame and the flasks. A different icon size needs new coordinates or a
    // scale here.
    switch (item.type) {
        case 1: {  // sword
            cairo_translate(cr, c, c);
            // A quarter of pi turns the upright sword clockwise, so its tip moves from (0, -20) to
            // about (14, -14), the upper right corner.
            cairo_rotate(cr, M_PI / 4);
            cairo_move_to(cr, -3, 10);
            cairo_line_to(cr, -3, -15);
            cairo_line_to(cr, 0, -20);
            cairo_line_to(cr, 3, -15);
            cairo_line_to(cr, 3, 10);
            cairo_close_path(cr);
            strokeKeep(cr, skin::kInk, 1.5);
            fillVertical(cr, -20, 10, Rgb{1, 1, 1}, t.lighter(0.2));
            cairo_new_path(cr);
            roundedRect(cr, -9, 9, 18, 4, 1.5);
            roundedRect(cr, -2, 12, 4, 8, 1);
            setColour(cr, Rgb::hex(0xc09030));
            cairo_fill(cr);
            break;
        }
        case 2: {  // wand
            cairo_translate(cr, c, c);
            cairo_rotate(cr, M_PI / 4);
            roundedRect(cr, -2, -10, 4, 30, 2);
            setColour(cr, Rgb::hex(0x8a5a2a));
            cairo_fill(cr);
            glow(cr, 0, -14, 11, 11, t.lighter(0.3), 1);
            ellipsePath(cr, 0, -14, 4.5, 4.5);
            setColour(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
            break;
        }
        case 3: {  // helmet
            cairo_new_path(cr);
            // From pi to 2 pi the arc runs over the top, as y grows downwards, and forms the dome;
            // the lines after it cut the face opening before the path is closed.
            cairo_arc(cr, c, c + 4, 15, M_PI, 2 * M_PI);
            cairo_line_to(cr, c + 15, c + 12);
            cairo_line_to(cr, c + 5, c + 12);
            cairo_line_to(cr, c + 5, c + 4);
            cairo_line_to(cr, c - 15, c + 8);
            cairo_close_path(cr);
            strokeKeep(cr, skin::kInk, 1.8);
            fillVertical(cr, c - 12, c + 12, t.lighter(0.4), t.darker(0.3));
            cairo_new_path(cr);
            break;
        }
        case 4: {  // armour
            cairo_move_to(cr, c - 16, c - 12);
            cairo_line_to(cr, c - 6, c - 15);
            cairo_curve_to(cr, c - 3, c - 10, c + 3, c - 10, c + 6, c - 15);
            cairo_line_to(cr, c + 16, c - 12);
            cairo_line_to(cr, c + 12, c - 2);
            cairo_line_to(cr, c + 10, c + 15);
            cairo_line_to(cr, c - 10, c + 15);
            cairo_line_to(cr, c - 12, c - 2);
            cairo_close_path(cr);
            strokeKeep(cr, skin::kInk, 1.8);
            fillVertical(cr, c - 15, c + 15, t.lighter(0.4), t.darker(0.35));
            cairo_new_path(cr);
            break;
        }
        case 5: {  // amulet
            cairo_new_path(cr);
            cairo_arc(cr, c, c - 6, 11, M_PI * 1.1, M_PI * 1.9);
            setColour(cr, Rgb::hex(0xe0c060));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_move_to(cr, c, c - 4);
            cairo_line_to(cr, c + 9, c + 6);
            cairo_line_to(cr, c, c + 16);
            cairo_line_to(cr, c - 9, c + 6);
            cairo_close_path(cr);
            strokeKeep(cr, skin::kInk, 1.8);
            fillRadial(cr, c - 3, c + 3, 12, t.lighter(0.6), t.darker(0.3));
            cairo_new_path(cr);
            break;
        }
        default: {  // consumables
            if (has(n, "spirit")) {
                glow(cr, c, c, 20, 20, Rgb::hex(0xff8a40), 1);
                ellipsePath(cr, c, c, 9, 9);
                fillRadial(cr, c - 3, c - 3, 10, Rgb::hex(0xffffff), Rgb::hex(0xff5a10));
                cairo_new_path(cr);
            } else {
                // This default also receives types that have no case above. The name then decides:
                // blue for "mana", gold for "experience", and red for whatever is left.
                const Rgb liquid = has(n, "mana") ? Rgb::hex(0x2a6ae0) : has(n, "experience") ? Rgb::hex(0xf0c030)
                                                                                              : Rgb::hex(0xe02a2a);
                flask(cr, c, size - 7, size * 0.75, size * 0.68, liquid);
            }
            break;
        }
    }
    cairo_restore(cr);
}

void drawPortrait(cairo_t* cr, const FigureStyle& style, int unitType, double size) {
    // A bust: the figure at rest, scaled so its head and shoulders fill the square.
    const bool boss = unitType >= 2;
    roundedRect(cr, 0, 0, size, size, 8);
    fillRadial(cr, size * 0.5, size * 0.35, size * 0.8,
               boss ? Rgb::hex(0x5a2a2a) : Rgb::hex(0x4a5a7a), boss ? Rgb::hex(0x100808) : Rgb::hex(0x141a26));
    // The clip confines the figure and the boss light to the rounded square. It is set outside the
    // save below, so it is still in force on the context when the function returns.
    cairo_clip(cr);
    double boxW, boxH;
    rigBox(style, boxW, boxH);
    Pose pose = poseFor(style, Action::Stand, 0.25, false, -1);
    if (style.rig == Rig::Humanoid || style.rig == Rig::Giant) {
        // At rest for the bust: the front arm hangs at the side instead of crossing the chest,
        // its weapon lowered out of the frame; the back arm stays hidden behind the body.
        pose.frontArm = -0.12;
        pose.frontElbow = 0.22;
        pose.weaponAngle = 0.5;
        pose.backArm = -0.25;
        pose.backElbow = 0.1;
        // Equal start and end angles leave the weapon trail no sweep, so no swing shows in a
        // resting picture.
        pose.trailFrom = pose.trailTo = 0;
    }
    double zoom = 1.0, footY = 0;
    switch (style.rig) {
        case Rig::Humanoid:
        case Rig::Giant:
            // The height cancels out: zoom times height is twice the size, so the feet always land
            // at 2.04 times the size and a point one full height above them at 0.04. For size 100
            // and height 80, zoom is 2.5 and footY is 204, which leaves the upper half in the
            // frame.
            zoom = size / (style.height * 0.5);
            footY = size + style.height * 0.52 * zoom;
            break;
        case Rig::Dragon:  // head, neck and forequarters
            zoom = size / 105;
            footY = size * 1.32;
            break;
        default:
            // The longer side of the rig's box becomes 1.1 times the square, so these creatures
            // are shown nearly whole with slightly cropped edges, standing at 90% of the height.
            zoom = size / std::max(boxW, boxH) * 1.1;
            footY = size * 0.9;
            break;
    }
    cairo_save(cr);
    const bool upright = style.rig == Rig::Humanoid || style.rig == Rig::Giant;
    // The dragon's origin is put almost at the left edge, which brings the front part of its long
    // body into the square instead of its middle.
    cairo_translate(cr, size * (upright ? 0.5 : style.rig == Rig::Dragon ? 0.02 : 0.45), footY);
    cairo_scale(cr, zoom, zoom);
    drawFigure(cr, style, pose);
    cairo_restore(cr);
    if (boss) {  // darker, more dramatic light from below
        // Painted after the restore, so the gradient runs over the square and not over the zoomed
        // figure. The dark top fades out at 60% of the height, and from there a warm tint grows
        // towards the bottom.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, size);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.15, 0.05, 0.25);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
}

}  // namespace qv::assetgen
