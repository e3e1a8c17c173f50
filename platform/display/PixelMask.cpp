/*
 * A mask is built by walking a subtree and letting MaskPainter stamp the alpha of each drawn item
 * into a byte grid placed on the stage. The grid is positioned and sized before the walk, since
 * the painter writes straight into it. Queries take stage coordinates and subtract the grid's
 * origin, so masks of different areas can be compared directly.
 */
#include "platform/display/PixelMask.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Container.h"
#include "platform/display/DrawWalk.h"

namespace qv {

// Stays outside the unnamed namespace because PixelMask befriends qv::MaskPainter; a class of that
// name in there would have no access to the private fields.
class MaskPainter : public DrawVisitor {
public:
    explicit MaskPainter(PixelMask& mask) : mask_(mask) {}

    void draw(const DrawItem& item) override {
        const DrawableContent& c = *item.content;
        const PixelBuffer& px = c.bitmap->pixels();
        // A flattened item covers no pixel centres and has no inverse, and an empty content
        // rectangle would make the scale below divide by zero.
        if (!item.world.invertible() || c.rect.empty()) return;
        Matrix inv = item.world.inverted();

        Rect area{double(mask_.x_), double(mask_.y_), double(mask_.width_), double(mask_.height_)};
        Rect box = item.world.mapRect(c.rect).intersection(area);
        if (item.clip) box = box.intersection(*item.clip);
        if (box.empty()) return;
        int x0 = std::max(mask_.x_, int(std::floor(box.x))), y0 = std::max(mask_.y_, int(std::floor(box.y)));
        int x1 = std::min(mask_.x_ + mask_.width_, int(std::ceil(box.right())));
        int y1 = std::min(mask_.y_ + mask_.height_, int(std::ceil(box.bottom())));
        // Picture pixels per content unit: a picture 200 wide shown in a rectangle 100 wide gives
        // 2.
        double sx = px.width / c.rect.width, sy = px.height / c.rect.height;

        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Point centre{x + 0.5, y + 0.5};
                // The loop bounds were rounded outward, so centres just outside the clip can still
                // come up here. The picture's own edges are checked the same way below.
                if (item.clip && !item.clip->contains(centre)) continue;
                Point l = inv.apply(centre);
                int tx = int(std::floor((l.x - c.rect.x) * sx)), ty = int(std::floor((l.y - c.rect.y) * sy));
                if (!px.contains(tx, ty)) continue;
                double a = PixelBuffer::alphaOf(px.at(tx, ty)) * item.color.alphaMultiplier + item.color.alphaOffset;
                if (a <= 0) continue;
                a = std::min(a, 255.0) / 255.0;
                std::uint8_t& m = mask_.alpha_[std::size_t(y - mask_.y_) * mask_.width_ + (x - mask_.x_)];
                double under = m / 255.0;
                // Items build up as layers of paint: 0.5 over a stored 101 gives 127.5 + 50.5 =
                // 178. The result never exceeds 255.
                m = static_cast<std::uint8_t>(std::lround((a + under * (1 - a)) * 255));
            }
        }
    }

private:
    PixelMask& mask_;
};

namespace {

Matrix parentWorld(const DisplayObject& o) {
    Matrix m;
    // Goes from the nearest parent to the root, putting each outer matrix on the left so that it
    // applies last. The object's own matrix is left out, and an object without a parent gets
    // identity.
    for (auto p = o.parentPtr(); p; p = p->parentPtr()) m = p->childrenMatrix() * m;
    return m;
}

}  // namespace

PixelMask PixelMask::ofSubtree(DisplayObject& object, Rect area) {
    PixelMask mask;
    if (area.empty()) return mask;
    // An area from 2.3 to 7.3 becomes x 2 and width 6.
    mask.x_ = int(std::floor(area.x));
    mask.y_ = int(std::floor(area.y));
    mask.width_ = int(std::ceil(area.right())) - mask.x_;
    mask.height_ = int(std::ceil(area.bottom())) - mask.y_;
    mask.alpha_.assign(std::size_t(mask.width_) * mask.height_, 0);
    MaskPainter painter(mask);
    walkDisplayTree(object, parentWorld(object), painter, false, nullptr, true);
    return mask;
}

PixelMask PixelMask::ofSubtree(DisplayObject& object) { return ofSubtree(object, object.boundsIn(nullptr)); }

std::uint8_t PixelMask::alphaAt(int sx, int sy) const {
    int lx = sx - x_, ly = sy - y_;
    if (lx < 0 || ly < 0 || lx >= width_ || ly >= height_) return 0;
    return alpha_[std::size_t(ly) * width_ + lx];
}

std::size_t PixelMask::countAbove(std::uint8_t threshold) const {
    return std::size_t(std::count_if(alpha_.begin(), alpha_.end(), [&](std::uint8_t a) { return a > threshold; }));
}

bool PixelMask::overlap(const PixelMask& a, const PixelMask& b, std::uint8_t threshold) {
    // Only the shared rectangle is scanned. Masks that lie apart give an end at or before the
    // start, so the loops do not run and the answer is false.
    int x0 = std::max(a.x_, b.x_), y0 = std::max(a.y_, b.y_);
    int x1 = std::min(a.x_ + a.width_, b.x_ + b.width_), y1 = std::min(a.y_ + a.height_, b.y_ + b.height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (a.alphaAt(x, y) > threshold && b.alphaAt(x, y) > threshold) return true;
    return false;
}

}  // namespace qv
