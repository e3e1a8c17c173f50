#pragma once
// What the joystick tells its receiver every frame while held, and once with power 0
// when let go. Screen axes: y grows downward, angle 90 points down.

#include "engine/utils/Point.h"

#include <optional>

struct JoyStickReport {
    double power = 0;                  // stick length over its greatest length, 0 to 1
    std::optional<Point> direction;    // unit vector (cos angle, sin angle); none before the first press
    std::optional<double> angle;       // degrees over -180 up to 180; none before the first press
};
