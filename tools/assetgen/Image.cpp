/*
 * Owns one Cairo surface and the context that draws on it, and frees or moves the two as a pair.
 * Callers draw through the context, may then clear faint haze, and finish by writing a PNG. Code
 * that touches pixel memory flushes the surface first, since Cairo may still hold drawing that has
 * not reached it.
 */
#include "Image.h"

#include "PngFile.h"

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace qv::assetgen {

Image::Image(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Image::~Image() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

// Takes over both pointers and leaves null behind, so the destructor of the moved-from object
// frees nothing.
Image::Image(Image&& other) noexcept
    : width_(other.width_), height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)), cr_(std::exchange(other.cr_, nullptr)) {}

Image& Image::operator=(Image&& other) noexcept {
    if (this != &other) {
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        width_ = other.width_;
        height_ = other.height_;
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
    }
    return *this;
}

Image Image::fromPng(const std::string& path) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        return Image(1, 1);
    }
    // Painting into a new ARGB32 surface gives the pixel layout the alpha methods rely on,
    // whatever format the PNG was loaded in.
    Image image(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
    cairo_set_source_surface(image.cr(), loaded, 0, 0);
    cairo_paint(image.cr());
    cairo_surface_destroy(loaded);
    return image;
}

void Image::clearFaintAlpha(int threshold) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            // Alpha sits in the top 8 bits: with threshold 16, alpha 15 is cleared and 16 stays.
            // The whole word becomes 0 because the colours are premultiplied by alpha.
            if (static_cast<int>(row[x] >> 24) < threshold) row[x] = 0;
        }
    }
    cairo_surface_mark_dirty(surface_);
}

int Image::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return static_cast<int>(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24);
}

bool Image::writePng(const std::string& path) const {
    std::error_code ignored;
    // A failure here is not reported by itself; the result comes from the encoding and the final
    // write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    cairo_surface_flush(surface_);
    std::vector<unsigned char> encoded;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<unsigned char>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface_, append, &encoded) != CAIRO_STATUS_SUCCESS) return false;
    return writeUnfilteredPng(encoded, path);
}

}  // namespace qv::assetgen
