/*
 * Plain pixel loops over CPU pictures with unmultiplied alpha. Each function tolerates rectangles
 * or offsets that reach past a picture by testing coordinates before it touches a pixel.
 */
#include "platform/display/PixelOps.h"

#include <algorithm>

namespace qv::pixels {

IntRect opaqueBounds(const PixelBuffer& src) {
    // The limits start inside out, so the first showing pixel sets all four. If none is found, r
    // is still -1, which marks the empty result.
    int l = src.width, t = src.height, r = -1, b = -1;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            if (PixelBuffer::alphaOf(src.at(x, y)) != 0) {
                l = std::min(l, x), r = std::max(r, x);
                t = std::min(t, y), b = std::max(b, y);
            }
    if (r < 0) return {};
    // Both limits are inclusive, hence the + 1: a lone pixel at x 5 has l and r at 5 and width 1.
    return {l, t, r - l + 1, b - t + 1};
}

PixelBuffer copyRect(const PixelBuffer& src, IntRect area) {
    PixelBuffer out(area.width, area.height, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if (src.contains(area.x + x, area.y + y)) out.set(x, y, src.at(area.x + x, area.y + y));
    return out;
}

void drawInto(PixelBuffer& dst, const PixelBuffer& src, int dx, int dy, const ColorTransform& color) {
    const bool plain = color.isIdentity();
    for (int y = 0; y < src.height; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst.height) continue;
        for (int x = 0; x < src.width; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst.width) continue;
            std::uint32_t s = plain ? src.at(x, y) : color.apply(src.at(x, y));
            // Alpha is read after the transform, so a transform can hide a pixel or bring out a
            // transparent one.
            std::uint32_t sa = s >> 24;
            if (sa == 0) continue;
            std::uint32_t d = dst.at(tx, ty);
            std::uint32_t da = d >> 24;
            // Here the blend would just give the source, so it is stored unchanged, free of
            // rounding.
            if (sa == 255 || da == 0) {
                dst.set(tx, ty, s);
                continue;
            }
            // Straight-alpha "over": out = (s·sa + d·da·(1 − sa)) / outA.
            double fa = sa / 255.0, fd = da / 255.0 * (1 - fa), outA = fa + fd;
            auto mix = [&](int shift) {
                double v = (((s >> shift) & 0xFF) * fa + ((d >> shift) & 0xFF) * fd) / outA;
                return std::uint32_t(v + 0.5) & 0xFF;
            };
            dst.set(tx, ty, (std::uint32_t(outA * 255 + 0.5) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0));
        }
    }
}

}  // namespace qv::pixels
