/*
 * Evaluates each curve as a plain polynomial without clamping, so the back curves leave 0..1 even
 * for progress inside it.
 */
#include "platform/display/Easing.h"

namespace qv::ease {

double linear(double t) { return t; }

double quadOut(double t) { return 1 - (1 - t) * (1 - t); }

double backOut(double t) {
    constexpr double s = BACK_OVERSHOOT;
    double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

double backIn(double t) {
    constexpr double s = BACK_OVERSHOOT;
    return t * t * ((s + 1) * t - s);
}

}  // namespace qv::ease
