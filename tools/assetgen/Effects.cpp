/*
 * Paints single frames of effects whose look is derived from words in their names. The name is
 * lower-cased and tested against two chains, one for the colour and one for the shape, and in both
 * the first match wins, so the order of the tests is part of the result. The frame number becomes
 * a progress t from 0 to 1, which easing and fading curves turn into size and opacity. Random
 * details are seeded again on every call, mostly from the name alone, so particles keep their
 * places between frames; nothing is remembered from one call to the next.
 */
#include "Effects.h"

#include "Draw.h"
#include "Random.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace qv::assetgen {
namespace {

// Case-sensitive and satisfied by part of a word, so names must be lower-cased first and a short
// word also matches inside longer ones.
bool has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }
// Fast at first, then slowing: 0.5 gives 0.75. The clamp lets callers pass t times a factor to
// finish early and hold at 1.
double ease(double t) { return 1 - std::pow(1 - std::clamp(t, 0.0, 1.0), 2); }
// Rises then fades: the envelope of most effects over their frames.
double life(double t) { return std::sin(M_PI * std::clamp(0.15 + t * 0.85, 0.0, 1.0)); }

// The outer edge stays on radius r and the thickness grows inward, so a wider layer does not
// extend the reach. The angles may run either way, as a0 is simply blended towards a1.
void crescent(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double thick, const Rgb& c,
              double alpha) {
    // An arc thick in the middle, pointed at both ends, with a white core.
    for (int layer = 0; layer < 3; ++layer) {
        const double th = thick * (layer == 0 ? 1.8 : layer == 1 ? 1.0 : 0.35);
        const Rgb col = layer == 2 ? Rgb{1, 1, 1} : c.lighter(layer * 0.3);
        const double al = alpha * (layer == 0 ? 0.35 : layer == 1 ? 0.85 : 1);
        cairo_new_path(cr);
        const int n = 24;
        for (int k = 0; k <= n; ++k) {
            const double a = a0 + (a1 - a0) * k / n;
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
        // Walks back along the inner edge. The sine is 0 at both ends, which makes the points, and
        // 1 at k 12: with r 100 and th 20 the inner edge there lies at 80.
        for (int k = n; k >= 0; --k) {
            const double t = static_cast<double>(k) / n;
            const double a = a0 + (a1 - a0) * t;
            const double rr = r - th * std::sin(M_PI * t);
            cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
        cairo_close_path(cr);
        setColour(cr, col, al);
        cairo_fill(cr);
    }
}

// Stacks a coloured glow, ten rays and a white core. The glow and rays grow with t while the core
// shrinks to 0.4 of its first size.
void burst(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double t, std::uint32_t seed) {
    Rng rng(seed);
    const double a = life(t);
    glow(cr, cx, cy, r * (0.5 + 0.6 * ease(t)), r * (0.5 + 0.6 * ease(t)), c, 0.8 * a);
    const int rays = 10;
    for (int k = 0; k < rays; ++k) {
        // Rays stand 36 degrees apart with a jitter of about 11 degrees. The generator restarts
        // from the same seed on each call, so a ray keeps its direction and relative length while
        // it grows.
        const double ang = k * 2 * M_PI / rays + rng.range(-0.2, 0.2);
        const double r0 = r * 0.2 * ease(t), r1 = r * (0.5 + 0.5 * ease(t)) * rng.range(0.7, 1.0);
        cairo_move_to(cr, cx + std::cos(ang - 0.08) * r0, cy + std::sin(ang - 0.08) * r0);
        cairo_line_to(cr, cx + std::cos(ang) * r1, cy + std::sin(ang) * r1);
        cairo_line_to(cr, cx + std::cos(ang + 0.08) * r0, cy + std::sin(ang + 0.08) * r0);
        cairo_close_path(cr);
    }
    // The rays form one path and are filled together, so overlaps do not become more opaque.
    setColour(cr, c.lighter(0.5), a);
    cairo_fill(cr);
    glow(cr, cx, cy, r * 0.3 * (1 - t * 0.6), r * 0.3 * (1 - t * 0.6), Rgb{1, 1, 1}, a);
}

// A broad dim stroke lies under a narrow bright one. With a zero radius ellipsePath adds no shape,
// so a ring that grows from nothing is simply absent at t 0.
void ring(cairo_t* cr, double cx, double cy, double rx, double ry, double width, const Rgb& c, double alpha) {
    for (int layer = 0; layer < 2; ++layer) {
        ellipsePath(cr, cx, cy, rx, ry);
        setColour(cr, layer ? c.lighter(0.6) : c, alpha * (layer ? 1 : 0.45));
        cairo_set_line_width(cr, width * (layer ? 0.4 : 1.2));
        cairo_stroke(cr);
    }
}

// Scatters drifting sparks. Each draws a column, a speed and a starting phase in a fixed order, so
// changing the order or number of draws rearranges the sparks after it.
void motes(cairo_t* cr, double cx, double bottom, double spreadX, double height, const Rgb& c, double t, int count,
           std::uint32_t seed, bool rising = true) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        const double x = cx + rng.range(-spreadX, spreadX);
        const double speed = rng.range(0.5, 1.0), offset = rng.unit();
        // The position wraps round: offset 0.7 with speed 0.8 at t 0.5 gives 1.1, so p is 0.1. The
        // jump is hidden because opacity follows sin(pi * p), which is 0 at both ends of the path.
        double p = std::fmod(offset + t * speed, 1.0);
        const double y = rising ? bottom - p * height : bottom - height + p * height;
        const double r = rng.range(2, 5) * (1 - p * 0.5);
        glow(cr, x, y, r * 2.5, r * 2.5, c, 0.7 * std::sin(M_PI * p));
        ellipsePath(cr, x, y, r * 0.6, r * 0.6);
        setColour(cr, c.lighter(0.7), std::sin(M_PI * p));
        cairo_fill(cr);
    }
}

