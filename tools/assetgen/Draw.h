#pragma once
// Cairo shorthands shared by every kind of picture.

#include "Colour.h"

#include <cairo.h>

namespace qv::assetgen {

void setColour(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path with a top-to-bottom gradient and keeps the path.
void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double alpha = 1.0);
// Fills the current path with a radial gradient from (cx, cy) and keeps the path.
void fillRadial(cairo_t* cr, double cx, double cy, double radius, const Rgb& inner, const Rgb& outer,
                double innerAlpha = 1.0, double outerAlpha = 1.0);
void strokeKeep(cairo_t* cr, const Rgb& c, double width, double alpha = 1.0);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A soft glow: concentric translucent ellipses fading outward.
void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c, double alpha);
// A five-pointed star path centred at (cx, cy).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation = 0);

}  // namespace qv::assetgen
