/*
 * Wraps one Graphics and forwards the display tree's questions about content, hit testing and
 * bounds to it, so drawing through graphics() changes what is shown; the reference it returns
 * lasts as long as the shape.
 */
#pragma once
// A leaf that shows a vector drawing.

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace qv {

class Shape : public DisplayObject {
public:
    Shape() = default;
    static std::shared_ptr<Shape> create() { return std::make_shared<Shape>(); }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    const DrawableContent* drawableContent() override { return graphics_.content(); }
    bool hitTestLocal(Point local) const override { return graphics_.hitTest(local); }
    Rect contentBounds() const override { return graphics_.bounds(); }

private:
    Graphics graphics_;
};

}  // namespace qv
