#pragma once
// A CPU picture: the common currency between decoders, the text renderer,
// the vector rasteriser, the frame cache and the renderer.

#include <cstdint>
#include <vector>

namespace qv {

// One uint32 per pixel as 0xAARRGGBB with straight (not premultiplied) alpha,
// rows top to bottom, no padding.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelBuffer() = default;
    PixelBuffer(int w, int h, std::uint32_t fill = 0)
        : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    bool empty() const { return width == 0 || height == 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, std::uint32_t argb) { pixels[static_cast<std::size_t>(y) * width + x] = argb; }

    static constexpr std::uint8_t alphaOf(std::uint32_t argb) { return static_cast<std::uint8_t>(argb >> 24); }
    static constexpr std::uint32_t argb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
    }
};

}  // namespace qv
