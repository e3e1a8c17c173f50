#pragma once
// Skill effects: layered glows, arcs, bursts and projectiles, picked from the words of
// the effect's name in the data ("heavy rising slash", "frost nova ring", ...).

#include "Colour.h"

#include <cairo.h>

#include <string>

namespace qv::assetgen {

// The element colour an effect's name suggests.
Rgb effectColour(const std::string& name);

// Frame `frame` of `frames` of the named effect in a w x h cell (origin top left;
// ground-plane effects sit near the bottom, body effects in the middle).
void drawEffectFrame(cairo_t* cr, const std::string& name, double w, double h, int frame, int frames);

}  // namespace qv::assetgen
