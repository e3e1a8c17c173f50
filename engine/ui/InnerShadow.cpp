/*
 * Darkens a shape along its inner edges by working on coverage instead of colour. The alpha
 * channel is inverted into an "outside" map, blurred along x and then y so that the outside bleeds
 * into the shape, and the result decides how far each pixel moves towards the shadow colour.
 */
#include "engine/ui/InnerShadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One box-blur pass along an axis, `size` pixels wide (a fraction of the end pixels for
// even sizes), reading outside the picture as fully outside the shape.
std::vector<double> blurAxis(const std::vector<double>& in, int w, int h, int size, bool horizontal) {
    if (size <= 1) return in;
    const double half = size / 2.0;
    const int reach = static_cast<int>(std::ceil(half));
    std::vector<double> out(in.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double sum = 0, weights = 0;
            for (int k = -reach; k <= reach; ++k) {
                // Size 2 gives weights 0.5, 1, 0.5, which sum to 2; size 3 gives three full
                // weights, and those at distance 2 come out as 0 and are skipped.
                const double weight = std::min(1.0, half + 0.5 - std::abs(k));
                if (weight <= 0) continue;
                const int sx = horizontal ? x + k : x;
                const int sy = horizontal ? y : y + k;
                const bool inside = sx >= 0 && sy >= 0 && sx < w && sy < h;
                sum += weight * (inside ? in[static_cast<std::size_t>(sy) * w + sx] : 1.0);
                weights += weight;
            }
            out[static_cast<std::size_t>(y) * w + x] = sum / weights;
        }
    }
    return out;
}

}  // namespace

void paintInnerShadow(qv::PixelBuffer& pixels, const InnerShadow& shadow) {
    const int w = pixels.width, h = pixels.height;
    if (w == 0 || h == 0) return;
    std::vector<double> outside(pixels.pixels.size());
    for (std::size_t i = 0; i < outside.size(); ++i) outside[i] = 1 - qv::PixelBuffer::alphaOf(pixels.pixels[i]) / 255.0;
    outside = blurAxis(blurAxis(outside, w, h, shadow.blurX, true), w, h, shadow.blurY, false);

    const double sr = (shadow.color >> 16) & 0xFF, sg = (shadow.color >> 8) & 0xFF, sb = shadow.color & 0xFF;
    for (std::size_t i = 0; i < outside.size(); ++i) {
        const std::uint32_t p = pixels.pixels[i];
        if (qv::PixelBuffer::alphaOf(p) == 0) continue;
        // With the default settings, an opaque pixel on a straight left edge has a blurred value
        // of 0.25. Strength 2 makes it 0.5 and alpha 0.5 makes s 0.25, so a red of 200 mixed
        // towards 0 becomes 150.
        const double s = std::clamp(outside[i] * shadow.strength, 0.0, 1.0) * shadow.alpha;
        auto mix = [s](double from, double to) { return static_cast<std::uint8_t>(std::lround(from + (to - from) * s)); };
        pixels.pixels[i] = qv::PixelBuffer::argb(qv::PixelBuffer::alphaOf(p), mix((p >> 16) & 0xFF, sr),
                                                 mix((p >> 8) & 0xFF, sg), mix(p & 0xFF, sb));
    }
}