// Draws a bolt through ten points. The ends stay exact so that it meets its targets, and the
// points are computed once so that all three strokes follow the same line.
void jagged(cairo_t* cr, double x0, double y0, double x1, double y1, double jitter, std::uint32_t seed, const Rgb& c,
            double width, double alpha) {
    Rng rng(seed);
    std::vector<std::pair<double, double>> pts;
    const int n = 9;
    for (int k = 0; k <= n; ++k) {
        const double t = static_cast<double>(k) / n;
        const double j = (k == 0 || k == n) ? 0 : rng.range(-jitter, jitter);
        // The shift is mostly sideways, with only 0.3 of it vertical.
        pts.push_back({x0 + (x1 - x0) * t + j, y0 + (y1 - y0) * t + j * 0.3});
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // For width 3 this gives a faint 12 pixel halo, a 6 pixel body and a 2.4 pixel white core.
    const double widths[] = {width * 4, width * 2, width * 0.8};
    const double alphas[] = {0.2, 0.55, 1};
    for (int layer = 0; layer < 3; ++layer) {
        cairo_new_path(cr);
        for (const auto& [x, y] : pts) cairo_line_to(cr, x, y);
        setColour(cr, layer == 2 ? Rgb{1, 1, 1} : c, alpha * alphas[layer]);
        cairo_set_line_width(cr, widths[layer]);
        cairo_stroke(cr);
    }
}

void puffs(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double t, std::uint32_t seed) {
    Rng rng(seed);
    for (int k = 0; k < 9; ++k) {
        const double a = rng.range(0, 2 * M_PI), d = rng.range(0, r * 0.6) * (0.5 + ease(t));
        const double pr = r * rng.range(0.3, 0.5) * (0.6 + 0.6 * ease(t));
        glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.6, pr, pr * 0.8, c, 0.75 * life(t));
    }
}

void swirl(cairo_t* cr, double cx, double bottom, double w, double h, const Rgb& c, double t, int bands) {
    const double a = life(t);
    for (int k = 0; k < bands; ++k) {
        // Bands climb from 0.1 of the height and widen on the way up, which gives a funnel. With 7
        // bands the top one sits at about 0.83 h with a radius of 0.46 w.
        const double y = bottom - h * (0.1 + 0.85 * k / bands);
        const double rx = w * (0.25 + 0.25 * k / bands), ry = h * 0.07;
        const double start = t * 6 + k * 1.3;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, start, start + 4.2);
        cairo_restore(cr);
        setColour(cr, c.lighter(0.3), a * 0.9);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    glow(cr, cx, bottom - h * 0.5, w * 0.35, h * 0.5, c, 0.35 * a);
}

}  // namespace

