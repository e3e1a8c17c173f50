#pragma once
// A small seeded generator of our own, so the art is the same on every machine
// (the standard distributions are free to differ between libraries).

#include <cstdint>

namespace qv::assetgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    std::uint32_t next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        const auto xorshifted = static_cast<std::uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
        const auto rot = static_cast<std::uint32_t>(state_ >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    // Uniform in [0, 1).
    double unit() { return next() / 4294967296.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1)); }

private:
    std::uint64_t state_;
};

// Hash of a text, to derive a stable seed from a name.
inline std::uint64_t seedOf(const char* text) {
    std::uint64_t h = 1469598103934665603ull;
    for (; *text; ++text) h = (h ^ static_cast<unsigned char>(*text)) * 1099511628211ull;
    return h;
}

}  // namespace qv::assetgen
