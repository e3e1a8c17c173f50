#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
//
// The default easing of every tween that names none is a quadratic ease-out,
// 1 − (1 − t)²: it starts at full speed and settles gently, which suits fades,
// slides and the scroll bar's fade-out alike.

namespace qv {

using Easing = double (*)(double);

namespace ease {

inline constexpr double BACK_OVERSHOOT = 1.70158;

double linear(double t);
double quadOut(double t);
// Overshoots past the end and comes back (things that appear).
double backOut(double t);
// Pulls back before leaving (things that close).
double backIn(double t);

inline constexpr Easing DEFAULT = quadOut;

}  // namespace ease
}  // namespace qv
