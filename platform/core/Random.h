#pragma once
// The one seeded random source of the game. Written out here rather than taken from
// <random>'s distributions, whose results differ between standard libraries:
// a --seed run must repeat exactly on every build.

#include <cstdint>

namespace qv {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // xoshiro256**: 64 uniformly distributed bits.
    std::uint64_t nextU64();
    // Uniform in [0, 1), from the top 53 bits.
    double nextDouble();

private:
    std::uint64_t seed_ = 0;
    std::uint64_t s_[4] = {};
};

}  // namespace qv
