/*
 * Gives bounds-checked per-pixel access to a Cairo image surface. Construction flushes pending
 * drawing and takes the raw pointer; destruction tells Cairo the pixels changed, so finish writing
 * and let the writer go before drawing on the image again.
 */
#pragma once
// Direct pixel writes into an Image, for textures computed per pixel.

#include "Colour.h"
#include "Image.h"

#include <algorithm>
#include <cstdint>

namespace qv::assetgen {

class PixelWriter {
public:
    explicit PixelWriter(Image& image) : image_(image) {
        cairo_surface_flush(image.surface());
        data_ = cairo_image_surface_get_data(image.surface());
        stride_ = cairo_image_surface_get_stride(image.surface());
    }
    ~PixelWriter() { cairo_surface_mark_dirty(image_.surface()); }

    // Straight (not premultiplied) colour and alpha in 0..1.
    void set(int x, int y, const Rgb& c, double alpha = 1.0) {
        if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
        const double a = std::clamp(alpha, 0.0, 1.0);
        const Rgb k = c.clamped();
        // Cairo expects colour premultiplied by alpha, and the + 0.5 rounds to nearest: pure red
        // at alpha 0.5 is stored as 0x80800000.
        const auto A = static_cast<std::uint32_t>(a * 255 + 0.5);
        const auto R = static_cast<std::uint32_t>(k.r * a * 255 + 0.5);
        const auto G = static_cast<std::uint32_t>(k.g * a * 255 + 0.5);
        const auto B = static_cast<std::uint32_t>(k.b * a * 255 + 0.5);
        // The stride is in bytes, so the row offset is applied before the cast to 32-bit pixels.
        reinterpret_cast<std::uint32_t*>(data_ + y * stride_)[x] = (A << 24) | (R << 16) | (G << 8) | B;
    }

private:
    Image& image_;
    unsigned char* data_;
    int stride_;
};

}  // namespace qv::assetgen
