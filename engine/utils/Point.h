#pragma once
// A point, or a size (x width, y height), in design pixels.

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};
