#include "platform/display/Bitmap.h"

namespace qv {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) {
    content_.smoothing = smoothing;
    setBitmapData(std::move(data));
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) { content_.bitmap = std::move(data); }

const DrawableContent* Bitmap::drawableContent() {
    if (!content_.bitmap) return nullptr;
    // The size is read at each draw: the data may have been resized or disposed since.
    content_.rect = {0, 0, double(content_.bitmap->width()), double(content_.bitmap->height())};
    return &content_;
}

Rect Bitmap::contentBounds() const {
    if (!content_.bitmap || content_.bitmap->empty()) return {};
    return {0, 0, double(content_.bitmap->width()), double(content_.bitmap->height())};
}

}  // namespace qv
