// Vector drawings rasterised to pictures, render-phase requests, and pixel masks.
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/DrawWalk.h"
#include "platform/display/PixelMask.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/ManualClock.h"

using namespace qv;

namespace {

std::uint32_t pixelAt(const DrawableContent& c, double localX, double localY) {
    return c.bitmap->getPixel(int(localX - c.rect.x), int(localY - c.rect.y));
}

}  // namespace

TEST(Drawing, FillsOutlinesAndAntialiasedEdges) {
    Graphics g;
    g.beginFill(0x00FF00, 1);
    g.drawRect(10, 10, 20, 10);
    g.endFill();
    const DrawableContent* c = g.content();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->rect, (Rect{10, 10, 20, 10}));
    EXPECT_EQ(pixelAt(*c, 15, 15), 0xFF00FF00u);

    g.clear();
    g.beginFill(0xFF0000, 0.5);
    g.drawCircle(20, 20, 10);
    g.endFill();
    c = g.content();
    EXPECT_EQ(pixelAt(*c, 20, 20), 0x80FF0000u);               // half alpha in the middle
    EXPECT_EQ(PixelBuffer::alphaOf(pixelAt(*c, 10.2, 10.2)), 0);  // corner of the box, outside
    std::uint8_t edge = PixelBuffer::alphaOf(pixelAt(*c, 29.5, 20));  // the rim pixel: partly covered
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 128);

    g.clear();
    g.lineStyle(2, 0x0000FF);
    g.moveTo(0, 5);
    g.lineTo(20, 5);
    c = g.content();
    EXPECT_EQ(pixelAt(*c, 10, 4.5), 0xFF0000FFu);
    EXPECT_EQ(PixelBuffer::alphaOf(pixelAt(*c, 10, 7)), 0);
}

TEST(Drawing, PictureIsKeptUntilTheDrawingChanges) {
    Graphics g;
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(0, 0, 40, 20, 10);
    g.endFill();
    const DrawableContent* c = g.content();
    auto data = c->bitmap;
    std::uint64_t version = data->version();
    g.content();
    EXPECT_EQ(data->version(), version);  // no new rasterisation
    g.lineTo(5, 5);
    g.content();
    EXPECT_GT(data->version(), version);  // same picture object, new pixels
    EXPECT_EQ(g.content()->bitmap, data);
    EXPECT_EQ(PixelBuffer::alphaOf(pixelAt(*g.content(), 0.5, 0.5)), 0);  // rounded corner
}

TEST(Drawing, SectorOfCurvesHitsInsideOnly) {
    Graphics g;
    g.beginFill(0, 1);
    g.lineStyle(0, 0);
    g.moveTo(50, 50);
    g.lineTo(50, 0);  // straight up, then a quarter clockwise to the right
    g.curveTo(50 + 50 * std::tan(3.14159265 / 8), 0, 50 + 50 * std::cos(3.14159265 / 4), 50 - 50 * std::sin(3.14159265 / 4));
    g.curveTo(100, 50 - 50 * std::tan(3.14159265 / 8), 100, 50);
    g.lineTo(50, 50);
    g.endFill();
    EXPECT_TRUE(g.hitTest({70, 30}));
    EXPECT_FALSE(g.hitTest({30, 30}));
    EXPECT_FALSE(g.hitTest({70, 70}));
    EXPECT_TRUE(g.hitTest({50, 25}));  // on the hairline
}

TEST(RenderPhase, RequestGivesOneRenderEventBeforeTheNextDraw) {
    ManualClock clock;
    EventLoop loop(clock);
    auto stage = Stage::create(&loop);
    auto list = stage->addChild(Container::create());
    std::vector<std::string> order;
    loop.setDrawHandler([&] { order.push_back("draw"); });
    list->addEventListener(EventType::RENDER, [&](Event&) { order.push_back("render"); });

    EXPECT_TRUE(list->requestRender());
    EXPECT_TRUE(list->requestRender());
    loop.runUntil(20);
    EXPECT_EQ(order, (std::vector<std::string>{"render", "draw"}));

    list->removeFromParent();
    EXPECT_FALSE(list->requestRender());  // off the stage: refused
    stage->addChild(list);
    list->requestRender();
    list->removeFromParent();  // left before the redraw: no event
    order.clear();
    loop.runUntil(40);
    EXPECT_EQ(order, (std::vector<std::string>{"draw"}));
}

