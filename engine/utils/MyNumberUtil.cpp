#include "engine/utils/MyNumberUtil.h"

#include "engine/utils/NumberCut.h"
#include "platform/core/Context.h"
#include "platform/core/Random.h"

#include <cmath>

int MyNumberUtil::randRange(double min, double max) {
    return rangeOf(qv::context().random->nextDouble(), min, max);
}

int MyNumberUtil::rangeOf(double u, double min, double max) {
    return NumberCut::toInt(std::floor(u * (max - min + 1)) + min);
}
