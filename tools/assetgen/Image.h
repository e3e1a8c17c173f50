#pragma once
// An ARGB32 Cairo surface with its drawing context: the canvas every picture is drawn on.

#include <cairo.h>

#include <string>

namespace qv::assetgen {

class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;

    // Loads a PNG written earlier (contact sheets); an empty 1x1 image on failure.
    static Image fromPng(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Pixels whose alpha is below the threshold become fully transparent: the game's
    // hit tests count any non-zero alpha, so faint haze must not survive.
    void clearFaintAlpha(int threshold = 16);

    // Alpha of one pixel (0..255); 0 outside the picture.
    int alphaAt(int x, int y) const;

    // Writes a PNG with unfiltered rows (Cairo's encoding, re-encoded: no time chunk, so the
    // bytes depend on the pixels only). Creates missing parent folders. Returns false on failure.
    bool writePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace qv::assetgen
