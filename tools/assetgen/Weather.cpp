// Weather sprites (drawn over the fighters) and the particle sprites.

#include "Draw.h"
#include "Generators.h"
#include "Image.h"
#include "Noise.h"
#include "Paths.h"
#include "Random.h"

#include <cmath>
#include <vector>
#include <functional>

namespace qv::assetgen {
namespace {

using Paint = std::function<void(Image&)>;

// Layers 16 soft white puffs, each half as wide again as it is high. The limits keep them inside
// the picture vertically: the lowest reaches 0.65h + 0.34h, just short of the bottom edge. The
// seed and the order of the draws settle the shape.
void cloud(Image& im, std::uint32_t seed) {
    cairo_t* cr = im.cr();
    Rng rng(seed);
    const double w = im.width(), h = im.height();
    for (int i = 0; i < 16; ++i) {
        const double cx = rng.range(w * 0.2, w * 0.8), cy = rng.range(h * 0.4, h * 0.65);
        const double r = rng.range(h * 0.18, h * 0.34);
        glow(cr, cx, cy, r * 1.5, r, Rgb::hex(0xffffff), 0.32);
    }
    // A faint grey underside gives the puffs some volume.
    glow(cr, w / 2, h * 0.7, w * 0.35, h * 0.14, Rgb::hex(0xa8b4c4), 0.2);
}

void leaf(Image& im, const Rgb& colour, bool petal) {
    cairo_t* cr = im.cr();
    const double w = im.width(), h = im.height();
    // Puts the origin in the middle and never undoes it, so the painter needs an image whose
    // context has not been shifted.
    cairo_translate(cr, w / 2, h / 2);
    if (petal) {
        cairo_move_to(cr, -w * 0.42, 0);
        // The left end is a point; on the right the edge dips inwards between two lobes, which
        // gives the petal its notch.
        cairo_curve_to(cr, -w * 0.2, -h * 0.5, w * 0.3, -h * 0.45, w * 0.42, -h * 0.05);
        cairo_curve_to(cr, w * 0.3, h * 0.1, w * 0.36, h * 0.2, w * 0.3, h * 0.3);
        cairo_curve_to(cr, w * 0.1, h * 0.45, -w * 0.2, h * 0.4, -w * 0.42, 0);
        cairo_close_path(cr);
        // The light centre sits near the pointed end, so the colour deepens towards the notch.
        fillRadial(cr, -w * 0.3, 0, w * 0.8, colour.lighter(0.6), colour);
        strokeKeep(cr, colour.darker(0.35), 1.2);
        cairo_new_path(cr);
        return;
    }
    cairo_move_to(cr, -w * 0.45, 0);
    cairo_curve_to(cr, -w * 0.2, -h * 0.55, w * 0.25, -h * 0.5, w * 0.45, 0);
    cairo_curve_to(cr, w * 0.25, h * 0.5, -w * 0.2, h * 0.55, -w * 0.45, 0);
    cairo_close_path(cr);
    fillVertical(cr, -h / 2, h / 2, colour.lighter(0.25), colour.darker(0.25));
    // Stroked after the fill, so the full line width shows, unlike the symbols whose fill covers
    // half of it.
    strokeKeep(cr, colour.darker(0.55), 1.5);
    // Drops the leaf's edge, which would otherwise be stroked again together with the veins.
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.45, 0);
    cairo_line_to(cr, w * 0.4, 0);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * w * 0.12, 0);
        // Veins alternate sides: i = -1 and 1 go up, the even ones down, since -1 % 2 is -1 and
        // counts as true. Each leans 0.1w towards the right-hand tip.
        cairo_line_to(cr, i * w * 0.12 + w * 0.1, (i % 2 ? -1 : 1) * h * 0.28);
    }
    setColour(cr, colour.darker(0.5), 0.8);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

