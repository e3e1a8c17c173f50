#pragma once
// The alpha of what a subtree shows (bitmaps, drawings and text, through their
// transforms, alpha and colour transforms), rasterised into stage coordinates within a
// rectangle; and whether two such masks overlap. The battle's pixel-exact hit test
// stands on it. The subtree's own flags count (a hidden child adds nothing, nor does a
// floating one: a pop-up is no part of the figure it flies over), the ancestors' do not:
// an object is masked where it stands, whether shown or not.

#include <cstdint>
#include <vector>

#include "platform/display/Geometry.h"

namespace qv {

class DisplayObject;

class PixelMask {
public:
    PixelMask() = default;

    // Samples each pixel centre of the area (rounded outward to whole pixels) with
    // nearest sampling. An empty area gives an empty mask.
    static PixelMask ofSubtree(DisplayObject& object, Rect stageArea);
    // The same over the object's own bounds on the stage.
    static PixelMask ofSubtree(DisplayObject& object);

    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // 0 outside the mask.
    std::uint8_t alphaAt(int stageX, int stageY) const;
    // Pixels whose alpha exceeds the threshold.
    std::size_t countAbove(std::uint8_t threshold = 0) const;

    // True when some stage pixel has alpha above the threshold in both masks.
    static bool overlap(const PixelMask& a, const PixelMask& b, std::uint8_t threshold = 0);

private:
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    std::vector<std::uint8_t> alpha_;
    friend class MaskPainter;
};

}  // namespace qv
