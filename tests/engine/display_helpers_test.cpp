/*
 * Checks the helpers that order, clear and draw display objects, and the plane geometry beside
 * them. The sorting cases read the result twice, in the list passed in and in the child indexes of
 * the layer, since the helper changes both. The clearing cases share one small tree whose parts
 * stay held by the struct, so a part can still be examined after it has left the tree. Release
 * hooks are static state, which the fixture installs before a test body and clears after it.
 */
#include "RuntimeFixture.h"

#include "engine/loader/ImgLoader.h"
#include "engine/ui/UIButton.h"
#include "engine/utils/CommonUtil.h"
#include "engine/utils/SceneUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace {

class DisplayHelpersTest : public RuntimeFixture {};

std::shared_ptr<qv::Container> at(double y) {
    auto c = qv::Container::create();
    c->setY(y);
    return c;
}

TEST_F(DisplayHelpersTest, DepthSortIsTheExchangeSortWithItsInstability) {
    auto layer = qv::Container::create();
    auto a = at(5), b = at(5), c = at(3);
    for (auto& o : {a, b, c}) layer->addChild(o);
    std::vector<std::shared_ptr<qv::DisplayObject>> list{a, b, c};
    // The first place is compared with each later one and exchanged when that y is smaller. Here a
    // (5) meets b (5) and stays, then swaps with c (3), giving c, b, a; a stable sort would give
    // c, a, b.
    CommonUtil::displayListSort(&list);
    EXPECT_EQ(list, (std::vector<std::shared_ptr<qv::DisplayObject>>{c, b, a}));
    EXPECT_EQ(layer->childIndex(*c), 0);
    EXPECT_EQ(layer->childIndex(*b), 1);
    EXPECT_EQ(layer->childIndex(*a), 2);

    std::vector<std::shared_ptr<qv::DisplayObject>> empty;
    CommonUtil::displayListSort(&empty);
    CommonUtil::displayListSort(nullptr);
}

TEST_F(DisplayHelpersTest, DepthSortLeavesObjectsWithoutParentOrBeyondTheChildCount) {
    auto layer = qv::Container::create();
    // loose is never added to a container, so it has a place in the list but no child index to
    // update.
    auto inLayer = at(9), loose = at(1);
    layer->addChild(inLayer);
    std::vector<std::shared_ptr<qv::DisplayObject>> list{inLayer, loose};
    CommonUtil::displayListSort(&list);  // inLayer goes to index 1, but its parent has one child
    EXPECT_EQ(list[0], loose);
    EXPECT_EQ(layer->childIndex(*inLayer), 0);
}

TEST(PlaneGeometryTest, RangeCentreAndDistance) {
    EXPECT_TRUE(CommonUtil::checkInRange(0, 0, 1136, 640));
    // Both limits belong to the range, so the far corner counts as inside.
    EXPECT_TRUE(CommonUtil::checkInRange(1136, 640, 1136, 640));
    EXPECT_FALSE(CommonUtil::checkInRange(-0.5, 10, 1136, 640));
    // Half the space left over on each axis: (100 - 40) / 2 = 30 and (50 - 20) / 2 = 15.
    const Point centre = CommonUtil::getCenterLoc({100, 50}, {40, 20});
    EXPECT_EQ(centre.x, 30);
    EXPECT_EQ(centre.y, 15);
    EXPECT_DOUBLE_EQ(SceneUtil::getDist({0, 0}, {3, 4}), 5);
}

// A window-like subtree: an own picture, a frame of the cache, a drawing, nested.
struct Subtree {
    std::shared_ptr<qv::Container> root = qv::Container::create();
    std::shared_ptr<qv::Container> inner = qv::Container::create();
    // The pictures stand before the bitmaps because members are initialised in declaration order
    // and the bitmaps take them as arguments.
    std::shared_ptr<qv::BitmapData> own = qv::BitmapData::create(4, 4, 0xFFFFFFFF);
    std::shared_ptr<qv::BitmapData> cached = qv::BitmapData::create(4, 4, 0xFF00FF00);
    std::shared_ptr<qv::Bitmap> ownBitmap = qv::Bitmap::create(own);
    std::shared_ptr<qv::Bitmap> cachedBitmap = qv::Bitmap::create(cached);
    std::shared_ptr<qv::Shape> shape = qv::Shape::create();

    Subtree() {
        // This flag makes the clearing spare the picture; own keeps the default and is disposed.
        cached->cacheOwned = true;
        shape->graphics().beginFill(0xFF0000);
        shape->graphics().drawRect(0, 0, 5, 5);
        root->addChild(inner);
        inner->addChild(ownBitmap);
        inner->addChild(cachedBitmap);
        root->addChild(shape);
    }
};

