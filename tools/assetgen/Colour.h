#pragma once
// Colours as doubles in 0..1, with the few blends the art needs.

#include <algorithm>
#include <cstdint>

namespace qv::assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;

    static constexpr Rgb hex(std::uint32_t v) {
        return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
    }
    Rgb mix(const Rgb& o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Rgb lighter(double t) const { return mix({1, 1, 1}, t); }
    Rgb darker(double t) const { return mix({0, 0, 0}, t); }
    Rgb clamped() const {
        return {std::clamp(r, 0.0, 1.0), std::clamp(g, 0.0, 1.0), std::clamp(b, 0.0, 1.0)};
    }
};

}  // namespace qv::assetgen
