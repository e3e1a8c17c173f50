/*
 * Both paths of a draw go through rangeOf: a scripted result is checked against the formula's own
 * limits, and a seeded draw is computed by it.
 */
#include "engine/utils/MyNumberUtil.h"

#include "engine/utils/NumberCut.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <cmath>
#include <string>

int MyNumberUtil::randRange(double min, double max) {
    if (!Scripted::results_.empty()) {
        const int result = Scripted::results_.front();
        // Taken off before the check, so a refused result is used up and the next call sees the
        // one after it.
        Scripted::results_.pop_front();
        // The smallest and largest results the formula can give for these bounds.
        const int lowest = rangeOf(0.0, min, max);
        // The largest u below 1. With u = 1 itself, bounds 1..6 would give 7.
        const int highest = rangeOf(std::nextafter(1.0, 0.0), min, max);
        if (result >= lowest && result <= highest) return result;
        qv::log::diagnostic("scripted draw " + std::to_string(result) + " lies outside " + std::to_string(lowest) +
                            ".." + std::to_string(highest) + ": drawn instead");
    }
    return rangeOf(qv::context().random->nextDouble(), min, max);
}

int MyNumberUtil::rangeOf(double u, double min, double max) {
    return NumberCut::toInt(std::floor(u * (max - min + 1)) + min);
}

void MyNumberUtil::Scripted::give(const std::vector<int>& results) {
    results_.insert(results_.end(), results.begin(), results.end());
}
