#pragma once
// Cutting a real number to an int without undefined behaviour: toward zero, clamped to the
// 32-bit range, NaN to 0. Sums of values from data are taken in 64 bits and clamped alike.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

class NumberCut {
public:
    static int toInt(double value) {
        if (std::isnan(value)) return 0;
        if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
    static int clampToInt(std::int64_t value) {
        return static_cast<int>(
            std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};