// Returns the colour of the first group with a matching word, so "poison smoke" is poison green
// and not smoke grey. It lower-cases its own copy and therefore accepts names in any case.
Rgb effectColour(const std::string& raw) {
    std::string n = raw;
    // tolower is undefined for negative values, which a plain char may hold, hence the unsigned
    // parameter.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (has(n, "heal")) return Rgb::hex(0x70f080);
    if (has(n, "holy") || has(n, "light") || has(n, "radiant")) return Rgb::hex(0xffd860);
    if (has(n, "fire") || has(n, "flame") || has(n, "meteor") || has(n, "power")) return Rgb::hex(0xff7a1a);
    if (has(n, "ice") || has(n, "frost")) return Rgb::hex(0x60d0ff);
    if (has(n, "lightning")) return Rgb::hex(0x80c8ff);
    if (has(n, "dark") || has(n, "shadow") || has(n, "blink")) return Rgb::hex(0xa050f0);
    if (has(n, "poison")) return Rgb::hex(0x80e030);
    if (has(n, "sleep")) return Rgb::hex(0xf0a0e0);
    if (has(n, "blood")) return Rgb::hex(0xd01818);
    if (has(n, "wind") || has(n, "whirl")) return Rgb::hex(0xb0f0e0);
    if (has(n, "sand")) return Rgb::hex(0xe0b870);
    if (has(n, "ground") || has(n, "club") || has(n, "dust") || has(n, "quake")) return Rgb::hex(0xb08a5a);
    if (has(n, "smoke")) return Rgb::hex(0x9090a0);
    if (has(n, "roar")) return Rgb::hex(0xffd0a0);
    if (has(n, "web")) return Rgb::hex(0xf0f0f0);
    if (has(n, "lance") || has(n, "thrust")) return Rgb::hex(0xa0d0ff);
    // Names without a known word get a pale yellow.
    return Rgb::hex(0xfff0c0);
}

