#pragma once
// One copy of an afterimage trail: a picture of its own made from a frame's pixels, tinted
// flat, that fades and goes away with its picture.

#include "platform/display/Bitmap.h"
#include "platform/display/ColorTransform.h"

#include <memory>

class ShadowBlur : public qv::Bitmap {
public:
    static constexpr double FADE_TO = 0.1;
    static constexpr int FADE_MS = 500;

    static std::shared_ptr<ShadowBlur> create() { return std::make_shared<ShadowBlur>(); }

    // A copy of what the bitmap shows now, never mirrored or scaled; nothing without one.
    void setbitmapData(const std::shared_ptr<qv::Bitmap>& bitmap);
    // Applies the transform to every pixel of the copy.
    void setColor(const qv::ColorTransform& color);
    // Fades to 0.1 in 500 ms, then leaves its parent and releases its picture.
    void clearObject();
};
