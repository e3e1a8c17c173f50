#pragma once
// Pixel data shared by any number of Bitmaps (hold it through shared_ptr). The CPU
// pixels stay the truth; a renderer keeps its texture of them in the opaque handle slot,
// makes it on first draw and makes it again after markDirty() or when the GPU lost it.

#include <cstdint>
#include <memory>

#include "platform/core/PixelBuffer.h"

namespace qv {

// A renderer's resources made from one BitmapData (texture, white silhouette...).
// Only the renderer that made it knows what it holds; destroying it frees them.
class TextureHandle {
public:
    virtual ~TextureHandle() = default;
};

class BitmapData {
public:
    BitmapData() = default;
    explicit BitmapData(PixelBuffer pixels) : pixels_(std::move(pixels)) {}
    BitmapData(int width, int height, std::uint32_t fill = 0) : pixels_(width, height, fill) {}

    static std::shared_ptr<BitmapData> create(int width, int height, std::uint32_t fill = 0) {
        return std::make_shared<BitmapData>(width, height, fill);
    }
    static std::shared_ptr<BitmapData> create(PixelBuffer pixels) {
        return std::make_shared<BitmapData>(std::move(pixels));
    }

    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    bool empty() const { return pixels_.empty(); }

    const PixelBuffer& pixels() const { return pixels_; }
    // Write access; call markDirty() after changing the pixels so the texture is made again.
    PixelBuffer& mutablePixels() { return pixels_; }
    void setPixels(PixelBuffer pixels) {
        pixels_ = std::move(pixels);
        markDirty();
    }
    std::uint32_t getPixel(int x, int y) const { return pixels_.contains(x, y) ? pixels_.at(x, y) : 0; }

    // Counts changes of the pixels; a renderer compares it with the version it uploaded.
    std::uint64_t version() const { return version_; }
    void markDirty() { ++version_; }

    // Releases the pixels and the texture; the object stays valid and draws nothing.
    void dispose() {
        pixels_ = PixelBuffer();
        texture.reset();
        disposed_ = true;
        markDirty();
    }
    bool disposed() const { return disposed_; }

    // Set by the frame cache on the pictures it owns: only the cache may dispose them.
    bool cacheOwned = false;

    // The renderer's slot; see TextureHandle. Left alone by everyone else.
    std::unique_ptr<TextureHandle> texture;

private:
    PixelBuffer pixels_;
    std::uint64_t version_ = 0;
    bool disposed_ = false;
};

}  // namespace qv
