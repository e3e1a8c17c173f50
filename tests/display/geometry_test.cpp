// Bounds and sizes under transforms, clipping and colour-transform combination.
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"

using namespace qv;

namespace {

// Each field allows 1e-9 of error because rotation goes through sine and cosine. The checks do not
// abort, so one wrong rectangle reports all its bad fields.
void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

}  // namespace

TEST(Bounds, FollowScaleMirrorRotationAndNesting) {
    auto root = Container::create();
    auto holder = root->addChild(Container::create());
    holder->setPosition(100, 50);
    holder->setScale(2);
    auto bmp = holder->addChild(Bitmap::create(BitmapData::create(10, 20)));
    bmp->setPosition(5, 0);

    // With a null space every ancestor's transform applies: x is 5 × 2 + 100 = 110, and 10 × 20
    // doubles to 20 × 40.
    expectRect(bmp->boundsIn(nullptr), 110, 50, 20, 40);
    EXPECT_DOUBLE_EQ(holder->width(), 20);  // the bitmap spans 5..15 locally, twice that in the parent
    // Local bounds leave out the holder's own position and scale.
    expectRect(holder->localBounds(), 5, 0, 10, 20);

    bmp->setScaleX(-1);  // mirrored about its origin: now spans x −5..5
    expectRect(bmp->boundsIn(holder.get()), -5, 0, 10, 20);
    EXPECT_DOUBLE_EQ(bmp->width(), 10);

    // The mirror is undone first. The turn then takes 10 × 20 to x −20..0, y 0..10, and the
    // position of 5 shifts that to −15..5.
    bmp->setScaleX(1);
    bmp->setRotation(90);  // (x, y) → (−y, x)
    expectRect(bmp->boundsIn(holder.get()), -15, 0, 20, 10);
    EXPECT_NEAR(bmp->width(), 20, 1e-9);
    EXPECT_NEAR(bmp->height(), 10, 1e-9);
}

TEST(Bounds, SetWidthKeepsMirroringAndIgnoresEmptyObjects) {
    auto bmp = Bitmap::create(BitmapData::create(40, 10));
    bmp->setScaleX(-1);
    // The new size sets only the magnitude, 80 / 40 = 2; the sign comes from the old scale.
    bmp->setWidth(80);
    EXPECT_DOUBLE_EQ(bmp->scaleX(), -2);
    bmp->setHeight(5);
    EXPECT_DOUBLE_EQ(bmp->scaleY(), 0.5);

    auto empty = Container::create();
    // A width of 0 gives no ratio to scale by, so the call leaves the scale at 1.
    empty->setWidth(100);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
    EXPECT_DOUBLE_EQ(empty->width(), 0);
}

TEST(Bounds, HiddenChildrenAndClipsLimitTheExtent) {
    auto c = Container::create();
    c->addChild(Bitmap::create(BitmapData::create(10, 10)));
    auto far = c->addChild(Bitmap::create(BitmapData::create(10, 10)));
    far->setPosition(90, 90);
    expectRect(c->localBounds(), 0, 0, 100, 100);
    far->setVisible(false);
    expectRect(c->localBounds(), 0, 0, 10, 10);
    far->setVisible(true);

    // The clip covers 5..55, which meets the first bitmap at 5..10 and misses the far one at 90.
    c->setClipRect(Rect{5, 5, 50, 50});
    expectRect(c->localBounds(), 5, 5, 5, 5);  // only the first bitmap's corner shows

    c->setScrollRect(Rect{80, 80, 30, 30});  // shows the far bitmap at 10..20
    expectRect(c->localBounds(), 10, 10, 10, 10);
    // The scroll offset is part of the point conversion both ways: 90 − 80 = 10, and back 15 − 10
    // = 5.
    Point p = far->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(p.x, 10);
    EXPECT_DOUBLE_EQ(far->globalToLocal({15, 15}).x, 5);
}

TEST(Bounds, ShapeBoundsIncludeTheOutline) {
    auto s = Shape::create();
    s->graphics().lineStyle(4, 0xFF0000);
    s->graphics().drawRect(0, 0, 10, 10);
    expectRect(s->localBounds(), -2, -2, 14, 14);
    s->graphics().clear();
    EXPECT_TRUE(s->localBounds().empty());
}

TEST(ColorTransformRules, TintAndCombinationDownTheTree) {
    // The multipliers drop to 1 − 0.6 and each offset is the tint's channel times 0.6.
    ColorTransform tint = ColorTransform::tint(0xFF0000, 0.6);
    EXPECT_DOUBLE_EQ(tint.redMultiplier, 0.4);
    EXPECT_DOUBLE_EQ(tint.redOffset, 0.6 * 255);
    EXPECT_DOUBLE_EQ(tint.greenOffset, 0);
    // 100 × 0.4 + 153 = 193 in red; 100 × 0.4 in green and blue; alpha kept.
    EXPECT_EQ(tint.apply(0x80646464), 0x80C12828u);
    EXPECT_TRUE(ColorTransform::tint(0x123456, 0).isIdentity());

    ColorTransform child;
    child.redMultiplier = 0.5;
    child.redOffset = 20;
    ColorTransform parent;
    parent.redMultiplier = 0.5;
    parent.redOffset = 10;
    parent.alphaMultiplier = 0.5;
    // For v = 100 the child gives 70 and the parent 45. Combined, the multiplier is 0.25 and the
    // offset 20 × 0.5 + 10 = 20, again 45.
    ColorTransform both = child.combinedWith(parent);
    // The child's transform first, then the parent's: ((v × .5 + 20) × .5 + 10).
    for (int v : {0, 100, 255}) {
        std::uint32_t in = 0xFF000000u | (std::uint32_t(v) << 16);
        EXPECT_EQ(both.apply(in), parent.apply(child.apply(in))) << v;
    }
    EXPECT_DOUBLE_EQ(both.alphaMultiplier, 0.5);
}
