#include "engine/utils/HitTestUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

#include <gtest/gtest.h>

namespace {

// A 20 × 20 figure whose left half is transparent and right half opaque.
std::shared_ptr<qv::Container> halfFigure(double x, double y) {
    qv::PixelBuffer pixels(20, 20, 0);
    for (int py = 0; py < 20; ++py)
        for (int px = 10; px < 20; ++px) pixels.set(px, py, 0xFFFFFFFF);
    auto figure = qv::Container::create();
    figure->addChild(qv::Bitmap::create(qv::BitmapData::create(std::move(pixels))));
    figure->setPosition(x, y);
    return figure;
}

TEST(FigureOverlapTest, OpaquePixelsMustMeetNotJustTheBoxes) {
    auto world = qv::Container::create();
    auto a = world->addChild(halfFigure(0, 0));      // opaque over x 10..20
    auto b = world->addChild(halfFigure(5, 5));      // opaque over x 15..25: they meet
    auto c = world->addChild(halfFigure(12, 0));     // opaque from x 22: boxes meet, pixels not
    auto far = world->addChild(halfFigure(40, 0));
    EXPECT_TRUE(HitTestUtil::hitTestObject(*a, *b));
    EXPECT_FALSE(HitTestUtil::hitTestObject(*a, *c));
    EXPECT_FALSE(HitTestUtil::hitTestObject(*a, *far));

    // Mirrored, c's opaque half lies at x 2..12 and meets a's.
    c->setScaleX(-1);
    c->setX(22);
    EXPECT_TRUE(HitTestUtil::hitTestObject(*a, *c));
}

TEST(FigureOverlapTest, AHiddenFigureStillTouchesButItsHiddenPartsDoNot) {
    auto world = qv::Container::create();
    auto a = world->addChild(halfFigure(0, 0));
    auto b = world->addChild(halfFigure(5, 0));
    b->setVisible(false);  // culled for being far from the view
    EXPECT_TRUE(HitTestUtil::hitTestObject(*a, *b));
    b->setVisible(true);
    b->childAt(0)->setVisible(false);  // its picture hidden inside it
    EXPECT_FALSE(HitTestUtil::hitTestObject(*a, *b));
    // A scroll window on an ancestor moves both alike and clips neither.
    world->setScrollRect(qv::Rect{300, 0, 10, 10});
    b->childAt(0)->setVisible(true);
    EXPECT_TRUE(HitTestUtil::hitTestObject(*a, *b));
}

}  // namespace
