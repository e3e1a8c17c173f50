/*
 * Wraps cairo calls into small steps that build a path, paint it, or do both. The path builders
 * leave their shape on the context, and the fills and strokes that follow keep it, so a shape can
 * be filled and then outlined without being built again. A kept path stays current until the
 * caller consumes or replaces it. The context is the only state shared, and colours are clamped
 * before they reach it.
 */
#include "Draw.h"

#include <cmath>

namespace qv::assetgen {

void setColour(cairo_t* cr, const Rgb& c, double alpha) {
    const Rgb k = c.clamped();
    cairo_set_source_rgba(cr, k.r, k.g, k.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is held to half the shorter side so that corners cannot overlap: a 40 by 10 box
    // with radius 8 gets 5.
    const double r = std::fmin(radius, std::fmin(w, h) / 2);
    // Stops cairo from joining the first arc to an earlier point. The straight edges are the lines
    // cairo adds between arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb a = top.clamped(), b = bottom.clamped();
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference, so the pattern stays usable as the source.
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double radius, const Rgb& inner, const Rgb& outer,
                double innerAlpha, double outerAlpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    const Rgb a = inner.clamped(), b = outer.clamped();
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, innerAlpha);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, outerAlpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void strokeKeep(cairo_t* cr, const Rgb& c, double width, double alpha) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the context into an error state and silence all later drawing, so
    // such an ellipse adds nothing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the caller strokes keeps the line width even, while the path keeps its
    // stretched shape.
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const Rgb k = c.clamped();
    cairo_pattern_add_color_stop_rgba(p, 0, k.r, k.g, k.b, alpha);
    // Below the straight line to zero, which would give 0.55 here, so the glow gathers in its
    // centre.
    cairo_pattern_add_color_stop_rgba(p, 0.45, k.r, k.g, k.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, k.r, k.g, k.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, the first straight up, alternate between the outer and
        // inner radius.
        const double a = rotation - M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace qv::assetgen
