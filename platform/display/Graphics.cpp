/*
 * Drawing calls are flattened straight away into lists of points, kept in layers that hold one
 * fill and the outlines drawn with it. Pen moves go through extendStroke() and whole shapes
 * through addClosedPath(), and both feed the open fill and the current line style from the same
 * points. Bounds, hit tests and painting all read these lists. Painting happens in content(),
 * which runs only after a change has set the dirty flag; it paints layers in the order they were
 * begun, each fill below its own outlines.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/display/CoverageRaster.h"

namespace qv {

namespace {

constexpr double PI = 3.14159265358979323846;

struct StrokeStyle {
    double thickness;
    std::uint32_t rgb;
    double alpha;
};

// Anything thinner than one pixel counts as one pixel wide, so a thickness of 0 gives 0.5 and a
// thickness of 6 gives 3. Bounds, hit test and painting share this, which keeps them in agreement.
double halfWidth(double thickness) { return std::max(thickness, 1.0) / 2; }

// Points of an elliptical arc from angle a0 to a1 (radians, clockwise on screen), first point included.
void appendArc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double a0, double a1) {
    double r = std::max(rx, ry);
    // One segment for about every two pixels along the larger radius: a full circle of radius 20
    // has a length near 125.7, which gives 63 steps. The floor of 2 and the cap of 256 bound tiny
    // and huge arcs.
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(a1 - a0) * std::max(r, 1.0) / 2.0)));
    steps = std::min(steps, 256);
    // Both ends are included, so steps + 1 points are added. A full turn therefore repeats its
    // first point, and callers drop it.
    for (int i = 0; i <= steps; ++i) {
        double a = a0 + (a1 - a0) * i / steps;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

void blendOver(std::uint32_t& dst, std::uint32_t rgb, double srcAlpha) {
    if (srcAlpha <= 0) return;
    double da = ((dst >> 24) & 0xFF) / 255.0;
    // Colours are stored unmultiplied, so each channel is weighted by alpha and divided by the
    // resulting alpha. The early return keeps that divisor above 0. White at 0.5 over opaque black
    // gives outA 1 and channels of 127.5, rounded to 128.
    double outA = srcAlpha + da * (1 - srcAlpha);
    auto mix = [&](int shift) {
        double s = (rgb >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        return static_cast<std::uint32_t>(std::lround((s * srcAlpha + d * da * (1 - srcAlpha)) / outA)) & 0xFF;
    };
    std::uint32_t a = static_cast<std::uint32_t>(std::lround(outA * 255)) & 0xFF;
    dst = (a << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // The projection is clamped to the segment, so beyond either end the distance is measured to
    // the end point. A segment of zero length is treated as its start point, avoiding a division
    // by zero.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

bool insidePolygon(Point p, const std::vector<Point>& poly) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // Each edge crossed by a ray going right from p flips the result. Comparing with > at both
        // ends counts a vertex shared by two edges consistently, and skips horizontal edges, so
        // the divisor is never 0.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

// A layer made for outlines alone keeps hasFill false and has no fill paths.
struct Graphics::Layer {
    bool hasFill = false;
    std::uint32_t fillRgb = 0;
    double fillAlpha = 1;
    std::vector<std::vector<Point>> fillPaths;
    struct Stroke {
        StrokeStyle style;
        std::vector<Point> points;
    };
    std::vector<Stroke> strokes;
};

// Constructor and destructor are defined here because Layer is only declared in the header, and
// the vector needs the full type to destroy its elements.
Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::changed() { dirty_ = true; }

Graphics::Layer& Graphics::currentLayer() {
    // With no fill open, outlines join the newest layer and so paint above its fill. The reference
    // points into the vector and does not survive the adding of another layer.
    if (openFill_) return layers_[*openFill_];
    if (layers_.empty()) layers_.emplace_back();
    return layers_.back();
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    closeFill();
    Layer layer;
    layer.hasFill = true;
    layer.fillRgb = rgb & 0xFFFFFF;
    layer.fillAlpha = std::clamp(alpha, 0.0, 1.0);
    layers_.push_back(std::move(layer));
    // An index is kept, not a pointer, because the vector may move its layers as it grows.
    openFill_ = layers_.size() - 1;
    penFillOpen_ = false;
    // The new layer has no strokes yet. Were the stroke still marked open, extendStroke() would
    // append to the last element of an empty list.
    penStrokeOpen_ = false;
    changed();
}

void Graphics::endFill() { closeFill(); }

void Graphics::closeFill() {
    openFill_.reset();
    penFillOpen_ = false;
    penStrokeOpen_ = false;
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
    line_ = LineStyle{std::max(thickness, 0.0), rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
    // Each stroke carries one style, so a new style needs a new stroke, starting at the pen. The
    // fill subpath stays open, which lets one filled outline have sides of different styles.
    penStrokeOpen_ = false;
}

void Graphics::lineStyle() {
    line_.reset();
    penStrokeOpen_ = false;
}

// Nothing is recorded yet: the next line starts a subpath from this position, so repeated moves
// leave no stray points.
void Graphics::moveTo(double x, double y) {
    pen_ = {x, y};
    penFillOpen_ = false;
    penStrokeOpen_ = false;
}

// Adds one segment from the pen to the fill, the outline or both, first opening a subpath at the
// pen where none is open. With neither active, only the pen advances.
void Graphics::extendStroke(Point to) {
    if (openFill_) {
        Layer& l = layers_[*openFill_];
        if (!penFillOpen_) {
            l.fillPaths.push_back({pen_});
            penFillOpen_ = true;
        }
        l.fillPaths.back().push_back(to);
    }
    if (line_) {
        Layer& l = currentLayer();
        if (!penStrokeOpen_) {
            l.strokes.push_back({StrokeStyle{line_->thickness, line_->rgb, line_->alpha}, {pen_}});
            penStrokeOpen_ = true;
        }
        l.strokes.back().points.push_back(to);
    }
    pen_ = to;
    changed();
}

void Graphics::lineTo(double x, double y) { extendStroke({x, y}); }

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    // A copy is needed because extendStroke() moves the pen at every step, while the formula needs
    // the original start.
    Point p0 = pen_;
    double len = std::hypot(cx - p0.x, cy - p0.y) + std::hypot(ax - cx, ay - cy);
    // The length through the control point is never shorter than the curve, so segments span about
    // three pixels or less until the cap of 64. From (0, 0) by (30, 0) to (30, 30) it is 60,
    // giving 20 steps.
    int steps = std::clamp(static_cast<int>(std::ceil(len / 3.0)), 2, 64);
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        extendStroke({u * u * p0.x + 2 * u * t * cx + t * t * ax, u * u * p0.y + 2 * u * t * cy + t * t * ay});
    }
}

// Expects the corners without the first one repeated. The fill closes implicitly, while the
// outline needs the first point appended to draw its last side.
void Graphics::addClosedPath(std::vector<Point> path) {
    if (path.size() < 2) return;
    if (openFill_) layers_[*openFill_].fillPaths.push_back(path);
    if (line_) {
        std::vector<Point> ring = path;
        ring.push_back(path.front());
        currentLayer().strokes.push_back({StrokeStyle{line_->thickness, line_->rgb, line_->alpha}, std::move(ring)});
    }
    pen_ = path.front();
    penFillOpen_ = false;
    penStrokeOpen_ = false;
    changed();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    addClosedPath({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (eh < 0) eh = ew;
    // The ellipse sizes are full widths, hence the halving, and a radius cannot pass half the
    // side. A 100 by 20 rectangle with 30 by 30 ellipses gets rx 15 and ry 10.
    double rx = std::min(std::fabs(ew) / 2, std::fabs(w) / 2), ry = std::min(std::fabs(eh) / 2, std::fabs(h) / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    std::vector<Point> p;
    // The arcs run clockwise from the top right corner; the straight sides arise from joining the
    // end of one arc to the start of the next.
    appendArc(p, x + w - rx, y + ry, rx, ry, -PI / 2, 0);
    appendArc(p, x + w - rx, y + h - ry, rx, ry, 0, PI / 2);
    appendArc(p, x + rx, y + h - ry, rx, ry, PI / 2, PI);
    appendArc(p, x + rx, y + ry, rx, ry, PI, 1.5 * PI);
    addClosedPath(std::move(p));
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    std::vector<Point> p;
    appendArc(p, x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * PI);
    p.pop_back();  // the last point repeats the first
    addClosedPath(std::move(p));
}

void Graphics::clear() {
    layers_.clear();
    openFill_.reset();
    line_.reset();
    pen_ = {};
    penFillOpen_ = penStrokeOpen_ = false;
    changed();
}

bool Graphics::empty() const {
    for (const Layer& l : layers_)
        if (!l.fillPaths.empty() || !l.strokes.empty()) return false;
    return true;
}

// Fill paths with fewer than three points enclose nothing and are skipped, as they are in
// hitTest() and content().
Rect Graphics::bounds() const {
    double l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    auto add = [&](Point p, double pad) {
        if (!any) {
            l = p.x - pad, t = p.y - pad, r = p.x + pad, b = p.y + pad;
            any = true;
            return;
        }
        l = std::min(l, p.x - pad), t = std::min(t, p.y - pad);
        r = std::max(r, p.x + pad), b = std::max(b, p.y + pad);
    };
    for (const Layer& layer : layers_) {
        for (const auto& path : layer.fillPaths)
            if (path.size() >= 3)
                for (Point p : path) add(p, 0);
        for (const auto& s : layer.strokes)
            for (Point p : s.points) add(p, halfWidth(s.style.thickness));
    }
    if (!any) return {};
    return {l, t, r - l, b - t};
}

bool Graphics::hitTest(Point p) const {
    for (const Layer& layer : layers_) {
        for (const auto& path : layer.fillPaths)
            if (path.size() >= 3 && insidePolygon(p, path)) return true;
        for (const auto& s : layer.strokes) {
            double hw = halfWidth(s.style.thickness);
            for (std::size_t i = 1; i < s.points.size(); ++i)
                if (distanceToSegment(p, s.points[i - 1], s.points[i]) <= hw) return true;
        }
    }
    return false;
}

// The pointer leads to a member that the next rebuild overwrites. Null means nothing visible, and
// that result is cached too, through the missing bitmap.
const DrawableContent* Graphics::content() {
    if (!dirty_) return content_.bitmap ? &content_ : nullptr;
    dirty_ = false;

    Rect b = bounds();
    bool visible = false;
    for (const Layer& l : layers_) {
        if (l.hasFill && l.fillAlpha > 0 && !l.fillPaths.empty()) visible = true;
        for (const auto& s : l.strokes)
            if (s.style.alpha > 0) visible = true;
    }
    if (b.empty() || !visible) {
        // Nothing to see (an invisible hit pad): no picture, the geometry still hits.
        if (content_.bitmap) content_.bitmap->setPixels(PixelBuffer());
        content_.bitmap.reset();
        return nullptr;
    }

    // Edges are rounded outward to whole pixels: bounds from -0.5 to 10.5 give an origin of -1 and
    // a width of 12, so no partly covered pixel is cut off.
    const int ox = static_cast<int>(std::floor(b.x)), oy = static_cast<int>(std::floor(b.y));
    const int w = static_cast<int>(std::ceil(b.right())) - ox, h = static_cast<int>(std::ceil(b.bottom())) - oy;
    PixelBuffer pixels(w, h, 0);
    CoverageRaster raster(w, h);
    auto shift = [&](Point p) { return Point{p.x - ox, p.y - oy}; };
    // Blends all the coverage gathered since the last raster.clear() in one pass, so overlapping
    // pieces of a half-transparent stroke do not darken each other.
    auto composite = [&](std::uint32_t rgb, double alpha) {
        const std::vector<float>& cov = raster.resolve();
        for (std::size_t i = 0; i < cov.size(); ++i)
            if (cov[i] > 0) blendOver(pixels.pixels[i], rgb, cov[i] * alpha);
    };

    for (const Layer& layer : layers_) {
        if (layer.hasFill && layer.fillAlpha > 0 && !layer.fillPaths.empty()) {
            raster.clear();
            for (const auto& path : layer.fillPaths) {
                if (path.size() < 3) continue;
                std::vector<Point> poly;
                poly.reserve(path.size());
                for (Point p : path) poly.push_back(shift(p));
                raster.addPolygon(poly);
            }
            composite(layer.fillRgb, layer.fillAlpha);
        }
        for (const auto& s : layer.strokes) {
            if (s.style.alpha <= 0 || s.points.size() < 2) continue;
            raster.clear();
            double hw = halfWidth(s.style.thickness);
            bool hairline = s.style.thickness <= 1;
            for (std::size_t i = 1; i < s.points.size(); ++i) {
                Point a = shift(s.points[i - 1]), c = shift(s.points[i]);
                double dx = c.x - a.x, dy = c.y - a.y, len = std::hypot(dx, dy);
                // A segment without length has no direction to build a quad from. On a thick line,
                // the discs below still show it as a dot.
                if (len == 0) continue;
                // The segment's normal scaled to half the width: from (0, 0) to (10, 0) at
                // thickness 4 it is (0, 2), so the quad spans y from -2 to 2.
                double nx = -dy / len * hw, ny = dx / len * hw;
                raster.addPolygon({{a.x + nx, a.y + ny}, {c.x + nx, c.y + ny}, {c.x - nx, c.y - ny}, {a.x - nx, a.y - ny}});
            }
            if (!hairline) {
                // Round joins and caps: a disc at every vertex.
                for (Point v : s.points) {
                    Point q = shift(v);
                    std::vector<Point> disc;
                    appendArc(disc, q.x, q.y, hw, hw, 0, 2 * PI);
                    disc.pop_back();
                    raster.addPolygon(disc);
                }
            }
            composite(s.style.rgb, s.style.alpha);
        }
    }

    // The bitmap object is reused across redraws, so whoever shares it sees the new pixels.
    if (!content_.bitmap) content_.bitmap = std::make_shared<BitmapData>();
    content_.bitmap->setPixels(std::move(pixels));
    content_.rect = {double(ox), double(oy), double(w), double(h)};
    content_.smoothing = true;
    return &content_;
}

}  // namespace qv
