/*
 * Turns polygons into per-pixel coverage in two stages. Adding a polygon only writes signed
 * changes into a buffer of row cells, and resolving sums those changes from left to right into a
 * second buffer. Polygons add up until the accumulation is cleared; resolving does not clear it,
 * so more can be added afterwards. The returned reference is to a member that the next resolve
 * overwrites.
 */
#include "platform/display/CoverageRaster.h"

#include <algorithm>
#include <cmath>

namespace qv {

CoverageRaster::CoverageRaster(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      accumulation_(static_cast<std::size_t>(width_ + 2) * height_, 0.0f),
      coverage_(static_cast<std::size_t>(width_) * height_, 0.0f) {}

void CoverageRaster::clear() { std::fill(accumulation_.begin(), accumulation_.end(), 0.0f); }

void CoverageRaster::addPolygon(const std::vector<Point>& polygon) {
    if (polygon.size() < 3) return;
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of twice the area gives the winding. Swapping the ends of every edge negates its
    // contribution, so polygons wound either way add up instead of cancelling.
    bool reverse = area < 0;
    std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        if (reverse)
            addEdge(b, a);
        else
            addEdge(a, b);
    }
}

void CoverageRaster::addEdge(Point p0, Point p1) {
    // Keep x inside the row; the spare cells at its right end take what spills over.
    auto clampX = [&](double x) { return std::clamp(x, 0.0, double(width_)); };
    p0.x = clampX(p0.x);
    p1.x = clampX(p1.x);
    // A horizontal edge spans no height, so it adds nothing, and it would divide by zero below.
    if (p0.y == p1.y) return;
    double dir = 1;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1;
    }
    double dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    double x = p0.x;
    // Moves the start down to row 0: from y -2 with a slope of 0.5, x advances by 1.
    if (p0.y < 0) x -= p0.y * dxdy;
    int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
    int yEnd = std::min(height_, static_cast<int>(std::ceil(p1.y)));
    const int stride = width_ + 2;
    for (int y = yStart; y < yEnd; ++y) {
        float* row = &accumulation_[static_cast<std::size_t>(y) * stride];
        double dy = std::min(double(y + 1), p1.y) - std::max(double(y), p0.y);
        double xnext = x + dxdy * dy;
        // Signed height of the edge within this row; the cells written below share out exactly
        // this amount.
        double d = dy * dir;
        double x0 = std::min(x, xnext), x1 = std::max(x, xnext);
        double x0floor = std::floor(x0);
        int x0i = static_cast<int>(x0floor);
        double x1ceil = std::ceil(x1);
        int x1i = static_cast<int>(x1ceil);
        if (x1i <= x0i + 1) {
            // Within one cell the split follows the mean x: an edge from 2.2 to 2.6 over a full
            // row gives cell 2 0.6 and cell 3 0.4. At x equal to the width this writes to both
            // spare cells.
            double xmf = 0.5 * (x + xnext) - x0floor;
            row[x0i] += float(d - d * xmf);
            row[x0i + 1] += float(d * xmf);
        } else {
            double s = 1.0 / (x1 - x0);
            double x0f = x0 - x0floor;
            // Across several cells, the end cells take triangle areas. From 0.5 to 2.5 with d = 1,
            // the cells get 0.0625, 0.4375, 0.4375 and 0.0625, which sum to 1.
            double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
            double x1f = x1 - x1ceil + 1;
            double am = 0.5 * s * x1f * x1f;
            row[x0i] += float(d * a0);
            if (x1i == x0i + 2) {
                row[x0i + 1] += float(d * (1 - a0 - am));
            } else {
                double a1 = s * (1.5 - x0f);
                row[x0i + 1] += float(d * (a1 - a0));
                for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += float(d * s);
                double a2 = a1 + (x1i - x0i - 3) * s;
                row[x1i - 1] += float(d * (1 - a2 - am));
            }
            row[x1i] += float(d * am);
        }
        x = xnext;
    }
}

const std::vector<float>& CoverageRaster::resolve() {
    const int stride = width_ + 2;
    for (int y = 0; y < height_; ++y) {
        const float* row = &accumulation_[static_cast<std::size_t>(y) * stride];
        float* out = &coverage_[static_cast<std::size_t>(y) * width_];
        float acc = 0;
        for (int x = 0; x < width_; ++x) {
            acc += row[x];
            // The interior sums to a negative value, since left edges run upwards, hence the
            // absolute value.
            out[x] = std::min(1.0f, std::fabs(acc));
        }
    }
    return coverage_;
}

}  // namespace qv
