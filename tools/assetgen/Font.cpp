/*
 * Loads one font face through FreeType, hands it to cairo and uses it to measure, fit and draw
 * text. setFontPath has to run first: it triggers the single load attempt, and without a loaded
 * face measuring yields zero and drawing does nothing. The measuring and drawing functions don't
 * take textLock themselves, so callers hold it around them, while setFontPath takes it on its own.
 */
#include "Font.h"

#include "Draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

namespace qv::assetgen {
namespace {

std::string g_fontPath;
cairo_font_face_t* g_face = nullptr;
bool g_tried = false;

// g_tried is set before the work starts, so a failed load is neither repeated nor reported again,
// and a path set after the first attempt has no effect.
cairo_font_face_t* face() {
    if (g_tried) return g_face;
    g_tried = true;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    FT_Face ft = nullptr;
    if (FT_New_Face(library, g_fontPath.c_str(), 0, &ft) != 0) {
        std::fprintf(stderr, "assetgen: cannot load font %s\n", g_fontPath.c_str());
        return nullptr;
    }
    // The face lives for the whole run, like the library, so neither is released.
    g_face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    return g_face;
}

void selectFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, face());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

void setFontPath(const std::string& path) {
    g_fontPath = path;
    std::lock_guard lock(textLock());
    face();
}

bool fontAvailable() { return g_face != nullptr; }

std::mutex& textLock() {
    static std::mutex m;
    return m;
}

void measureText(cairo_t* cr, const std::string& utf8, double size, double& width, double& height) {
    width = height = 0;
    if (!fontAvailable()) return;
    cairo_save(cr);
    selectFont(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    width = ext.width;
    height = ext.height;
    cairo_restore(cr);
}

// Steps down by 1 until the ink fits, but the size it ends on at 6 or just below is not measured:
// from 8 it tries 8 and 7, then returns 6 even if that is still too wide.
double fitTextSize(cairo_t* cr, const std::string& utf8, double w, double h, double maxSize) {
    double size = maxSize;
    while (size > 6) {
        double tw, th;
        measureText(cr, utf8, size, tw, th);
        if (tw <= w && th <= h) break;
        size -= 1;
    }
    return size;
}

void drawTextCentred(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style) {
    if (!fontAvailable()) return;
    cairo_save(cr);
    selectFont(cr, style.size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    // The bearings shift the pen from the ink's corner to the text origin. With cx 50, ink width
    // 20 and x_bearing 2, the pen starts at 38 and the ink covers 40 to 60.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.shadow > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + style.shadow * 0.6, y + style.shadow);
        cairo_text_path(cr, utf8.c_str());
        setColour(cr, {0, 0, 0}, 0.55);
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8.c_str());
    // A stroke straddles the glyph edge, so the doubled width leaves outlineWidth outside; the
    // gradient fill then covers the inner half.
    if (style.outlineWidth > 0) strokeKeep(cr, style.outline, style.outlineWidth * 2);
    fillVertical(cr, cy - ext.height / 2, cy + ext.height / 2, style.top, style.bottom);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace qv::assetgen
