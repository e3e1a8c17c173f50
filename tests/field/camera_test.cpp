#include "FieldFixture.h"

#include "game/control/CameraManager.h"
#include "game/control/CameraScroll.h"
#include "game/model/scene/GameScene.h"
#include "platform/display/Shape.h"

#include <cmath>

namespace {

class CameraScrollTest : public FieldFixture {
protected:
    CameraScrollTest() {
        standardPlain();
        scene = GameScene::create();
        scene->init();
        // As each scene's set-up gives them.
        scene->mapLayer->setScrollRect(qv::Rect{0, 0, double(MapConst::MAP_W), double(MapConst::MAP_H)});
        scene->backGroundLayer->setScrollRect(qv::Rect{0, 0, 1500, 270});
    }
    double mapScroll() const { return -scene->mapLayer->childOffset().x; }
    double bgScroll() const { return -scene->backGroundLayer->childOffset().x; }
    void setMapScroll(double x) { scene->mapLayer->setScrollRect(qv::Rect{x, 0, 1980, 902}); }

    std::shared_ptr<GameScene> scene;
};

TEST_F(CameraScrollTest, HorizontalBandFromHalfAScreenToMoreThanHalfAScreenFromTheEnd) {
    setMapScroll(50);
    CameraScroll::centreOn(*scene, {567, 400});
    EXPECT_EQ(mapScroll(), 50);
    EXPECT_EQ(FightInfo::sceneCenterLoc.x, 0);
    CameraScroll::centreOn(*scene, {568, 400});
    EXPECT_EQ(mapScroll(), 0);
    EXPECT_EQ(FightInfo::sceneCenterLoc.x, 568);

    CameraScroll::centreOn(*scene, {1980 - 569, 400});
    EXPECT_EQ(mapScroll(), 1980 - 1137);
    CameraScroll::centreOn(*scene, {1980 - 568, 400});  // outside: the view stays
    EXPECT_EQ(mapScroll(), 1980 - 1137);
    EXPECT_EQ(FightInfo::sceneCenterLoc.x, 1980 - 569);
    // The window keeps its size.
    EXPECT_EQ(scene->mapLayer->clipRect()->width, 1980);
}

TEST_F(CameraScrollTest, BackgroundSlidesTwoPixelsAFrameWithinItsPicture) {
    double x = 568;
    for (int i = 0; i < 400; ++i) CameraScroll::centreOn(*scene, {x += 2, 400});
    EXPECT_EQ(bgScroll(), 364);  // clamped to 1500 - 1136
    CameraScroll::centreOn(*scene, {x, 400});  // no change wanted: no slide
    EXPECT_EQ(bgScroll(), 364);
    CameraScroll::centreOn(*scene, {x - 300, 400});  // one call, however far
    EXPECT_EQ(bgScroll(), 362);
    for (int i = 0; i < 400; ++i) CameraScroll::centreOn(*scene, {x -= 1, 400});
    EXPECT_EQ(bgScroll(), 0);
}

TEST_F(CameraScrollTest, VerticalBandFrom320UpToButNotIncluding455) {
    const struct { double y, lift, sceneY; } steps[] = {
        {319, 0, 0},       // above the band: stays
        {320, 0, 0},
        {400, 0, -80},
        {454, 0, -134},
        {455, 0, -134},    // -135 is out: stays
        {420, 40, -134},   // a lifted figure counts its lift
        {420, 10, -110},
    };
    for (const auto& s : steps) {
        CameraScroll::centreOn(*scene, {700, s.y}, s.lift);
        EXPECT_EQ(scene->y(), s.sceneY) << s.y << " lift " << s.lift;
    }
    // Near the bottom of a short battlefield the scene stays.
    MapConst::MAP_H = 700;
    CameraScroll::centreOn(*scene, {700, 330});
    EXPECT_EQ(scene->y(), -110);
}

class CameraPulseTest : public FieldFixture {
protected:
    CameraPulseTest() {
        target = qv::Shape::create();
        target->graphics().beginFill(0xFFFFFF);
        target->graphics().drawRect(0, 0, 100, 50);
        target->graphics().endFill();
        target->setPosition(10, 20);
    }
    // Scale of the target at each ms from now until the pulse's chain has ended.
    std::vector<std::pair<std::int64_t, double>> changes() {
        std::vector<std::pair<std::int64_t, double>> seen{{0, target->scaleX()}};
        const std::int64_t start = clock.nowMs();
        while (loop.pendingCallCount() > 0 && clock.nowMs() - start < 5000) {
            runFor(1);
            if (target->scaleX() != seen.back().second) seen.emplace_back(clock.nowMs() - start, target->scaleX());
        }
        return seen;
    }
    CameraManager camera;
    std::shared_ptr<qv::Shape> target;
};

TEST_F(CameraPulseTest, CloserZoomsInTo1Point4HoldsAndEndsAtExactly1) {
    camera.setCameraTarget(target);
    camera.cameraCloser();
    const auto seen = changes();
    ASSERT_GE(seen.size(), 8u);
    // The first step is applied by the call itself; then up by 0.1 every 33 ms, 500 ms at
    // the top, and down every 33 ms.
    EXPECT_NEAR(seen[0].second, 1.1, 1e-9);
    const std::vector<std::int64_t> times{0, 33, 66, 99, 599, 632, 665};
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_EQ(seen[i].first, times[i]) << i;
    EXPECT_NEAR(seen[3].second, 1.4, 1e-9);
    EXPECT_NEAR(seen[6].second, 1.1, 1e-9);
    EXPECT_EQ(seen.back().second, 1);
    EXPECT_EQ(camera.scale(), 1);
    EXPECT_EQ(camera.step(), CameraManager::VECTOR_V);
    EXPECT_EQ(target->scaleY(), 1);
    EXPECT_EQ(target->y(), 0);
}

TEST_F(CameraPulseTest, ZoomDipsTo0Point9HoldsAndReturns) {
    camera.setCameraTarget(target);
    camera.cameraZoom();
    EXPECT_NEAR(target->scaleX(), 0.9, 1e-9);
    EXPECT_NEAR(target->scaleY(), 0.9, 1e-9);
    runFor(499);
    EXPECT_NEAR(target->scaleX(), 0.9, 1e-9);
    runFor(1);
    EXPECT_EQ(target->scaleX(), 1);
    EXPECT_EQ(loop.pendingCallCount(), 0u);
    EXPECT_EQ(camera.step(), CameraManager::VECTOR_V);
}

TEST_F(CameraPulseTest, PivotKeepsTheRegistrationPointWhileScalingAndTurning) {
    GameCamera pivot(target, Point{60, 45});  // the middle of the 100 × 50 picture
    pivot.setScaleX(2);
    pivot.setScaleY(2);
    EXPECT_NEAR(target->x(), 10 - 50, 1e-9);
    EXPECT_NEAR(target->y(), 20 - 25, 1e-9);
    // A half turn about the pivot puts the origin on the other side of it.
    GameCamera turn(target, Point{60, 45});
    const Point before{target->x(), target->y()};
    turn.setRotation(target->rotation());  // its own rotation: stays
    EXPECT_EQ(target->x(), before.x);
    turn.rotateBy(180);
    EXPECT_NEAR(target->x(), 2 * 60 - before.x, 1e-9);
    EXPECT_NEAR(target->y(), 2 * 45 - before.y, 1e-9);
    EXPECT_EQ(turn.rotation(), 180);
    // A target that shows nothing scales without moving.
    auto empty = qv::Shape::create();
    GameCamera none(empty, Point{5, 5});
    none.setScaleX(3);
    EXPECT_EQ(empty->x(), 0);
    EXPECT_EQ(empty->scaleX(), 3);
}

}  // namespace
