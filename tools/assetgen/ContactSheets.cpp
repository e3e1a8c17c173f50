// Review pages: every PNG of one kind tiled on a neutral checker, labelled by file name.

#include "Draw.h"
#include "Generators.h"
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace qv::assetgen {
namespace {

// Fills the area with whole 8-pixel squares and relies on the clip to trim the overhang: a width
// of 20 draws three columns, 24 pixels. The save and restore pair keeps that clip from affecting
// later drawing.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    const int s = 8;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int yy = 0; yy * s < h; ++yy)
        for (int xx = 0; xx * s < w; ++xx) {
            const double v = ((xx + yy) % 2) ? 0.42 : 0.36;
            cairo_set_source_rgb(cr, v, v, v + 0.02);
            cairo_rectangle(cr, x + xx * s, y + yy * s, s, s);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// The files, images and places lists share one index, so each needs an entry for every file.
bool writeSheet(const std::vector<std::string>& files, const std::string& out) {
    // Shelf packing in list order, scaled down so the page stays a reasonable size.
    std::vector<Image> images;
    for (const auto& f : files) images.push_back(Image::fromPng(f));
    double maxW = 0;
    for (const auto& im : images) maxW = std::max<double>(maxW, im.width());
    const double pageW = std::clamp(maxW + 16, 1200.0, 2400.0);
    const double scaleCap = 1.0;
    struct Place { double x, y, s; };
    std::vector<Place> places;
    double x = 8, y = 8, rowH = 0;
    for (const auto& im : images) {
        // Pictures are shrunk to fit but never enlarged: on a 2400-pixel page, one 3000 wide is
        // scaled by 2384 / 3000, about 0.79.
        const double s = std::min(scaleCap, (pageW - 16) / im.width());
        // The extra 14 pixels hold the caption, whose baseline sits 10 below the picture.
        const double w = im.width() * s, h = im.height() * s + 14;
        if (x + w > pageW - 8) {
            x = 8;
            y += rowH + 8;
            rowH = 0;
        }
        places.push_back({x, y, s});
        x += w + 8;
        rowH = std::max(rowH, h);
    }
    const double pageH = y + rowH + 8;
    // The cap stays under cairo's 32767-pixel limit for image surfaces; rows past 30000 are cut
    // off.
    Image page(static_cast<int>(pageW), static_cast<int>(std::min(pageH, 30000.0)));
    cairo_t* cr = page.cr();
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
    cairo_paint(cr);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto& im = images[i];
        const Place& p = places[i];
        checker(cr, p.x, p.y, im.width() * p.s, im.height() * p.s);
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, p.s, p.s);
        cairo_set_source_surface(cr, im.surface(), 0, 0);
        cairo_paint(cr);
        // Undoes the scale before the caption is drawn, so text stays the same size beside
        // shrunken pictures.
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 10);
        cairo_move_to(cr, p.x, p.y + im.height() * p.s + 10);
        cairo_show_text(cr, std::filesystem::path(files[i]).stem().c_str());
    }
    return page.writePng(out);
}

}  // namespace

bool writeContactSheets(const JobList& jobs, const std::string& dir) {
    std::map<std::string, std::vector<std::string>> byKind;
    for (const auto& job : jobs.jobs())
        if (job.path.size() > 4 && job.path.compare(job.path.size() - 4, 4, ".png") == 0)
            byKind[job.kind].push_back(job.path);
    bool ok = true;
    // writeSheet stands left of && so that it still runs after an earlier page has failed; one
    // failure makes the result false but doesn't stop the other kinds.
    for (const auto& [kind, files] : byKind) ok = writeSheet(files, dir + "/" + kind + ".png") && ok;
    return ok;
}

}  // namespace qv::assetgen