TEST_F(DisplayHelpersTest, ClearingWithReleaseFreesOnlyWhatTheSubtreeOwns) {
    Subtree t;
    std::vector<qv::DisplayObject*> hooked;
    SceneUtil::addDisposeHook([&](qv::DisplayObject& child) { hooked.push_back(&child); });
    SceneUtil::clearDisplayList(t.root.get(), true);
    EXPECT_EQ(t.root->numChildren(), 0u);
    EXPECT_EQ(t.inner->numChildren(), 0u);
    EXPECT_TRUE(t.own->disposed());
    EXPECT_FALSE(t.cached->disposed());
    EXPECT_FALSE(t.cached->empty());
    EXPECT_EQ(t.ownBitmap->bitmapData(), nullptr);
    EXPECT_TRUE(t.shape->graphics().empty());
    // Last child first, and a container only after its own children.
    EXPECT_EQ(hooked, (std::vector<qv::DisplayObject*>{t.shape.get(), t.cachedBitmap.get(), t.ownBitmap.get(),
                                                       t.inner.get()}));
}

TEST_F(DisplayHelpersTest, ClearingWithoutReleaseKeepsEveryPicture) {
    Subtree t;
    SceneUtil::clearDisplayList(t.root.get(), false);
    EXPECT_EQ(t.root->numChildren(), 0u);
    EXPECT_FALSE(t.own->disposed());
    EXPECT_EQ(t.ownBitmap->bitmapData(), t.own);
}

TEST_F(DisplayHelpersTest, ClearDisplayRemovesOneObjectOnly) {
    Subtree t;
    SceneUtil::clearDisplay(t.inner.get());  // a container leaves with its children inside
    EXPECT_EQ(t.root->numChildren(), 1u);
    EXPECT_EQ(t.inner->numChildren(), 2u);
    EXPECT_FALSE(t.own->disposed());

    t.inner->removeChild(*t.ownBitmap);
    SceneUtil::clearDisplay(t.ownBitmap.get());  // no parent: nothing happens
    EXPECT_FALSE(t.own->disposed());
    // With a parent again, the same call does release the picture.
    t.root->addChild(t.ownBitmap);
    SceneUtil::clearDisplay(t.ownBitmap.get());
    EXPECT_TRUE(t.own->disposed());

    auto empty = qv::Bitmap::create();
    t.root->addChild(empty);
    SceneUtil::clearDisplay(empty.get());
    EXPECT_EQ(empty->parent(), nullptr);
}

TEST_F(DisplayHelpersTest, HookThatThrowsEndsTheClearingQuietly) {
    Subtree t;
    SceneUtil::addDisposeHook([&](qv::DisplayObject& child) {
        if (&child == t.shape.get()) throw std::runtime_error("broken widget");
    });
    // With the second argument left out the hooks still run. The shape is the last child and so
    // comes first; its hook throws before it is detached, and the exception must not reach the
    // caller.
    SceneUtil::clearDisplayList(t.root.get());
    EXPECT_EQ(t.root->numChildren(), 2u);  // the shape stays, and the inner box was never reached
}

// Runs after tests that add and clear hooks of their own: the fixture's hooks hold anyway.
TEST_F(DisplayHelpersTest, ClearingReleasesButtonsAndLoadersWhateverRanBefore) {
    auto root = qv::Container::create();
    auto skin = [] { return qv::Bitmap::create(qv::BitmapData::create(10, 10)); };
    auto button = root->addChild(UIButton::create(UIButton::Skins{skin(), skin()}, [](qv::Event&) {}));
    auto loader = root->addChild(ImgLoader::create());
    loader->loader = ImgLoader::Handle{};  // a file in hand
    SceneUtil::clearDisplayList(root.get());
    EXPECT_FALSE(loader->loader.has_value());
    // A forgotten skin list leaves the holder empty at the next skin change.
    auto row = qv::Container::create();
    // The clearing took the button out of root, but the local pointer keeps it alive for this
    // second use.
    row->addChild(button);
    button->resetTabSelect();
    EXPECT_EQ(button->skinSp()->numChildren(), 0u);
}

TEST(SectorTest, SweepsClockwiseFromStraightUp) {
    qv::Graphics quarter;
    // With y pointing down, 270 degrees is straight up, and a sweep of 90 from there ends at 360,
    // to the right. (120, 80) lies about 28 from the centre, inside the radius of 50.
    SceneUtil::drawSector(quarter, 100, 100, 50, 90, 270, 0);
    EXPECT_TRUE(quarter.hitTest({120, 80}));   // up and right
    EXPECT_FALSE(quarter.hitTest({80, 80}));   // up and left
    EXPECT_FALSE(quarter.hitTest({120, 120}));

    qv::Graphics full;
    SceneUtil::drawSector(full, 100, 100, 50, 720, 270, 0);  // clamped to one turn
    for (Point p : {Point{130, 100}, Point{70, 100}, Point{100, 130}, Point{100, 70}}) EXPECT_TRUE(full.hitTest(p));

    qv::Graphics none;
    // The line runs from the centre up to (100, 50), so (100, 90) is on it and (110, 90) is 10 to
    // the side.
    SceneUtil::drawSector(none, 100, 100, 50, 0, 270, 0);
    EXPECT_TRUE(none.hitTest({100, 90}));   // only the hairline to the start point
    EXPECT_FALSE(none.hitTest({110, 90}));
}

}  // namespace
