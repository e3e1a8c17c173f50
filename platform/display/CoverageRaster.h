#pragma once
// Anti-aliased polygon coverage by signed-area accumulation: every edge adds the area
// it covers to the cells it crosses, and a running sum along each row gives the
// coverage of each pixel. Polygons are turned clockwise before they are added, so
// overlapping polygons add up and clamp to full coverage: their union is filled.

#include <vector>

#include "platform/display/Geometry.h"

namespace qv {

class CoverageRaster {
public:
    CoverageRaster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void clear();
    // A closed polygon in pixel coordinates (the last point joins the first).
    void addPolygon(const std::vector<Point>& polygon);
    // Coverage 0..1 of each pixel, rows top to bottom.
    const std::vector<float>& resolve();

private:
    void addEdge(Point p0, Point p1);

    int width_, height_;
    std::vector<float> accumulation_;  // (width + 2) per row: edges may touch the right border
    std::vector<float> coverage_;
};

}  // namespace qv
