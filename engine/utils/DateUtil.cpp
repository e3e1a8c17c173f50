/*
 * Splits a duration into whole hours, minutes and seconds, dropping fractions.
 */
#include "engine/utils/DateUtil.h"

#include <algorithm>
#include <cmath>

namespace {
std::string twoDigits(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Clamped first, since casting a double outside the integer's range is undefined; NaN counts as 0.
long long wholePart(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<long long>(std::trunc(std::clamp(v, -9.0e15, 9.0e15)));
}
}  // namespace

// 3725900 ms is 3725.9 s: 1 hour, 2 minutes and 5.9 seconds left, shown as "01:02:05".
std::string DateUtil::getTimerByMSecond(double ms) {
    const double s = ms / 1000;
    const long long hours = wholePart(s / (60 * 60));
    const long long minutes = wholePart((s - static_cast<double>(hours) * 60 * 60) / 60);
    const long long seconds = wholePart(s - static_cast<double>(hours * 60 * 60 + minutes * 60));
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}
