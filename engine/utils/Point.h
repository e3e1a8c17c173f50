#pragma once
// Points and sizes of the game are the display tree's, in design pixels.

#include "platform/display/Geometry.h"

using Point = qv::Point;
