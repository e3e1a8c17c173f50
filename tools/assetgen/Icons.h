#pragma once
// Small pictures from the data: pick-up and buff overlays, buff, skill and item icons,
// and portraits drawn from the same figures as the sheets.

#include "ContentData.h"
#include "Figure.h"

#include <cairo.h>

#include <string>

namespace qv::assetgen {

// Frame of a pick-up, way-point or buff aura sheet, chosen by its data name.
void drawObjectFrame(cairo_t* cr, const std::string& name, double w, double h, int frame, int frames);
void drawBuffIcon(cairo_t* cr, const std::string& name, double size);
void drawSkillIcon(cairo_t* cr, const std::string& enName, double size);
void drawItemIcon(cairo_t* cr, const ItemRecord& item, double size);
void drawPortrait(cairo_t* cr, const FigureStyle& style, int unitType, double size);

}  // namespace qv::assetgen
