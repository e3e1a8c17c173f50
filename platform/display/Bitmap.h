#pragma once
// A leaf showing one BitmapData at its origin, in its pixel size. Many bitmaps may
// show the same data; a bitmap never disposes it.

#include <memory>

#include "platform/display/DisplayObject.h"

namespace qv {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);
    static std::shared_ptr<Bitmap> create(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false) {
        return std::make_shared<Bitmap>(std::move(data), smoothing);
    }

    const std::shared_ptr<BitmapData>& bitmapData() const { return content_.bitmap; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    // Filtered sampling when drawn scaled or rotated; off draws crisp pixels.
    bool smoothing() const { return content_.smoothing; }
    void setSmoothing(bool on) { content_.smoothing = on; }

    const DrawableContent* drawableContent() override;
    Rect contentBounds() const override;

private:
    DrawableContent content_;
};

}  // namespace qv
