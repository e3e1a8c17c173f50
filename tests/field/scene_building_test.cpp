/*
 * Builds a GameScene from map picture records and checks the measured battlefield, the order of
 * its layers and the effects laid over it. The troop's map type and the records must be in place
 * before built() runs, because init() places and measures the pictures. The size lands in
 * MapConst::MAP_W and MAP_H, which outlive the scene, so one build can influence the next unless
 * MapConst::init() is called between them.
 */
#include "FieldFixture.h"

#include "game/model/scene/GameScene.h"
#include "platform/display/Shape.h"

namespace {

class SceneBuildingTest : public FieldFixture {
protected:
    std::shared_ptr<GameScene> built() {
        auto scene = GameScene::create();
        scene->init();
        return scene;
    }
    // Where a bitmap's picture ends at the bottom, in the scene.
    static double bottomOf(const qv::Bitmap& bitmap) { return bitmap.boundsIn(bitmap.parent()->parent()).bottom(); }
};

TEST_F(SceneBuildingTest, MeasuresTheBattlefieldFromThePicturesPlaced) {
    struct Case {
        const char* name;
        int mapType;
        int sideW, sideH;
        int centreW;  // 0: no centre record
        int bgW;
        int wantW, wantH;
    };
    // With map type 1 the width is both sides and the centre: 840 + 300 + 840 = 1980. With type 7
    // it is the wider of side and background, so 1500 wins over 840 and 1600 over 1500. The height
    // stays 902 whatever the side picture's height.
    const Case cases[] = {
        {"standard plain", 1, 840, 717, 300, 1500, 1980, 902},
        {"desert, background wider", 7, 840, 717, 0, 1500, 1500, 902},
        {"desert, side wider", 7, 1600, 717, 0, 1500, 1600, 902},
        {"taller side picture", 1, 840, 800, 300, 1500, 1980, 902},
        {"shorter side picture", 1, 840, 600, 300, 1500, 1980, 902},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The measured size and the picture records are shared state, so both are reset to keep
        // one row from leaking into the next.
        MapConst::init();
        LoadInfo::sceneMaps->clear();
        troopOnMap(c.mapType);
        mapPicture(1, MapConst::LAYER_SIDE, c.sideW, c.sideH);
        if (c.centreW) mapPicture(2, MapConst::LAYER_CENTER, c.centreW, MapConst::CENTER_H);
        mapPicture(3, MapConst::LAYER_BG, c.bgW, MapConst::BG_H);

        auto scene = built();
        EXPECT_EQ(MapConst::MAP_W, c.wantW);
        EXPECT_EQ(MapConst::MAP_H, c.wantH);
        const MapLayer& ground = *scene->mapLayer;
        // Side pictures are aligned at the bottom: one 800 high starts at 102, one 600 high at
        // 302, and both end at 902.
        EXPECT_EQ(ground.mapBitmap_l->y(), 185 - (c.sideH - 717));
        EXPECT_EQ(bottomOf(*ground.mapBitmap_l), 902);
        EXPECT_EQ(ground.mapBitmap_r->bitmapData() != nullptr, c.mapType < 7);
        if (c.mapType < 7) {
            EXPECT_EQ(bottomOf(*ground.mapBitmap_r), 902);
        }
        EXPECT_EQ(ground.mapBitmap_c->bitmapData() != nullptr, c.centreW != 0);
        EXPECT_EQ(scene->backGroundLayer->mapBitmap_bg->x(), 0);
    }
}

TEST_F(SceneBuildingTest, LayersStackInOrderAndNoRecordsLeaveEveryBitmapEmpty) {
    auto scene = built();
    EXPECT_EQ(MapConst::MAP_W, 0);
    EXPECT_EQ(MapConst::MAP_H, 0);
    ASSERT_EQ(scene->numChildren(), 2u);
    EXPECT_EQ(scene->childAt(0), scene->backGroundLayer);
    EXPECT_EQ(scene->childAt(1), scene->mapLayer);
    const MapLayer& ground = *scene->mapLayer;
    const std::vector<std::shared_ptr<qv::DisplayObject>> order{ground.mapBitmap_l, ground.mapBitmap_r,
                                                                ground.mapBitmap_c, scene->itemLayer,
                                                                scene->roleLayer, scene->effectLayer};
    EXPECT_EQ(ground.children(), order);
    for (const auto& bitmap : {ground.mapBitmap_l, ground.mapBitmap_r, ground.mapBitmap_c,
                               scene->backGroundLayer->mapBitmap_bg})
        EXPECT_EQ(bitmap->bitmapData(), nullptr);
    EXPECT_FALSE(scene->roleLayer->mouseEnabled());
}

TEST_F(SceneBuildingTest, MirroredRightPictureEndsAtTheWidthMeasuredBeforeIt) {
    // Before any scene: the default field.
    standardPlain();
    auto first = built();
    EXPECT_EQ(first->mapLayer->mapBitmap_r->boundsIn(first->mapLayer.get()).right(), 1980);
    EXPECT_EQ(first->mapLayer->mapBitmap_r->boundsIn(first->mapLayer.get()).x, 1140);

    // A desert of narrow pictures, then a plain: the plain's mirror ends at the desert's width.
    LoadInfo::sceneMaps->clear();
    troopOnMap(MapConst::TYPE_7);
    mapPicture(4, MapConst::LAYER_SIDE, 700, 717);
    mapPicture(5, MapConst::LAYER_BG, 1200, 270);
    // The scene itself is dropped at once; what counts is the width it leaves in MapConst, the
    // wider of 700 and 1200.
    built();
    ASSERT_EQ(MapConst::MAP_W, 1200);
    LoadInfo::sceneMaps->clear();
    standardPlain();
    auto plain = built();
    const qv::Rect mirror = plain->mapLayer->mapBitmap_r->boundsIn(plain->mapLayer.get());
    // The mirror is placed from the width held before this build measures its own, so it spans
    // 1200 - 840 = 360 to 1200, not 1140 to 1980 as in the first scene.
    EXPECT_EQ(mirror.right(), 1200);
    EXPECT_EQ(mirror.x, 360);
    EXPECT_EQ(plain->mapLayer->mapBitmap_r->scaleX(), -1);
}

TEST_F(SceneBuildingTest, WhiteGroundCoversTheMapLayerAndRangeCircleItsReach) {
    standardPlain();
    auto scene = built();
    scene->mapLayer->setScrollRect(qv::Rect{400, 0, 1980, 902});
    scene->setOverEffect(3500);
    scene->addAtkDistEffect({700, 500}, 3);
    ASSERT_EQ(scene->itemLayer->numChildren(), 2u);
    // The white starts at 0 and not at the scroll offset of 400, since it covers the whole field
    // rather than the part in view.
    const qv::Rect white = scene->itemLayer->childAt(0)->localBounds();
    EXPECT_EQ(white, (qv::Rect{0, 0, 1980, 902}));
    const qv::Rect circle = scene->itemLayer->childAt(1)->localBounds();
    EXPECT_NEAR(circle.x + circle.width / 2, 700, 0.5);
    EXPECT_NEAR(circle.width, 2 * 150 + 4, 1);  // radius 3 × 50, a 4 px outline

    // Set low after the effects began, so that the 50 seen at 3500 ms can only come from the white
    // ground's end.
    loop.setFrameRate(25);
    runFor(999);
    EXPECT_EQ(scene->itemLayer->numChildren(), 2u);
    runFor(1);
    EXPECT_EQ(scene->itemLayer->numChildren(), 1u);  // the circle after 1000 ms
    // 999 + 1 + 2499 makes 3499 ms, one short of that end.
    runFor(2499);
    EXPECT_EQ(scene->itemLayer->numChildren(), 1u);
    EXPECT_EQ(loop.frameRate(), 25);
    runFor(1);
    EXPECT_EQ(scene->itemLayer->numChildren(), 0u);
    EXPECT_EQ(loop.frameRate(), 50);
}

}  // namespace
