#pragma once
// Value noise on an integer lattice: smooth, deterministic texture for grounds and clouds.

#include <cmath>
#include <cstdint>

namespace qv::assetgen {

inline double latticeValue(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777215.0;
}

// Smooth noise in [0, 1]; `period` > 0 wraps it in x so textures tile seamlessly.
inline double valueNoise(double x, double y, std::uint32_t seed, int period = 0) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    const double a = latticeValue(wrap(x0), y0, seed), b = latticeValue(wrap(x0 + 1), y0, seed);
    const double c = latticeValue(wrap(x0), y0 + 1, seed), d = latticeValue(wrap(x0 + 1), y0 + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// A few octaves of value noise, in [0, 1].
inline double fractalNoise(double x, double y, std::uint32_t seed, int octaves = 4, int period = 0) {
    double sum = 0, amp = 1, norm = 0, freq = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x * freq, y * freq, seed + static_cast<std::uint32_t>(i) * 101u,
                                period > 0 ? static_cast<int>(period * freq) : 0);
        norm += amp;
        amp *= 0.5;
        freq *= 2;
    }
    return sum / norm;
}

}  // namespace qv::assetgen
