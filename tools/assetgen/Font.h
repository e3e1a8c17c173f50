#pragma once
// The one font of every text picture, loaded from its file through FreeType so the
// face is pinned and the lettering is the same on every machine.

#include "Colour.h"

#include <cairo.h>

#include <mutex>
#include <string>

namespace qv::assetgen {

// Set once at start-up, before any drawing thread runs.
void setFontPath(const std::string& path);
// True when the font loaded; text is skipped (and reported) otherwise.
bool fontAvailable();

// Hold while drawing text: FreeType faces are not safe to use from two threads at once.
std::mutex& textLock();

struct TextStyle {
    double size = 24;
    Rgb top{1, 1, 1};
    Rgb bottom{1, 1, 1};
    Rgb outline{0, 0, 0};
    double outlineWidth = 2;
    double shadow = 0;  // drop-shadow offset in px, 0 for none
};

// Width and height of the ink of a UTF-8 text at a size.
void measureText(cairo_t* cr, const std::string& utf8, double size, double& width, double& height);
// Draws the text with its ink box centred at (cx, cy): shadow, outline, gradient fill.
void drawTextCentred(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style);
// Largest size (up to maxSize) at which the text's ink fits w x h.
double fitTextSize(cairo_t* cr, const std::string& utf8, double w, double h, double maxSize);

}  // namespace qv::assetgen
