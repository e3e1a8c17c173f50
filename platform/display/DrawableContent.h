#pragma once
// What a leaf of the display tree shows: one picture placed in the leaf's own
// coordinates. Bitmaps, shapes and text fields all hand it over the same way, so the
// renderers and the pixel masks treat every leaf alike.

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"

namespace qv {

struct DrawableContent {
    std::shared_ptr<BitmapData> bitmap;  // nothing is drawn while null or empty
    // Where the whole picture lies in local coordinates. Usually its pixel size at an
    // offset; a text rendered at twice the resolution gives half its pixel size here.
    Rect rect;
    bool smoothing = false;  // filtered (linear) rather than nearest sampling when scaled
};

}  // namespace qv