// Expects the origin at the cell's top left corner and paints within w by h. The shape branches
// are tried in order and only the first match draws; extra words inside a branch add details such
// as motes.
void drawEffectFrame(cairo_t* cr, const std::string& raw, double w, double h, int frame, int frames) {
    std::string n = raw;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // Frame 3 of 7 gives 0.5. A lone frame also takes 0.5, which avoids a division by zero and
    // shows the effect near full strength.
    const double t = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0.5;
    const Rgb c = effectColour(n);
    // r is half the shorter side less a margin of 4: a 128 by 96 cell gives 44.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 4;
    // The frame is left out of the seed on purpose of continuity: shapes that should flicker add
    // it themselves.
    const std::uint32_t seed = static_cast<std::uint32_t>(seedOf(raw.c_str()));
    cairo_save(cr);
    if (has(n, "slash") || has(n, "strike") || has(n, "claw") || has(n, "scratch")) {
        // Sweeping arcs; the reach stays visible through the frames the game checks for hits.
        const double sweep = ease(t * 1.4);
        const bool rising = has(n, "rising"), cross = has(n, "cross") || has(n, "claw") || has(n, "scratch");
        // Claws and scratches also set `cross`, so they must be tested first to get three arcs
        // instead of two.
        const int arcs = has(n, "claw") || has(n, "scratch") ? 3 : cross ? 2 : 1;
        for (int k = 0; k < arcs; ++k) {
            const double a0 = rising ? 2.3 : -2.2, a1 = rising ? -1.0 : 0.9;
            const double tilt = cross ? (k ? 0.6 : -0.6) : (k - 1) * 0.25;
            cairo_save(cr);
            cairo_translate(cr, cx - w * 0.12, cy);
            cairo_rotate(cr, tilt);
            // The floor of 0.15 keeps a sliver visible at t 0, when the sweep is still 0: 3.1
            // radians times 0.15 is about 0.47. Each further arc has a slightly smaller radius.
            crescent(cr, 0, 0, r * (0.9 - 0.08 * k), a0, a0 + (a1 - a0) * std::max(0.15, sweep), r * 0.22,
                     has(n, "shadow") ? c : c.mix(Rgb::hex(0xc0e0ff), 0.5), life(t));
            cairo_restore(cr);
        }
        if (has(n, "shadow")) motes(cr, cx, h * 0.8, w * 0.35, h * 0.6, c, t, 12, seed);
    } else if (has(n, "impact") || has(n, "burst") || has(n, "explosion") || has(n, "splash")) {
        const bool big = has(n, "large") || has(n, "explosion");
        burst(cr, cx, has(n, "explosion") ? h * 0.6 : cy, r * (big ? 1.0 : 0.85), c, t, seed);
        // Smoke goes over the burst, and its own seed keeps it from following the same random
        // sequence.
        if (has(n, "explosion")) puffs(cr, cx, h * 0.55, r * 0.8, Rgb::hex(0x5a3a2a), t, seed + 1);
        // Falling instead of rising, from above the centre down to it.
        if (has(n, "blood")) motes(cr, cx, cy, r * 0.8, r * 0.8, c, t, 10, seed, false);
        if (has(n, "ice")) {
            Rng rng(seed);
            for (int k = 0; k < 7; ++k) {
                // Each splinter keeps a random direction, while all share one distance that grows
                // from 0.2 to 0.9 of r. The rotation below turns the longer tip outward.
                const double a = rng.range(0, 2 * M_PI), d = r * (0.2 + 0.7 * ease(t));
                cairo_save(cr);
                cairo_translate(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
                cairo_rotate(cr, a);
                cairo_move_to(cr, -8, 0);
                cairo_line_to(cr, 0, -4);
                cairo_line_to(cr, 10, 0);
                cairo_line_to(cr, 0, 4);
                cairo_close_path(cr);
                setColour(cr, Rgb::hex(0xe0faff), life(t));
                cairo_fill(cr);
                cairo_restore(cr);
            }
        }
    } else if (has(n, "pillar") || has(n, "lightning") || has(n, "meteor")) {
        const double a = life(t);
        if (has(n, "meteor")) {
            // A burning rock falls from the top, then bursts on the ground.
            const double fall = std::min(1.0, t / 0.55);
            // The rock moves down and to the left and stops at 0.85 h, the height at which the
            // burst opens, so the two phases join.
            const double mx = w * (0.8 - 0.35 * fall), my = h * (0.05 + 0.8 * fall);
            if (t < 0.6) {
                cairo_move_to(cr, mx, my);
                // The tail points up and to the right, back along the way the rock came.
                cairo_line_to(cr, mx + w * 0.35, my - h * 0.35);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                setColour(cr, c, 0.35);
                cairo_set_line_width(cr, r * 0.25);
                cairo_stroke(cr);
                glow(cr, mx, my, r * 0.28, r * 0.28, c, 0.9);
                ellipsePath(cr, mx, my, r * 0.1, r * 0.1);
                setColour(cr, Rgb::hex(0x4a2a1a));
                cairo_fill(cr);
            } else {
                // The last 0.4 of the time is stretched to a full 0 to 1 for the burst: t 0.8
                // becomes 0.5. The ring below runs on the same clock and fades out as it widens.
                burst(cr, cx, h * 0.85, r * 0.9, c, (t - 0.6) / 0.4, seed);
                ring(cr, cx, h * 0.9, w * 0.45 * ease((t - 0.6) / 0.4), h * 0.06, 6, c, 1 - (t - 0.6) / 0.4);
            }
        } else if (has(n, "lightning")) {
            // Adding the frame gives new bolts every frame. The step of 7 is larger than the
            // number of bolts, so neighbouring frames do not share a seed.
            for (int k = 0; k < 2; ++k)
                jagged(cr, cx + (k ? 12 : -6), 4, cx + (k ? -10 : 8), h - 12, w * 0.12, seed + frame * 7 + k, c, 3, a);
            glow(cr, cx, h - 14, w * 0.35, h * 0.05, c, a);
        } else {
            // Only the rectangle follows a; the gradient keeps its full width. The beam therefore
            // opens and closes around its bright middle.
            cairo_rectangle(cr, cx - w * 0.22 * a, 0, w * 0.44 * a, h - 12);
            cairo_pattern_t* p = cairo_pattern_create_linear(cx - w * 0.22, 0, cx + w * 0.22, 0);
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 0.9, 0.9 * a);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            ring(cr, cx, h - 14, w * 0.4 * a, h * 0.03, 5, c, a);
            motes(cr, cx, h - 14, w * 0.25, h * 0.9, c, t, 14, seed);
        }
    } else if (has(n, "ring") || has(n, "nova") || has(n, "circle") || has(n, "crack") || has(n, "quake") ||
               has(n, "shockwave") || has(n, "flare")) {
        // On the ground in perspective, about a third as deep as it is wide.
        const double gy = h - h * 0.2, grow = ease(t);
        // Cracks and quakes come before the other ground shapes, so a name with both "quake" and
        // "ring" gets cracks.
        if (has(n, "crack") || has(n, "quake")) {
            Rng rng(seed);
            for (int k = 0; k < 6; ++k) {
                // Cracks alternate left and right. Each has a fixed seed of its own, so it
                // lengthens with `grow` instead of changing at random every frame.
                const double dir = k % 2 ? 1 : -1;
                jagged(cr, cx, gy, cx + dir * w * 0.45 * grow * rng.range(0.6, 1), gy + rng.range(-h * 0.15, h * 0.12),
                       8, seed + k, Rgb::hex(0xffa040), 2, life(t));
            }
            puffs(cr, cx, gy - 10, w * 0.3, c, t, seed + 3);
        } else if (has(n, "shockwave")) {
            for (int k = 0; k < 3; ++k) {
                // Each wave starts 0.15 behind the one before. The factor 1.3 makes up for the
                // delay of the third, which just completes at t 1 (1.3 - 0.3).
                const double g = ease(std::clamp(t * 1.3 - k * 0.15, 0.0, 1.0));
                crescent(cr, cx - w * 0.3, cy, w * (0.2 + 0.5 * g), -0.9, 0.9, 14, c, life(t) * (1 - k * 0.25));
            }
        } else if (has(n, "flare")) {
            glow(cr, cx, h * 0.55, w * 0.45 * (0.6 + 0.4 * grow), h * 0.45, c, life(t));
            motes(cr, cx, gy, w * 0.3, h * 0.8, c.lighter(0.3), t, 16, seed);
            ring(cr, cx, gy, w * 0.4 * grow, h * 0.07, 5, c, life(t));
        } else {
            // Both radii grow together, so the ring keeps its perspective. Centred at 0.8 h, it
            // reaches 0.96 h at full size and stays inside the cell.
            ring(cr, cx, gy, w * 0.46 * grow, h * 0.16 * grow, 8, c, life(t));
            ring(cr, cx, gy, w * 0.3 * grow, h * 0.1 * grow, 4, c.lighter(0.3), life(t) * 0.8);
            glow(cr, cx, gy, w * 0.45 * grow, h * 0.16 * grow, c, 0.3 * life(t));
            if (has(n, "healing") || has(n, "radiant")) motes(cr, cx, gy, w * 0.35, h * 0.75, c.lighter(0.2), t, 18, seed);
            if (has(n, "frost")) motes(cr, cx, gy, w * 0.4, h * 0.5, Rgb::hex(0xe0f8ff), t, 14, seed);
            if (has(n, "dark")) motes(cr, cx, gy, w * 0.4, h * 0.6, c, t, 14, seed);
        }
    } else if (has(n, "rain")) {
        Rng rng(seed);
        for (int k = 0; k < 18; ++k) {
            const double x = rng.range(w * 0.1, w * 0.9), off = rng.unit();
            // A drop covers one and a half falls during the effect and restarts at the top: phase
            // 0.8 at t 0.4 gives 1.4, so p is 0.4.
            const double p = std::fmod(off + t * 1.5, 1.0);
            const double y = p * (h - 20);
            cairo_move_to(cr, x + 10, y - 26);
            cairo_line_to(cr, x, y);
            setColour(cr, Rgb::hex(0xe8e0c0), life(t));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // In the last 15 percent of a fall a small flash appears on the ground line where the
            // streak ends.
            if (p > 0.85) glow(cr, x, h - 20, 10, 4, Rgb::hex(0xfff0c0), life(t));
        }
    } else if (has(n, "whirl") || has(n, "storm") || has(n, "vortex")) {
        swirl(cr, cx, h - 10, w, h - 20, c, t, 7);
        if (has(n, "blades")) {
            // The blades are 2.1 radians apart, about a third of a turn, and circle the funnel by
            // 8 radians over the pass.
            for (int k = 0; k < 3; ++k)
                crescent(cr, cx, h * 0.6, w * 0.38, t * 8 + k * 2.1, t * 8 + k * 2.1 + 1.2, 10, Rgb::hex(0xe0f0ff), life(t));
        }
    } else if (has(n, "breath") || has(n, "cone")) {
        const double reach = ease(t * 1.5);
        // The frame is part of the seed, so the particles are dealt anew each time and the stream
        // seems to boil.
        Rng rng(seed + frame);
        for (int k = 0; k < 14; ++k) {
            const double d = rng.range(0.1, 1.0) * reach;
            // Spread and size grow with distance, which forms the cone. At d 0.5 a particle sits
            // at half the width, up to 0.175 h off the axis, with a glow of 25 by 19.
            const double spread = d * h * 0.35;
            const double x = w * 0.05 + d * w * 0.9, y = cy + rng.range(-spread, spread);
            glow(cr, x, y, 10 + d * 30, 8 + d * 22, k % 3 ? c : Rgb::hex(0xffe080), 0.8 * life(t));
        }
    } else if (has(n, "smoke") || has(n, "cloud") || has(n, "spores")) {
        puffs(cr, cx, h * 0.55, r * 0.9, c, t, seed);
        if (has(n, "spores")) motes(cr, cx, h * 0.8, w * 0.4, h * 0.6, Rgb::hex(0xffe0f8), t, 14, seed);
        if (has(n, "poison")) motes(cr, cx, h * 0.8, w * 0.3, h * 0.5, c.lighter(0.3), t, 8, seed);
    } else if (has(n, "blink")) {
        const double a = life(t);
        glow(cr, cx, h * 0.55, w * 0.35 * (1.2 - t), h * 0.45, c, a);
        for (int k = 0; k < 6; ++k) {
            // Subtracting 2.5 centres the six lines on cx, from -20 to +20 pixels. They share one
            // path and are stroked together below.
            cairo_move_to(cr, cx + (k - 2.5) * 8, h * 0.95);
            cairo_line_to(cr, cx + (k - 2.5) * 8, h * (0.95 - 0.8 * ease(t)));
        }
        setColour(cr, c.lighter(0.6), a);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (has(n, "streak") || has(n, "thrust")) {
        // Full length is reached at t 0.625; the rest of the time the streak only fades.
        const double reach = ease(t * 1.6);
        const double len = w * 0.85 * reach;
        cairo_move_to(cr, w * 0.05, cy);
        cairo_line_to(cr, w * 0.05 + len, cy - h * 0.06);
        cairo_line_to(cr, w * 0.05 + len + 14, cy);
        cairo_line_to(cr, w * 0.05 + len, cy + h * 0.06);
        cairo_close_path(cr);
        // The gradient is tied to the current length, so its bright end stays at the moving tip.
        cairo_pattern_t* p = cairo_pattern_create_linear(w * 0.05, 0, w * 0.05 + len + 14, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.05);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, life(t));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        glow(cr, w * 0.05 + len, cy, 20, 14, c, life(t));
    } else if (has(n, "bite")) {
        const double close = ease(t * 1.8);
        // The sign stands for the side: -1 is the upper jaw and 1 the lower. Teeth point towards
        // the middle and, once closed, reach 16 pixels past it.
        for (int jaw = -1; jaw <= 1; jaw += 2) {
            const double y = cy + jaw * r * 0.6 * (1 - close);
            for (int k = 0; k < 4; ++k) {
                const double x = cx - r * 0.5 + k * r * 0.33;
                cairo_move_to(cr, x - 6, y);
                cairo_line_to(cr, x, y - jaw * 16);
                cairo_line_to(cr, x + 6, y);
                cairo_close_path(cr);
            }
            setColour(cr, Rgb::hex(0xfff8f0), life(t));
            cairo_fill(cr);
        }
        // Blood appears once the jaws are 90 percent shut, near t 0.38. Its clock is negative
        // until t 0.5, which ease and life treat as 0.
        if (close > 0.9) burst(cr, cx, cy, r * 0.6, Rgb::hex(0xe02020), (t - 0.5) * 2, seed);
    } else {
        // Projectiles: a looping shape with a trail, flickering over its frames.
        const double flick = 0.85 + 0.15 * std::sin(frame * 2.4);
        // The projectiles all point to the right. They use the frame number rather than life(t),
        // so they do not fade out at the end of a pass.
        if (has(n, "arrow")) {
            cairo_move_to(cr, 6, cy);
            cairo_line_to(cr, w - 16, cy);
            setColour(cr, Rgb::hex(0x8a5a2a));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_move_to(cr, w - 4, cy);
            cairo_line_to(cr, w - 18, cy - 6);
            cairo_line_to(cr, w - 18, cy + 6);
            cairo_close_path(cr);
            setColour(cr, Rgb::hex(0xd0d8e0));
            cairo_fill(cr);
            // Mirrored feathers above and below the shaft; the fill closes each triangle by
            // itself.
            for (int k = -1; k <= 1; k += 2) {
                cairo_move_to(cr, 6, cy);
                cairo_line_to(cr, 18, cy + k * 7);
                cairo_line_to(cr, 24, cy);
                setColour(cr, Rgb::hex(0xe8e8e8));
                cairo_fill(cr);
            }
            cairo_move_to(cr, 0, cy);
            cairo_line_to(cr, w * 0.5, cy);
            setColour(cr, Rgb::hex(0xffffff), 0.3 * flick);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        } else if (has(n, "shard")) {
            glow(cr, w * 0.4, cy, w * 0.4, h * 0.35, c, 0.5 * flick);
            cairo_move_to(cr, w - 4, cy);
            cairo_line_to(cr, w * 0.45, cy - h * 0.28);
            cairo_line_to(cr, w * 0.15, cy);
            cairo_line_to(cr, w * 0.45, cy + h * 0.28);
            cairo_close_path(cr);
            // The fill keeps the path, so the outline that follows traces the same crystal.
            fillVertical(cr, 0, h, Rgb::hex(0xf0ffff), Rgb::hex(0x3a90d0));
            strokeKeep(cr, Rgb::hex(0x1a4a80), 1.5);
        } else if (has(n, "web")) {
            // Shifts the origin for spokes and rings alike; the final restore undoes it.
            cairo_translate(cr, w * 0.6, cy);
            for (int k = 0; k < 8; ++k) {
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, std::cos(k * M_PI / 4) * h * 0.45, std::sin(k * M_PI / 4) * h * 0.45);
            }
            for (double rr : {h * 0.15, h * 0.3, h * 0.43}) {
                // Without a new sub-path a line would join each ring to the point drawn before it.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0, 0, rr, 0, 2 * M_PI);
            }
            setColour(cr, Rgb::hex(0xf4f4f4), 0.9);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
        } else {
            // Orbs: fireball, holy bolt, dark orb, poison spit, wind blade.
            const double orbR = std::min(h * 0.36, w * 0.22);
            // Five glows trail to the left, each smaller and dimmer: the last has 0.4 of the
            // radius and an alpha of 0.2. The sine makes them wobble by up to 2 pixels.
            for (int k = 0; k < 5; ++k)
                glow(cr, w * 0.62 - k * orbR * 0.7, cy + std::sin(frame + k) * 2, orbR * (1 - k * 0.15), orbR * (0.8 - k * 0.12),
                     c, 0.6 - k * 0.1);
            // Wind shows a crescent in place of the bright core, its front edge at 0.8 w.
            if (has(n, "wind")) {
                crescent(cr, w * 0.35, cy, w * 0.45, -0.9, 0.9, 10, c, flick);
            } else {
                glow(cr, w * 0.68, cy, orbR * 1.3 * flick, orbR * 1.3 * flick, c, 0.9);
                ellipsePath(cr, w * 0.68, cy, orbR * 0.55, orbR * 0.55);
                setColour(cr, c.lighter(0.75));
                cairo_fill(cr);
            }
        }
    }
    // Undoes the line caps, widths and transforms set by the branches, so the caller gets its own
    // drawing state back.
    cairo_restore(cr);
}

}  // namespace qv::assetgen
