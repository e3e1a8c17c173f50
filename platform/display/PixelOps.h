#pragma once
// Operations on CPU pictures that cutting sheets into frames needs: copying a
// rectangle, finding the box of the pixels that show, and drawing one picture into
// another with a translation and a colour transform (where the negative colour
// offsets that the GPU cannot draw are baked into the pixels).

#include "platform/core/PixelBuffer.h"
#include "platform/display/ColorTransform.h"

namespace qv::pixels {

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const IntRect&) const = default;
};

// The smallest rectangle holding every pixel whose alpha is not 0; empty when none.
IntRect opaqueBounds(const PixelBuffer& src);

// A width × height copy of src from (x, y); what lies outside src is transparent.
PixelBuffer copyRect(const PixelBuffer& src, IntRect area);

// Draws src over dst with its top left corner at (dx, dy), each source colour first
// passed through the transform (multiplied, offsets added, clamped to 0..255), then
// blended with straight alpha. What falls outside dst is dropped.
void drawInto(PixelBuffer& dst, const PixelBuffer& src, int dx, int dy, const ColorTransform& color = {});

}  // namespace qv::pixels
