/*
 * Checks which hero the battle camera follows and where it leaves the scene. One test moves the
 * camera directly and then through running frames, with a second scene on the stage; the other
 * lets the fight's own set-up place it. Both read the result from the map layer's child offset and
 * the scene's y.
 */
#include "ArenaFixture.h"

#include "game/control/CameraManager.h"
#include "game/control/FightControl.h"

namespace {

class CameraFollowTest : public ArenaFixture {
protected:
    CameraFollowTest() {
        scene->mapLayer->setScrollRect(qv::Rect{0, 0, 1980, 902});
        scene->backGroundLayer->setScrollRect(qv::Rect{0, 0, 1500, 270});
    }
    // Scrolling right shifts the children left, so the sign is turned to give the window's x.
    double mapScroll() const { return -scene->mapLayer->childOffset().x; }
};

TEST_F(CameraFollowTest, TheViewFollowsTheLivingMainHeroElseThePartnerElseNobody) {
    auto main = fighter("1" + std::to_string(kHeroId) + "0", kHeroId, RoleConst::PLAYER, 1000, 400);
    auto partner = fighter("1110000021", 11000002, RoleConst::PLAYER, 1200, 400);
    FightInfo::partnerHero = std::static_pointer_cast<Hero>(partner);
    CameraManager::getInstance().setCameraCenter();
    EXPECT_EQ(mapScroll(), 1000 - 568);
    main->status = RoleConst::DIE;
    CameraManager::getInstance().setCameraCenter();
    EXPECT_EQ(mapScroll(), 1200 - 568);
    FightInfo::partnerHero.reset();
    partner->setX(900);
    CameraManager::getInstance().setCameraCenter();
    // With nobody to follow, the view keeps 632; following the partner to 900 would give 332.
    EXPECT_EQ(mapScroll(), 1200 - 568);

    // The main menu's own scene is never moved: the camera works on the battle view's.
    auto menu = GameScene::create();
    menu->init();
    stage->addChild(menu);
    main->status = RoleConst::NORMAL;
    FightInfo::gameStatus = GameConst::END;
    // The scroll starts at 632, so reaching 432 proves the camera ran in these frames while the
    // menu stayed put.
    runFor(40);
    EXPECT_EQ(menu->mapLayer->childOffset().x, 0);
    EXPECT_EQ(menu->y(), 0);
    EXPECT_EQ(mapScroll(), 1000 - 568);
}

TEST_F(CameraFollowTest, EachSceneStartsWithItsWindowsAndTheCameraOnTheMainHero) {
    standardPlain();
    FightControl::playerRoleList = {record(0, kHeroId, 700, 450)};
    FightControl::initGame();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    ASSERT_TRUE(FightInfo::mainHero);
    EXPECT_EQ(FightInfo::sceneCenterLoc.y, 320);
    EXPECT_EQ(game->gameScene->mapLayer->clipRect()->width, 1980);
    EXPECT_EQ(game->gameScene->mapLayer->clipRect()->height, 902);
    EXPECT_EQ(game->gameScene->backGroundLayer->clipRect()->width, 1500);
    // The hero stands at the left edge: no horizontal scroll, the scene raised for y 450.
    EXPECT_EQ(mapScroll(), 0);
    // That is -130, still inside the vertical band, which ends before -135.
    EXPECT_EQ(game->gameScene->y(), 320 - 450);
    EXPECT_TRUE(FightControl::diePlayerList);
}

}  // namespace
