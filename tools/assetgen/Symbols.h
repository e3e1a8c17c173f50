#pragma once
// Small emblem shapes drawn on buttons and icons, centred on (cx, cy) within radius r.

#include "Colour.h"

#include <cairo.h>

namespace qv::assetgen::symbol {

void pauseBars(cairo_t* cr, double cx, double cy, double r);
void cog(cairo_t* cr, double cx, double cy, double r);
void cross(cairo_t* cr, double cx, double cy, double r);
void dashArrows(cairo_t* cr, double cx, double cy, double r);
void autoCycle(cairo_t* cr, double cx, double cy, double r);
void crossedSwords(cairo_t* cr, double cx, double cy, double r);
void padlock(cairo_t* cr, double x, double y, double w, double h);
void coin(cairo_t* cr, double cx, double cy, double r);
// Fills the current path white with a dark outline: the look of every symbol.
void inkedWhite(cairo_t* cr, double outline);

}  // namespace qv::assetgen::symbol
