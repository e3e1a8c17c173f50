#pragma once
// Per-channel colour multipliers and offsets (offsets in 0..255 units), as applied
// to straight-alpha colours: out = clamp(in × multiplier + offset).

#include <cstdint>

namespace qv {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // A tint of amount a towards colour C (0xRRGGBB): v becomes v × (1 − a) + a × C.
    // Alpha is left alone; amount 0 is the identity.
    static ColorTransform tint(std::uint32_t rgb, double amount) {
        ColorTransform t;
        t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - amount;
        t.redOffset = amount * ((rgb >> 16) & 0xFF);
        t.greenOffset = amount * ((rgb >> 8) & 0xFF);
        t.blueOffset = amount * (rgb & 0xFF);
        return t;
    }

    // The transform of a child seen through its parent's: first this, then outer.
    ColorTransform combinedWith(const ColorTransform& outer) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * outer.redMultiplier;
        r.greenMultiplier = greenMultiplier * outer.greenMultiplier;
        r.blueMultiplier = blueMultiplier * outer.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * outer.alphaMultiplier;
        r.redOffset = redOffset * outer.redMultiplier + outer.redOffset;
        r.greenOffset = greenOffset * outer.greenMultiplier + outer.greenOffset;
        r.blueOffset = blueOffset * outer.blueMultiplier + outer.blueOffset;
        r.alphaOffset = alphaOffset * outer.alphaMultiplier + outer.alphaOffset;
        return r;
    }

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    bool hasColorOffset() const { return redOffset != 0 || greenOffset != 0 || blueOffset != 0; }

    // Applies the transform to one straight-alpha 0xAARRGGBB colour.
    std::uint32_t apply(std::uint32_t argb) const {
        auto ch = [](double v, double m, double o) -> std::uint32_t {
            double r = v * m + o;
            if (r <= 0) return 0;
            if (r >= 255) return 255;
            return static_cast<std::uint32_t>(r + 0.5);
        };
        return (ch((argb >> 24) & 0xFF, alphaMultiplier, alphaOffset) << 24) |
               (ch((argb >> 16) & 0xFF, redMultiplier, redOffset) << 16) |
               (ch((argb >> 8) & 0xFF, greenMultiplier, greenOffset) << 8) |
               ch(argb & 0xFF, blueMultiplier, blueOffset);
    }

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace qv