TEST(PixelMasks, OverlapFollowsOpaquePixelsThroughTransforms) {
    auto stage = Stage::create();
    // Two 10×10 pictures, each opaque only in its left half.
    PixelBuffer half(10, 10, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x) half.set(x, y, 0xFFFFFFFF);
    auto data = BitmapData::create(half);
    auto a = stage->addChild(Bitmap::create(data));
    auto b = stage->addChild(Bitmap::create(data));
    b->setPosition(5, 0);  // b's opaque half lies over a's transparent half
    EXPECT_FALSE(PixelMask::overlap(PixelMask::ofSubtree(*a), PixelMask::ofSubtree(*b)));

    b->setScaleX(-1);  // mirrored: b now covers x −5..5, opaque from 0 to 5
    EXPECT_TRUE(PixelMask::overlap(PixelMask::ofSubtree(*a), PixelMask::ofSubtree(*b)));

    b->setScaleX(1);
    b->setPosition(3, 0);
    PixelMask ma = PixelMask::ofSubtree(*a), mb = PixelMask::ofSubtree(*b);
    EXPECT_TRUE(PixelMask::overlap(ma, mb));
    EXPECT_EQ(ma.countAbove(), 50u);
    EXPECT_EQ(mb.alphaAt(3, 0), 255);
    EXPECT_EQ(mb.alphaAt(8, 0), 0);

    b->setAlpha(0);  // nothing shows, nothing overlaps
    EXPECT_FALSE(PixelMask::overlap(ma, PixelMask::ofSubtree(*b, Rect{0, 0, 20, 20})));
}

TEST(PixelMasks, SubtreeOfShapesAndRotatedChildrenWithinAnArea) {
    auto actor = Container::create();
    actor->setPosition(100, 100);
    auto body = actor->addChild(Shape::create());
    body->graphics().beginFill(0xFFFFFF);
    body->graphics().drawRect(0, 0, 20, 4);
    body->graphics().endFill();
    body->setRotation(90);  // covers x −4..0, y 0..20 in the actor
    PixelMask m = PixelMask::ofSubtree(*actor, Rect{90, 90, 20, 40});
    EXPECT_EQ(m.alphaAt(98, 110), 255);
    EXPECT_EQ(m.alphaAt(102, 110), 0);
    EXPECT_EQ(m.alphaAt(98, 125), 0);
    EXPECT_EQ(m.countAbove(), 80u);

    auto hidden = actor->addChild(Shape::create());
    hidden->graphics().beginFill(0xFFFFFF);
    hidden->graphics().drawRect(0, 0, 10, 10);
    hidden->setVisible(false);
    EXPECT_EQ(PixelMask::ofSubtree(*actor, Rect{90, 90, 40, 40}).countAbove(), 80u);
}

TEST(PixelMasks, AFloatingChildIsDrawnButNoPartOfItsParentsShape) {
    auto stage = Stage::create();
    auto actor = stage->addChild(Container::create());
    actor->setPosition(100, 100);
    actor->addChild(Bitmap::create(BitmapData::create(10, 10, 0xFFFFFFFF)));
    // A pop-up over the figure, wider than it, with a picture of its own inside.
    auto popUp = actor->addChild(Container::create());
    popUp->addChild(Bitmap::create(BitmapData::create(30, 5, 0xFFFFFFFF)));
    popUp->setPosition(0, 5);
    popUp->setFloating(true);

    EXPECT_EQ(actor->localBounds(), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(actor->boundsIn(nullptr), (Rect{100, 100, 10, 10}));
    EXPECT_EQ(actor->width(), 10);
    EXPECT_EQ(PixelMask::ofSubtree(*actor, Rect{90, 90, 50, 50}).countAbove(), 100u);
    // Measured by itself it is all there.
    EXPECT_EQ(popUp->boundsIn(nullptr), (Rect{100, 105, 30, 5}));
    EXPECT_EQ(PixelMask::ofSubtree(*popUp).countAbove(), 150u);

    // The renderers' walk still draws it.
    struct Counter : DrawVisitor {
        int pictures = 0;
        void draw(const DrawItem&) override { ++pictures; }
    } counter;
    walkDisplayTree(*stage, Matrix{}, counter);
    EXPECT_EQ(counter.pictures, 2);

    popUp->setFloating(false);  // an ordinary child widens the shape again
    EXPECT_EQ(actor->width(), 30);
    EXPECT_EQ(PixelMask::ofSubtree(*actor, Rect{90, 90, 50, 50}).countAbove(), 200u);
}
