// The null renderer walks the tree like the real one and counts what it would draw.
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/NullRenderer.h"

using namespace qv;

TEST(NullRendererTest, CountsWhatWouldShow) {
    auto stage = Stage::create();
    auto data = BitmapData::create(4, 4, 0xFFFFFFFF);
    stage->addChild(Bitmap::create(data));
    stage->addChild(Bitmap::create(data))->setVisible(false);
    stage->addChild(Bitmap::create(data))->setAlpha(0);
    stage->addChild(Bitmap::create());  // no picture
    auto clipped = stage->addChild(Container::create());
    clipped->setClipRect(Rect{0, 0, 0, 0});
    clipped->addChild(Bitmap::create(data));
    auto shape = stage->addChild(Shape::create());
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawCircle(10, 10, 5);
    stage->addChild(Bitmap::create(data))->setX(Stage::DESIGN_WIDTH + 10);  // wholly off the stage
    stage->addChild(Bitmap::create(data))->setX(Stage::DESIGN_WIDTH - 2);   // half on it
    auto window = stage->addChild(Container::create());
    window->setClipRect(Rect{0, 0, 20, 20});
    window->addChild(Bitmap::create(data))->setX(50);  // on the stage, outside the clip
    auto offShape = stage->addChild(Shape::create());
    offShape->setY(-50);
    offShape->graphics().beginFill(0xFF0000);
    offShape->graphics().drawCircle(10, 10, 5);

    NullRenderer r;
    r.draw(*stage);
    EXPECT_EQ(r.lastFrameDraws(), 3u);  // the first bitmap, the shape and the bitmap half on the stage
    EXPECT_EQ(data->texture, nullptr);
    r.draw(*stage);
    EXPECT_EQ(r.frames(), 2u);
    EXPECT_EQ(r.totalDraws(), 6u);
}