void rain(Image& im) {
    cairo_t* cr = im.cr();
    const double w = im.width(), h = im.height();
    // The four-pixel inset leaves room for the round caps, which add half the line width at each
    // end.
    cairo_move_to(cr, w - 4, 4);
    cairo_line_to(cr, 4, h - 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Follows the streak from top right to bottom left, so the drop fades in from 0.1 alpha at its
    // tail to 0.85 at its head.
    cairo_pattern_t* p = cairo_pattern_create_linear(w, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0.9, 1, 0.1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.95, 1, 0.85);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern, so this only gives up the one from
    // creation.
    cairo_pattern_destroy(p);
}

// Measures from the width alone, so the image must be square. The plain variant is a single soft
// dot; the crystal gets six arms over a faint halo.
void snowflake(Image& im, bool crystal) {
    cairo_t* cr = im.cr();
    const double c = im.width() / 2.0;
    if (!crystal) {
        glow(cr, c, c, c * 0.9, c * 0.9, Rgb::hex(0xffffff), 0.9);
        return;
    }
    glow(cr, c, c, c * 0.6, c * 0.6, Rgb::hex(0xe0f0ff), 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        const double ex = c + std::cos(a) * c * 0.85, ey = c + std::sin(a) * c * 0.85;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, ex, ey);
        // Two pairs of twigs per arm, at 45% and 65% of its length. At 48 pixels the arm is 20.4
        // long and they start 9.2 and 13.3 from the centre.
        for (double f : {0.45, 0.65}) {
            const double bx = c + std::cos(a) * c * 0.85 * f, by = c + std::sin(a) * c * 0.85 * f;
            for (int side = -1; side <= 1; side += 2) {
                // Each twig leaves the arm at 0.8 radians, about 46 degrees, to either side and
                // points outwards.
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + std::cos(a + side * 0.8) * c * 0.25, by + std::sin(a + side * 0.8) * c * 0.25);
            }
        }
    }
    setColour(cr, Rgb::hex(0x7aa8d8), 0.9);
    cairo_set_line_width(cr, 4);
    // Keeps the path for the narrower white stroke, which leaves one pixel of blue on either side
    // so the flake shows on pale ground.
    cairo_stroke_preserve(cr);
    setColour(cr, Rgb::hex(0xffffff));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Walks a random zigzag from the top centre to the bottom, strokes it repeatedly to make a glow,
