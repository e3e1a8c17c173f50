// The map pictures: per region a 1500 x 300 background and the ground pictures (side
// 840 x 717, a mirror-symmetric centre strip 300 x 717; the desert one 1980 x 717).
// Ground bands: 0-85 horizon silhouette, 85-135 back strip, 135-597 floor, 597-717 lip.

#include "ContentData.h"
#include "Draw.h"
#include "Generators.h"
#include "Image.h"
#include "Landscape.h"
#include "Noise.h"
#include "Paths.h"
#include "Pixels.h"
#include "Random.h"

#include <cmath>
#include <functional>

namespace qv::assetgen {
namespace {

// The preview at the end of the file repeats some of these sizes as plain numbers (840, 1500, and
// 902 as 185 + 717), so a change here has to be carried there.
constexpr int kGroundH = 717, kSideW = 840, kCentreW = 300, kBgW = 1500, kBgH = 300;
constexpr int kHorizon = 85, kFloorTop = 135, kLipTop = 597;

// Where a column of a ground picture lies in the world texture, so joins are seamless.
using ColumnMap = std::function<double(int x)>;

// Gives the y of the silhouette's upper edge at world column u; a smaller y is a taller shape. The
// result depends on u and the seed alone, so two pictures that show the same column get the same
// height. For the desert a noise of 0.5 gives 85 - 8 - 15 = 62.
double horizonTop(Region r, double u, std::uint32_t seed) {
    const double n = fractalNoise(u / 70.0, 0.5, seed, 4);
    switch (r) {
        case Region::Plain:  // tree line: rounded bumps
            // The power 0.6 lifts the middle values of the sine, which makes broad round crowns
            // with narrow gaps; the noise inside the sine shifts the crowns so that they do not
            // repeat evenly.
            return kHorizon - 18 - 48 * std::pow(std::fabs(std::sin(u / 23.0 + n * 3)), 0.6) * (0.5 + n);
        case Region::Lava:  // jagged rocks
            return kHorizon - 10 - 60 * n * (0.6 + 0.4 * std::fabs(std::sin(u / 9.0)));
        case Region::Ridge:
            return kHorizon - 20 - 55 * n;
        case Region::Battlefield:  // broken palisade: flat top with stakes
            // Columns are grouped in cells 14 wide and one cell in three gets a stake: u 0 to 13
            // is raised, 14 to 41 is not, and 42 starts the next stake.
            return kHorizon - 20 - 10 * n - ((static_cast<int>(u / 14) % 3 == 0) ? 30 * n : 0);
        case Region::Snowfield:  // snowy pines: sharp triangles
            // The fmod term is a triangle wave about 26 columns long: a fraction of 0 gives height
            // 0, 0.5 gives the full 1, and it falls back to 0 towards 1.
            return kHorizon - 12 - 60 * (1 - std::fabs(std::fmod(u / 26.0 + n, 1.0) * 2 - 1)) * (0.4 + n);
        case Region::Underground:  // stalagmites
            // The same triangle wave raised to 2.5, which thins the flanks and leaves narrow
            // spikes.
            return kHorizon - 8 - 70 * std::pow(1 - std::fabs(std::fmod(u / 31.0 + n * 0.7, 1.0) * 2 - 1), 2.5) * n * 1.6;
        case Region::Desert:  // low dunes
            return kHorizon - 8 - 30 * n;
    }
    return kHorizon;
}

// Fills the picture column by column: values that depend on the column alone are found once, then
// the rows below the silhouette are coloured by band. Rows above it are not written and stay
// transparent, so the background shows through there.
void paintGroundPixels(Image& image, Region region, const RegionLook& look, const ColumnMap& worldU) {
    PixelWriter px(image);
    const std::uint32_t seed = look.seed;
    for (int x = 0; x < image.width(); ++x) {
        const double u = worldU(x);
        // Keeps the silhouette at least two rows below the picture's top edge, however tall the
        // noise makes it.
        const double top = std::max(2.0, horizonTop(region, u, seed));
        // Lets the front edge waver around row 597: a noise of 0 puts it at 590, a noise of 1 at
        // 604.
        const double lipEdge = kLipTop + 14 * (fractalNoise(u / 40.0, 3.3, seed + 9, 3) - 0.5);
        for (int y = static_cast<int>(top); y < kGroundH; ++y) {
            Rgb c;
            double alpha = 1;
            if (y < kHorizon) {
                // The divisor is held at 1 or more, so a very low silhouette cannot cause a
                // division by almost nothing.
                const double t = (y - top) / std::max(1.0, kHorizon - top);
                c = look.horizon.mix(look.backStrip, t * 0.5);
                // The first row is top rounded down, so y - top can be negative here. With top at
                // 40.25, row 40 gets alpha 0.69, row 41 gets 0.94, and row 42 is fully opaque.
                if (y - top < 1.0) alpha = 0.5 + 0.5 * (y - top + 1.0) / 2;  // soft top edge
            } else if (y < kFloorTop) {
                const double t = (y - kHorizon) / double(kFloorTop - kHorizon);
                const double n = fractalNoise(u / 30.0, y / 6.0, seed + 3, 3);
                // The noise changes five times faster down the picture than across it, which draws
                // the strip as flat, wide streaks.
                c = look.backStrip.mix(look.floorDark, t * 0.6).mix(look.floorLight, (n - 0.5) * 0.3);
            } else {
                // Floor in perspective: bands that widen toward the viewer (depth runs as
                // 1/distance), a fixed scale across so the folded centre strip shows no fan.
                const double t = (y - kFloorTop) / double(kGroundH - kFloorTop);
                // Near the viewer 1/distance hardly changes down the picture, so a plain
                // term in t keeps the texture from stretching into vertical streaks there.
                const double depth = 1.0 / (0.18 + t);
                // At the back edge t is 0 and the second coordinate is 13.3; at the bottom t is 1
                // and it is about -10. It falls all the way down, fast at first, so the pattern is
                // squeezed far away and wider near the viewer.
                const double n = fractalNoise(u / 38.0, depth * 2.4 - t * 12.0, seed + 5, 4);
                // A coarser noise for large patches. Below 0.5 it darkens the floor and above 0.6
                // it lightens it, with the range between left alone: 0.2 mixes in 0.27 of the dark
                // colour, 0.9 mixes in 0.24 of the light one.
                const double patch = fractalNoise(u / 160.0, depth * 0.5 - t * 3.0, seed + 6, 3);
                const double fine = valueNoise(u / 3.0, y / 2.0, seed + 7);
                // Stretches the noise a little around its middle: 0.5 stays 0.5, while values
                // below about 0.08 or above 0.92 reach the pure dark or light colour.
                c = look.floorDark.mix(look.floorLight, std::clamp(n * 1.2 - 0.1, 0.0, 1.0));
                c = c.mix(look.floorDark, std::clamp((0.5 - patch) * 0.9, 0.0, 0.5));
                c = c.mix(look.floorLight.lighter(0.1), std::clamp((patch - 0.6) * 0.8, 0.0, 0.3));
                c = c.mix(look.floorDark, (fine - 0.5) * 0.25);
                // Darker far away, a touch lighter in the middle distance.
                c = c.darker(0.35 * (1 - std::min(1.0, t * 2.5)));
                // The lip is laid over the finished floor colour, so the texture runs on beneath
                // it. The share of lip colour jumps to 0.45 at the edge, which makes the edge
                // visible, and grows to 0.9 over 30 rows.
                if (y >= lipEdge) {
                    const double l = std::min(1.0, (y - lipEdge) / 30.0);
                    c = c.mix(look.lip, 0.45 + 0.45 * l);
                }
            }
            px.set(x, y, c, alpha);
        }
    }
}

// One item on the floor: u is its world column, y its row in the picture, kind picks the shape for
// the region, and seed fixes the random details of that shape.
struct Decor {
    double u, y, size;
    int kind;
    std::uint32_t seed;
};

// Walks cells 46 columns wide with nine rows each, from one cell before the range to one after it,
// so that items just outside are known too. Within a cell the rows come from far to near, so a
// nearer item is drawn over a farther one.
std::vector<Decor> decorFor(Region region, std::uint32_t seed, double uFrom, double uTo) {
    // Items on a world grid, so each picture that shows a spot draws the same item there.
    std::vector<Decor> out;
    const int cell = 46;
    for (int cu = static_cast<int>(std::floor(uFrom / cell)) - 1; cu <= static_cast<int>(uTo / cell) + 1; ++cu) {
        for (int row = 0; row < 9; ++row) {
            // A new generator for each cell and row: the item then does not depend on where the
            // walk began. A single running generator would give the side and centre pictures
            // different items at their shared edge. Adding 1000 keeps the cell number positive for
            // the cast, as the walk can start at -1.
            Rng rng(seed * 7919u + static_cast<std::uint32_t>(cu + 1000) * 104729u + static_cast<std::uint32_t>(row) * 31u);
            if (rng.unit() > 0.42) continue;
            // Row 0 lies between y 155 and 195 and row 8 between 555 and 595, so items stand on
            // the floor, above the nominal lip line at 597.
            const double y = kFloorTop + 20 + row * 50 + rng.range(0, 40);
            const double t = (y - kFloorTop) / double(kGroundH - kFloorTop);
            // Size grows towards the viewer, from about 0.53 at y 155 to 1.21 at y 595. Braces
            // evaluate from left to right, so the random draws keep a fixed order; the arguments
            // of a plain function call would not promise that.
            out.push_back({cu * cell + rng.range(0, cell), y, 0.5 + 0.9 * t, static_cast<int>(rng.next() % 4),
                           rng.next()});
        }
    }
    (void)region;
    return out;
}

// Like the other item painters, this draws around the origin as the point on the ground, with
// negative y going up; the caller has already moved the origin there. The shadow goes first so
// that the stone covers its middle.
void drawStone(cairo_t* cr, double s, const RegionLook& look, Rng& rng) {
    const double w = rng.range(10, 22) * s, h = w * rng.range(0.45, 0.7);
    ellipsePath(cr, 0, 0, w * 0.7, h * 0.25);
    setColour(cr, {0, 0, 0}, 0.3);
    cairo_fill(cr);
    cairo_move_to(cr, -w * 0.6, 0);
    // The handles stand at h and 1.1 h, but the curve itself rises only to about 0.79 h.
    cairo_curve_to(cr, -w * 0.6, -h, w * 0.5, -h * 1.1, w * 0.6, 0);
    cairo_close_path(cr);
    // Half floor colour and half grey, so that the same stone suits each region's ground.
    const Rgb base = look.floorDark.mix(Rgb::hex(0x807a70), 0.5);
    fillVertical(cr, -h, 0, base.lighter(0.35), base.darker(0.35));
    strokeKeep(cr, base.darker(0.6), 1.2);
    cairo_new_path(cr);
}

// Draws 4 to 7 blades spaced 2.2 s apart; four blades stand at -4.4, -2.2, 0 and 2.2 times s. Each
// is a closed shape of two curves, up to the leaning tip and back down, filled on its own so that
// the tints differ.
void drawTuft(cairo_t* cr, double s, const Rgb& colour, Rng& rng) {
    const int blades = rng.between(4, 7);
    for (int i = 0; i < blades; ++i) {
        const double x = (i - blades / 2.0) * 2.2 * s;
        const double len = rng.range(8, 16) * s;
        const double lean = rng.range(-5, 5) * s;
        cairo_move_to(cr, x - 1.4 * s, 0);
        cairo_curve_to(cr, x, -len * 0.5, x + lean * 0.5, -len * 0.8, x + lean, -len);
        cairo_curve_to(cr, x + lean * 0.4, -len * 0.6, x + 1.4 * s, -len * 0.3, x + 1.4 * s, 0);
        cairo_close_path(cr);
        setColour(cr, colour.mix(colour.lighter(0.4), rng.unit() * 0.6));
        cairo_fill(cr);
    }
}

// Builds one jagged line from -20 s in six steps of 4 to 9 s, so it ends between 4 s and 34 s.
void drawCrack(cairo_t* cr, double s, const RegionLook& look, Rng& rng) {
    double x = -20 * s, y = 0;
    cairo_move_to(cr, x, y);
    for (int i = 0; i < 6; ++i) {
        x += rng.range(4, 9) * s;
        y += rng.range(-2.5, 2.5) * s;
        cairo_line_to(cr, x, y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The same path is stroked three times, from wide and faint to narrow and bright, which looks
    // like a glow around a hot core. The order matters: the wide stroke last would cover the core.
    strokeKeep(cr, look.accent, 6 * s, 0.25);
    strokeKeep(cr, look.accent.lighter(0.2), 2.6 * s, 0.9);
    strokeKeep(cr, Rgb::hex(0xfff2b0), 1.0 * s, 1.0);
    cairo_new_path(cr);
}

void drawBone(cairo_t* cr, double s, Rng& rng) {
    cairo_save(cr);
    cairo_rotate(cr, rng.range(-0.5, 0.5));
    const double l = rng.range(10, 16) * s;
    roundedRect(cr, -l, -1.6 * s, 2 * l, 3.2 * s, 1.5 * s);
    // Two knobs at each end, for e at -1 and then 1. They join the shaft's path, so one fill
    // covers the whole bone without seams.
    for (int e = -1; e <= 1; e += 2) {
        ellipsePath(cr, e * l, -1.8 * s, 2.4 * s, 2.2 * s);
        ellipsePath(cr, e * l, 1.8 * s, 2.4 * s, 2.2 * s);
    }
    setColour(cr, Rgb::hex(0xe8e0c8));
    cairo_fill_preserve(cr);
    setColour(cr, Rgb::hex(0x5a5040));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawBrokenSword(cairo_t* cr, double s, Rng& rng) {
    cairo_save(cr);
    cairo_rotate(cr, rng.range(-0.35, 0.35));
    const double h = rng.range(18, 30) * s;
    // The blade stands upright in the ground with its foot at y 0; the three uneven points near -h
    // form the broken end.
    cairo_move_to(cr, -2 * s, 0);
    cairo_line_to(cr, -2 * s, -h);
    cairo_line_to(cr, 1 * s, -h - 3 * s);
    cairo_line_to(cr, 2 * s, -h + 2 * s);
    cairo_line_to(cr, 2 * s, 0);
    cairo_close_path(cr);
    fillVertical(cr, -h, 0, Rgb::hex(0xb8c0c8), Rgb::hex(0x5a6068));
    strokeKeep(cr, Rgb::hex(0x202428), 1);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void drawDrift(cairo_t* cr, double s, Rng& rng) {
    // w is half the width, so a drift spans 40 to 80 s. Its curve peaks at about 0.98 h, so the
    // gradient from -h to 0 covers it fully.
    const double w = rng.range(20, 40) * s, h = w * 0.28;
    cairo_move_to(cr, -w, 0);
    cairo_curve_to(cr, -w * 0.5, -h * 1.4, w * 0.3, -h * 1.2, w, 0);
    cairo_close_path(cr);
    fillVertical(cr, -h, 0, Rgb::hex(0xffffff), Rgb::hex(0xc8d8ea));
    cairo_new_path(cr);
}

void drawCrystal(cairo_t* cr, double s, const RegionLook& look, Rng& rng) {
    glow(cr, 0, -8 * s, 18 * s, 12 * s, look.accent, 0.35);
    for (int i = 0; i < 3; ++i) {
        // Each prism turns from the upright position, by -0.45, 0 and 0.45 radians; without the
        // save and restore the turns would add up. The middle one is 1.3 times taller.
        cairo_save(cr);
        cairo_rotate(cr, (i - 1) * 0.45);
        const double h = rng.range(10, 20) * s * (i == 1 ? 1.3 : 1);
        cairo_move_to(cr, -3 * s, 0);
        cairo_line_to(cr, -3 * s, -h * 0.7);
        cairo_line_to(cr, 0, -h);
        cairo_line_to(cr, 3 * s, -h * 0.7);
        cairo_line_to(cr, 3 * s, 0);
        cairo_close_path(cr);
        fillVertical(cr, -h, 0, look.accent.lighter(0.5), look.accent.darker(0.4));
        strokeKeep(cr, look.accent.darker(0.7), 0.8);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

// Three shallow S-curves, 4 s apart, gathered in one path and stroked together. No random draws
// are used, so ripples differ only in size and place.
void drawRipple(cairo_t* cr, double s, const RegionLook& look) {
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -26 * s, i * 4 * s);
        cairo_curve_to(cr, -10 * s, (i * 4 - 3) * s, 10 * s, (i * 4 + 3) * s, 26 * s, i * 4 * s);
    }
    setColour(cr, look.floorDark.darker(0.15), 0.6);
    cairo_set_line_width(cr, 1.4 * s);
    cairo_stroke(cr);
}

void drawFlower(cairo_t* cr, double s, const RegionLook& look, Rng& rng) {
    drawTuft(cr, s * 0.8, look.floorDark.lighter(0.1), rng);
    // Chosen before the loop, so the three blossoms of one plant share a colour.
    const Rgb petal = (rng.unit() < 0.5) ? look.accent : Rgb::hex(0xf0f0ff);
    for (int i = 0; i < 3; ++i) {
        const double x = rng.range(-5, 5) * s, y = -rng.range(8, 14) * s;
        ellipsePath(cr, x, y, 2.2 * s, 2.2 * s);
        setColour(cr, petal);
        cairo_fill(cr);
    }
}

void drawDecor(cairo_t* cr, Region region, const RegionLook& look, const Decor& d) {
    // Starting again from the item's own seed gives the same shape on each call, which lets one
    // item appear in two pictures, or twice in one, without a difference.
    Rng rng(d.seed);
    cairo_save(cr);
    // Only the height is set here; the caller has already placed and perhaps mirrored the column.
    cairo_translate(cr, 0, d.y);
    const double s = d.size;
    // Kinds run from 0 to 3, so each number stands for about a quarter of the items: a lava floor
    // is half cracks and half stones, a cave floor one quarter crystals and the rest stones.
    switch (region) {
        case Region::Plain:
            if (d.kind == 0) drawStone(cr, s, look, rng);
            else if (d.kind == 1) drawFlower(cr, s, look, rng);
            else drawTuft(cr, s, look.floorDark.lighter(0.15), rng);
            break;
        case Region::Lava:
            if (d.kind <= 1) drawCrack(cr, s, look, rng);
            else drawStone(cr, s, look, rng);
            break;
        case Region::Ridge:
            if (d.kind <= 1) drawStone(cr, s * 1.2, look, rng);
            else drawTuft(cr, s * 0.8, Rgb::hex(0x6a7a3a), rng);
            break;
        case Region::Battlefield:
            if (d.kind == 0) drawBone(cr, s, rng);
            else if (d.kind == 1) drawBrokenSword(cr, s, rng);
            else if (d.kind == 2) drawStone(cr, s, look, rng);
            else drawTuft(cr, s * 0.7, Rgb::hex(0x5a5a3a), rng);
            break;
        case Region::Snowfield:
            if (d.kind <= 1) drawDrift(cr, s, rng);
            else if (d.kind == 2) drawCrystal(cr, s * 0.7, look, rng);
            else drawStone(cr, s, look, rng);
            break;
        case Region::Underground:
            if (d.kind == 0) drawCrystal(cr, s, look, rng);
            else drawStone(cr, s, look, rng);
            break;
        case Region::Desert:
            if (d.kind <= 1) drawRipple(cr, s, look);
            else if (d.kind == 2) drawStone(cr, s, look, rng);
            else drawBone(cr, s * 0.8, rng);
            break;
    }
    cairo_restore(cr);
}

// Draws the world items that fall into a picture at every column mapping to them.
void paintGroundDecor(Image& image, Region region, const RegionLook& look, double uFrom, double uTo,
                      const std::vector<std::pair<double, double>>& placements) {
    cairo_t* cr = image.cr();
    const auto items = decorFor(region, look.seed, uFrom, uTo);
    for (const auto& d : items) {
        // Items up to 40 columns outside are kept because their shapes can reach into the picture.
        // An item at u 850 is drawn past the side picture's right edge at 840, and the centre
        // strip draws it again at x 10, so the two halves meet.
        if (d.u < uFrom - 40 || d.u > uTo + 40) continue;
        // placements: (offset, mirror) with x = offset + mirror * u
        for (const auto& [offset, mirror] : placements) {
            cairo_save(cr);
            // The shift comes before the flip, so the flip turns the item about its own foot. In
            // the centre strip u 850 lands at x 10, and with offset 1140 and mirror -1 also at x
            // 290.
            cairo_translate(cr, offset + mirror * d.u, 0);
            cairo_scale(cr, mirror, 1);
            drawDecor(cr, region, look, d);
            cairo_restore(cr);
        }
    }
    // Foreground lip: a few darker tufts or rocks along the very front edge.
    cairo_save(cr);
    cairo_rectangle(cr, 0, kLipTop, image.width(), kGroundH - kLipTop);
    // A black gradient from clear at row 597 to 35 percent at the bottom, laid on after the items.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, kLipTop, 0, kGroundH);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

// The far scenery of one region.
void paintBackground(Image& image, Region region, const RegionLook& look) {
    // Paints from back to front: sky, light, clouds, far range with its snow and landmarks, near
    // range, cave roof, and last a plain band at the bottom. Later steps cover earlier ones, so
    // moving a step changes what hides what.
    cairo_t* cr = image.cr();
    const double w = image.width(), h = image.height();
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, 270, look.skyTop, look.skyBottom);
    cairo_new_path(cr);
    Rng rng(look.seed + 500);
    // Light: sun, volcano glow, or glowing fungus in a cave.
    if (region == Region::Lava) glow(cr, w * 0.62, 190, 420, 150, Rgb::hex(0xff5a10), 0.55);
    else if (!look.ceiling) glow(cr, w * 0.72, 70, 110, 110, Rgb::hex(0xfff4d0), 0.8);
    // Clouds (or drifting smoke).
    if (!look.ceiling) {
        const Rgb cloud = region == Region::Lava ? Rgb::hex(0x3a1a18)
                         : region == Region::Battlefield ? Rgb::hex(0x8a8090) : Rgb::hex(0xffffff);
        // Fourteen clouds, each made of five flat, overlapping glows scattered around one centre.
        for (int i = 0; i < 14; ++i) {
            const double cx = rng.range(0, w), cy = rng.range(20, 130), cw = rng.range(60, 160);
            for (int k = 0; k < 5; ++k)
                glow(cr, cx + rng.range(-cw * 0.6, cw * 0.6), cy + rng.range(-10, 10), cw * rng.range(0.4, 0.7),
                     cw * 0.22, cloud, 0.4);
        }
    }
    // Distant range, hazed toward the sky, then a nearer one.
    for (int layer = 0; layer < 2; ++layer) {
        const Rgb colour = layer == 0 ? look.farHills.mix(look.skyBottom, 0.35) : look.nearHills;
        // The ranges rise from base by up to about amp: with a noise of 0.5 the far outline lies
        // at y 152.5 and the near one at 222.5.
        const double base = layer == 0 ? 200 : 250, amp = layer == 0 ? 95 : 55;
        cairo_move_to(cr, 0, h);
        for (int x = 0; x <= w; x += 4) {
            // The two layers use another width, noise row and seed, so the near range does not
            // repeat the far one.
            double n = fractalNoise(x / (layer == 0 ? 180.0 : 110.0), layer * 5.0, look.seed + 40 + layer, 5);
            // Pushes low values down and keeps high ones: 0.2 becomes 0.11, 0.5 becomes 0.46 and
            // 0.8 becomes 0.98, so valleys widen and peaks stand out.
            if (region == Region::Snowfield || region == Region::Ridge) n = std::pow(n, 1.6) * 1.4;  // sharper peaks
            if (region == Region::Desert) n = 0.3 + 0.4 * n;  // soft dunes
            cairo_line_to(cr, x, base - amp * n);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        fillVertical(cr, base - amp, h, colour.lighter(layer == 0 ? 0.05 : 0.1), colour.darker(0.25));
        cairo_new_path(cr);
        if (layer == 0 && (region == Region::Snowfield || region == Region::Ridge)) {
            // Snow caps: the upper part of the far range, clipped to its outline.
            cairo_save(cr);
            cairo_move_to(cr, 0, h);
            for (int x = 0; x <= w; x += 4) {
                // Must give the same outline as the loop above does for layer 0, with the same
                // divisor, seed, detail count and power; otherwise the snow would float above the
                // rock or stop short of it.
                double n = fractalNoise(x / 180.0, 0.0, look.seed + 40, 5);
                n = std::pow(n, 1.6) * 1.4;
                cairo_line_to(cr, x, base - amp * n);
            }
            cairo_line_to(cr, w, h);
            cairo_close_path(cr);
            cairo_clip(cr);
            // Within the clip, fills down to y 147.75, so snow lies only where the shaped noise
            // exceeds 0.55. The restore below lifts the clip; without it the later shapes would be
            // cut to this outline.
            cairo_rectangle(cr, 0, 0, w, base - amp * 0.55);
            setColour(cr, Rgb::hex(0xf4f8ff), region == Region::Snowfield ? 0.9 : 0.6);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // Landmarks between the two ranges.
        if (layer == 0) {
            if (region == Region::Lava) {  // volcano with a glowing crater and smoke
                // The same column as the wide glow in the sky, so the light seems to come from the
                // crater.
                const double vx = w * 0.62;
                cairo_move_to(cr, vx - 260, 270);
                cairo_line_to(cr, vx - 40, 95);
                cairo_line_to(cr, vx + 40, 95);
                cairo_line_to(cr, vx + 260, 270);
                cairo_close_path(cr);
                fillVertical(cr, 95, 270, Rgb::hex(0x3a1a14), Rgb::hex(0x1a0a08));
                cairo_new_path(cr);
                glow(cr, vx, 95, 60, 24, Rgb::hex(0xffa030), 0.9);
                // Five lava streams start 10 apart at the crater and spread to 30 apart at y 240,
                // gathered in one path for a single stroke.
                for (int k = 0; k < 5; ++k) {
                    cairo_move_to(cr, vx - 20 + k * 10, 96);
                    cairo_curve_to(cr, vx - 30 + k * 12, 140, vx - 40 + k * 20, 180, vx - 60 + k * 30, 240);
                }
                setColour(cr, Rgb::hex(0xff7a10), 0.8);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            } else if (region == Region::Battlefield) {  // ruined fortress
                const double fx = w * 0.3;
                cairo_move_to(cr, fx - 150, 240);
                // Offset from fx, width and height of each tower, standing on y 240; the third
                // covers x 490 to 560 and reaches up to y 90 when the picture is 1500 wide.
                const double towers[][3] = {{-150, 60, 120}, {-60, 40, 90}, {40, 70, 150}, {130, 50, 100}};
                for (const auto& t : towers) {
                    cairo_rectangle(cr, fx + t[0], 240 - t[2], t[1], t[2]);
                    // Battlements: even steps of 14 get a block 10 wide, so a tower 60 wide has
                    // three, at 0, 28 and 56.
                    for (int m = 0; m < t[1] / 14; ++m)
                        if (m % 2 == 0) cairo_rectangle(cr, fx + t[0] + m * 14, 240 - t[2] - 10, 10, 10);
                }
                cairo_rectangle(cr, fx - 150, 180, 340, 60);
                // Towers, blocks and wall form one path of rectangles that turn the same way, so
                // their overlaps fill as one solid shape.
                setColour(cr, look.farHills.darker(0.3).mix(look.skyBottom, 0.3));
                cairo_fill(cr);
                // Breaches in the wall.
                cairo_move_to(cr, fx - 20, 180);
                cairo_line_to(cr, fx + 10, 210);
                cairo_line_to(cr, fx + 30, 180);
                cairo_close_path(cr);
                // The breach is painted over the wall in a hazy colour, not cut through it.
                setColour(cr, look.skyBottom.mix(look.farHills, 0.5));
                cairo_fill(cr);
            } else if (region == Region::Desert) {  // pyramids
                const double px[] = {w * 0.25, w * 0.38, w * 0.8};
                const double ph[] = {120, 80, 100};
                for (int k = 0; k < 3; ++k) {
                    cairo_move_to(cr, px[k] - ph[k] * 1.3, 250);
                    cairo_line_to(cr, px[k], 250 - ph[k]);
                    cairo_line_to(cr, px[k] + ph[k] * 1.3, 250);
                    cairo_close_path(cr);
                    fillVertical(cr, 250 - ph[k], 250, Rgb::hex(0xe8b878), Rgb::hex(0xb07a40));
                    cairo_new_path(cr);
                    // The shaded face: a triangle from the peak to the right corner and back to
                    // 0.3 of the height right of the middle.
                    cairo_move_to(cr, px[k], 250 - ph[k]);
                    cairo_line_to(cr, px[k] + ph[k] * 1.3, 250);
                    cairo_line_to(cr, px[k] + ph[k] * 0.3, 250);
                    cairo_close_path(cr);
                    setColour(cr, Rgb::hex(0x7a5028), 0.45);
                    cairo_fill(cr);
                }
            } else if (region == Region::Underground) {  // cavern arches
                for (int k = 0; k < 4; ++k) {
                    // Four blocks 300 wide with gaps of 100 between them, filling 1500 columns
                    // exactly.
                    const double ax = 150 + k * 400, aw = 150;
                    cairo_rectangle(cr, ax - aw, 60, 2 * aw, 220);
                    cairo_new_sub_path(cr);
                    // The negative direction goes from the right side over the top to the left;
                    // the two lines that follow then close the opening down to y 280, the lower
                    // edge of the block.
                    cairo_arc_negative(cr, ax, 200, aw * 0.7, 0, M_PI);
                    cairo_line_to(cr, ax - aw * 0.7, 280);
                    cairo_line_to(cr, ax + aw * 0.7, 280);
                    cairo_close_path(cr);
                    // With this rule the arch inside the block counts as outside, which leaves a
                    // hole. The rule stays in the context, so it is set back after the fill.
                    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                    setColour(cr, look.farHills.darker(0.2));
                    cairo_fill(cr);
                    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                    glow(cr, ax, 240, aw * 0.5, 40, look.accent, 0.25);
                }
            }
        }
    }
    if (look.ceiling) {  // cave roof with stalactites
        cairo_move_to(cr, 0, 0);
        for (int x = 0; x <= w; x += 6) {
            const double n = fractalNoise(x / 40.0, 2.0, look.seed + 60, 3);
            // The eighth power keeps only the crests of the sine: a value of 0.5 adds 0.2 rows, a
            // value of 1 adds 60, so thin stalactites hang from a wavy roof.
            const double spike = std::pow(std::fabs(std::sin(x / 17.0 + n * 4)), 8) * 60;
            cairo_line_to(cr, x, 30 + 40 * n + spike);
        }
        cairo_line_to(cr, w, 0);
        cairo_close_path(cr);
        fillVertical(cr, 0, 130, Rgb::hex(0x05060a), Rgb::hex(0x1a1e2a));
        cairo_new_path(cr);
    }
    // Below the visible band: the near colour, so nothing shows through at the seam.
    cairo_rectangle(cr, 0, 268, w, h - 268);
    // In the preview, the silhouettes of the ground pictures end at background row 270, so this
    // band, from row 268, is hardly seen.
    setColour(cr, look.nearHills.darker(0.25));
    cairo_fill(cr);
}

// Picture columns are world columns here, and items are drawn once, unmirrored.
void paintSide(Image& image, Region region, const RegionLook& look) {
    const ColumnMap same = [](int x) { return static_cast<double>(x); };
    paintGroundPixels(image, region, look, same);
    paintGroundDecor(image, region, look, 0, image.width(), {{0.0, 1.0}});
}

void paintCentre(Image& image, Region region, const RegionLook& look) {
    // Folded about its middle: both edges continue the side picture's right edge.
    const ColumnMap folded = [](int x) { return kSideW + std::min<double>(x, kCentreW - x); };
    // Column 0 shows world column 840, column 150 shows 990 and column 299 shows 841 again, so a
    // mirrored side picture can follow on the right as well.
    paintGroundPixels(image, region, look, folded);
    // Each item is drawn twice, once straight and once mirrored about the middle, to match the
    // folded floor.
    paintGroundDecor(image, region, look, kSideW, kSideW + kCentreW / 2.0,
                     {{-double(kSideW), 1.0}, {double(kSideW + kCentreW), -1.0}});
}

struct MapFile {
    int file, type, layer;
};

// Lists the file number, type and layer of each map picture, from the data when it has maps. The
// fallback gives 20 entries; type 4 with layer 2, for example, becomes 80000011.
std::vector<MapFile> mapFiles(const ContentData& data) {
    std::vector<MapFile> out;
    for (const auto& m : data.maps) out.push_back({m.file, m.type, m.layer});
    if (!out.empty()) return out;
    // Until the data exists: the planned records, three layers per type, desert without a centre.
    for (int type = 1; type <= 7; ++type)
        for (int layer = 0; layer < 3; ++layer)
            if (!(type == 7 && layer == 1)) out.push_back({80000000 + (type - 1) * 3 + layer, type, layer});
    return out;
}

}  // namespace

void addMapJobs(JobList& jobs, const Settings& s, const ContentData& data) {
    for (const auto& m : mapFiles(data)) {
        // A type outside 1 to 7 has no region to cast to, so the record gets no job.
        if (m.type < 1 || m.type > 7) continue;
        const Region region = static_cast<Region>(m.type);
        const int layer = m.layer;
        // Region and layer are captured by value because the job runs later, after this loop has
        // ended. Each job makes its own image, so jobs on different threads share no canvas.
        jobs.add("maps", s.asset(imagePathOf(m.file)), [region, layer](const std::string& path) {
            const RegionLook look = lookOf(region);
            // Layer 2 is the background, layer 1 the centre strip, and any other value gives the
            // side picture.
            if (layer == 2) {
                Image image(kBgW, kBgH);
                paintBackground(image, region, look);
                return image.writePng(path);
            }
            if (layer == 1) {
                Image image(kCentreW, kGroundH);
                paintCentre(image, region, look);
                image.clearFaintAlpha();
                return image.writePng(path);
            }
            // The desert shows its side picture alone and unmirrored: as wide as the field.
            Image image(region == Region::Desert ? 1980 : kSideW, kGroundH);
            paintSide(image, region, look);
            image.clearFaintAlpha();
            return image.writePng(path);
        });
    }
}

}  // namespace qv::assetgen

namespace qv::assetgen {

// Reads the map pictures back from disk, so the map jobs have to be finished first. A picture that
// cannot be loaded comes back as a single clear pixel and leaves a gap on the page.
bool writeBattlefieldPreview(const Settings& s, const ContentData& data, const std::string& file) {
    // Each region laid out as the battle lays it out, at half size, one under another.
    const double scale = 0.5;
    Image page(static_cast<int>(1980 * scale), static_cast<int>(7 * 902 * scale));
    cairo_t* cr = page.cr();
    const auto files = mapFiles(data);
    for (int type = 1; type <= 7; ++type) {
        cairo_save(cr);
        // Scaling first lets the following numbers stay in full-size units: the second region
        // starts at 902, which is pixel row 451 on the page.
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, 0, (type - 1) * 902);
        auto draw = [&](int layer, double x, double y, bool mirrored) {
            for (const auto& m : files) {
                if (m.type != type || m.layer != layer) continue;
                Image im = Image::fromPng(s.asset(imagePathOf(m.file)));
                cairo_save(cr);
                // A flipped picture grows to the left, so the origin moves to its right edge
                // first: x 1140 with a width of 840 starts at 1980 and runs back to 1140.
                cairo_translate(cr, mirrored ? x + im.width() : x, y);
                if (mirrored) cairo_scale(cr, -1, 1);
                // Set after the shift and flip, because Cairo fixes the picture's position by the
                // transform in force at this call.
                cairo_set_source_surface(cr, im.surface(), 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
            }
        };
        draw(2, 0, 0, false);
        // The mirrored copy joins the first at its right edge; the page ends at 1980, so 480 of
        // its columns are seen.
        draw(2, 1500, 0, true);
        draw(0, 0, 185, false);
        // The desert's side picture already covers the whole width, so it needs no centre strip or
        // mirrored side.
        if (type != 7) {
            draw(1, 840, 185, false);
            draw(0, 1140, 185, true);
        }
        cairo_restore(cr);
    }
    return page.writePng(file);
}

}  // namespace qv::assetgen