// then adds side forks. All draws come from one generator, so changing the number of steps also
// changes the forks.
void bolt(Image& im, std::uint32_t seed) {
    cairo_t* cr = im.cr();
    Rng rng(seed);
    const double w = im.width(), h = im.height();
    std::vector<std::pair<double, double>> points{{w * 0.5, 0}};
    double x = w * 0.5;
    for (double y = 0; y < h;) {
        y += rng.range(20, 50);
        // Sideways moves are held to the middle 60% of the width, which leaves space at the sides
        // for the wide glow.
        x = std::clamp(x + rng.range(-28, 28), w * 0.2, w * 0.8);
        // The last step usually overshoots, so its point is held four pixels above the bottom
        // edge; y itself runs on and ends the loop.
        points.push_back({x, std::min(y, h - 4)});
    }
    auto path = [&](double jitter) {
        cairo_new_path(cr);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double px = points[i].first + (i ? jitter : 0);
            if (i == 0) cairo_move_to(cr, px, points[i].second);
            else cairo_line_to(cr, px, points[i].second);
        }
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Widths, alphas and colours are matched by index, from a wide faint halo to a thin solid
    // core. Widest must come first, or the halo would tint the white core.
    const double widths[] = {22, 12, 6, 2.5};
    const double alphas[] = {0.12, 0.3, 0.8, 1};
    const Rgb colours[] = {Rgb::hex(0x60c8ff), Rgb::hex(0x90e0ff), Rgb::hex(0xd0f4ff), Rgb::hex(0xffffff)};
    for (int k = 0; k < 4; ++k) {
        // Rebuilt for each layer because cairo_stroke clears the path.
        path(0);
        setColour(cr, colours[k], alphas[k]);
        cairo_set_line_width(cr, widths[k]);
        cairo_stroke(cr);
    }
    // Side forks.
    for (std::size_t i = 2; i + 1 < points.size(); i += 3) {
        cairo_move_to(cr, points[i].first, points[i].second);
        double fx = points[i].first, fy = points[i].second;
        for (int k = 0; k < 3; ++k) {
            fx += rng.range(-25, 25);
            fy += rng.range(15, 35);
            cairo_line_to(cr, fx, fy);
        }
        setColour(cr, Rgb::hex(0xc0ecff), 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void bubble(Image& im) {
    cairo_t* cr = im.cr();
    const double c = im.width() / 2.0;
    // The two-pixel inset keeps the rim stroke, which reaches one pixel beyond the path, inside
    // the image.
    ellipsePath(cr, c, c, c - 2, c - 2);
    fillRadial(cr, c, c, c, Rgb::hex(0x80e0ff), Rgb::hex(0xa0f0ff), 0.1, 0.45);
    strokeKeep(cr, Rgb::hex(0xd0f8ff), 2, 0.8);
    cairo_new_path(cr);
    ellipsePath(cr, c * 0.65, c * 0.6, c * 0.25, c * 0.16);
    setColour(cr, Rgb::hex(0xffffff), 0.85);
    cairo_fill(cr);
}

// --- particles ---
void ball(Image& im) { glow(im.cr(), im.width() / 2.0, im.height() / 2.0, im.width() / 2.0, im.height() / 2.0, Rgb::hex(0xffd070), 1); }
void flash(Image& im) {
    cairo_t* cr = im.cr();
    const double c = im.width() / 2.0;
    glow(cr, c, c, c, c, Rgb::hex(0xffffff), 0.8);
    // Each ellipse crosses the centre and makes two opposite rays, so four at 45-degree steps give
    // eight.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, i * M_PI / 4);
        ellipsePath(cr, 0, 0, c * 0.95, c * 0.08);
        setColour(cr, Rgb::hex(0xfffae0), 0.9);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}
void shard(Image& im) {
    cairo_t* cr = im.cr();
    const double w = im.width(), h = im.height();
    cairo_move_to(cr, w * 0.5, 2);
    cairo_line_to(cr, w * 0.78, h * 0.5);
    cairo_line_to(cr, w * 0.5, h - 2);
    cairo_line_to(cr, w * 0.22, h * 0.5);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, Rgb::hex(0xe8ffff), Rgb::hex(0x3aa0e0), 0.9);
    strokeKeep(cr, Rgb::hex(0x1a5a90), 1.2);
}
void light(Image& im) { glow(im.cr(), im.width() / 2.0, im.height() / 2.0, im.width() / 2.0, im.height() / 2.0, Rgb::hex(0xfff8c0), 1); }
void smoke(Image& im) {
    Rng rng(91);
    for (int i = 0; i < 7; ++i)
        glow(im.cr(), im.width() * rng.range(0.3, 0.7), im.height() * rng.range(0.3, 0.7), im.width() * 0.32,
             im.height() * 0.32, Rgb::hex(0x8a8a90), 0.35);
}
void spark(Image& im) {
    cairo_t* cr = im.cr();
    const double c = im.width() / 2.0;
    glow(cr, c, c, c * 0.6, c * 0.6, Rgb::hex(0xffa020), 0.8);
    // A small inner radius, 0.2c against 0.42c in star, gives thin needles instead of a solid
    // body.
    starPath(cr, c, c, c * 0.9, c * 0.2);
    setColour(cr, Rgb::hex(0xfff0a0));
    cairo_fill(cr);
}
void star(Image& im) {
    cairo_t* cr = im.cr();
    const double c = im.width() / 2.0;
    starPath(cr, c, c + 1, c * 0.9, c * 0.42);
    fillRadial(cr, c, c, c, Rgb::hex(0xfffbd0), Rgb::hex(0xf0b020));
    strokeKeep(cr, Rgb::hex(0x7a4a08), 1.5);
}
void blood(Image& im) {
    cairo_t* cr = im.cr();
    Rng rng(93);
    const double c = im.width() / 2.0;
    ellipsePath(cr, c, c, c * 0.45, c * 0.4);
    for (int i = 0; i < 6; ++i) {
        // Droplets lie at most 0.85c out with radius 0.12c, so they end at 0.97c, within the
        // picture.
        const double a = rng.range(0, 2 * M_PI), d = rng.range(c * 0.5, c * 0.85);
        ellipsePath(cr, c + std::cos(a) * d, c + std::sin(a) * d, c * 0.12, c * 0.12);
    }
    setColour(cr, Rgb::hex(0xb01010), 0.95);
    // One fill for the blob and droplets together, so overlaps do not show as darker patches.
    cairo_fill(cr);
}

// A picture still to be painted: pathOf turns the name into its file path, w and h are pixels, and
// paint receives a fresh image of that size.
struct Sprite {
    std::string name;
    int w, h;
    Paint paint;
};

void addSprites(JobList& jobs, const Settings& s, const std::string& kind, const std::vector<Sprite>& sprites,
                std::string (*pathOf)(const std::string&)) {
    for (const auto& sp : sprites) {
        // The job needs its own copy, as the caller's list is destroyed when the function that
        // queued it returns, before the jobs run.
        const Sprite copy = sp;
        jobs.add(kind, s.asset(pathOf(sp.name)), [copy](const std::string& path) {
            // Each job creates its own image, and the random painters their own generator, so
            // sprites can be painted on several threads at once.
            Image im(copy.w, copy.h);
            copy.paint(im);
            im.clearFaintAlpha();
            return im.writePng(path);
        });
    }
}

}  // namespace

// Sizes come from the tables by index, so adding a cloud or bolt means extending both table and
// loop. Clouds use seeds 300 to 305 and bolts 400 to 402, which gives each its own shape.
void addWeatherJobs(JobList& jobs, const Settings& s) {
    std::vector<Sprite> sprites;
    const int cloudSizes[6][2] = {{420, 180}, {360, 150}, {300, 130}, {400, 160}, {260, 110}, {340, 140}};
    for (int i = 0; i < 6; ++i)
        sprites.push_back({"Cloud" + std::to_string(i), cloudSizes[i][0], cloudSizes[i][1],
                           [i](Image& im) { cloud(im, 300u + static_cast<std::uint32_t>(i)); }});
    sprites.push_back({"Leaf0", 64, 40, [](Image& im) { leaf(im, Rgb::hex(0x5aa030), false); }});
    sprites.push_back({"Leaf1", 64, 40, [](Image& im) { leaf(im, Rgb::hex(0x8ab030), false); }});
    sprites.push_back({"Leaf2", 64, 40, [](Image& im) { leaf(im, Rgb::hex(0xc89030), false); }});
    // The last two leaves double as the desert's petals.
    sprites.push_back({"Leaf3", 56, 40, [](Image& im) { leaf(im, Rgb::hex(0xf08ab0), true); }});
    sprites.push_back({"Leaf4", 56, 40, [](Image& im) { leaf(im, Rgb::hex(0xfff0f4), true); }});
    sprites.push_back({"Rain", 40, 40, rain});
    sprites.push_back({"Snow0", 48, 48, [](Image& im) { snowflake(im, true); }});
    sprites.push_back({"Snow1", 48, 48, [](Image& im) { snowflake(im, false); }});
    const int boltSizes[3][2] = {{140, 600}, {120, 520}, {160, 640}};
    for (int i = 0; i < 3; ++i)
        sprites.push_back({"Thunder" + std::to_string(i), boltSizes[i][0], boltSizes[i][1],
                           [i](Image& im) { bolt(im, 400u + static_cast<std::uint32_t>(i)); }});
    sprites.push_back({"Blister", 56, 56, bubble});
    addSprites(jobs, s, "weather", sprites, weatherPath);
}

// Several of these painters take their centre from the width alone and need square sizes; shard
// uses both dimensions, so 24 by 40 suits it.
void addParticleJobs(JobList& jobs, const Settings& s) {
    const std::vector<Sprite> sprites = {{"Ball0", 32, 32, ball},   {"Flash0", 64, 64, flash}, {"Ice0", 24, 40, shard},
                                         {"Light0", 48, 48, light}, {"Smoke0", 64, 64, smoke}, {"Spark0", 32, 32, spark},
                                         {"Star0", 32, 32, star},   {"Blood0", 32, 32, blood}};
    addSprites(jobs, s, "particles", sprites, particlePath);
}

}  // namespace qv::assetgen
