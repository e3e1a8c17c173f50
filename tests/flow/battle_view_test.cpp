// The battle screen: its three layers in order, a scene's set-up in them, the joystick
// shown and hidden, the clearing between scenes, one HUD per battle load, and leaving
// stopping the HUD.

#include "FlowFixture.h"

#include "engine/conf/SkillConst.h"
#include "engine/object/skill/SkillVO.h"
#include "engine/ui/BloodBar.h"
#include "engine/ui/JoyStick.h"
#include "game/view/game/ui/BossHpView.h"

namespace {

using BattleViewTest = FlowFixture;

TEST_F(BattleViewTest, EachLoadMakesTheSceneTheWeatherAndTheHudInThatOrderAndOneHudServesTheWholeLoad) {
    partners({kPartner});
    startBattle();
    auto view = game();
    ASSERT_EQ(view->numChildren(), 3u);
    EXPECT_EQ(view->childAt(0), view->gameScene);
    EXPECT_EQ(view->childAt(1), view->weatherLayer);
    EXPECT_EQ(view->childAt(2), view->uiLayer);
    EXPECT_FALSE(view->weatherLayer->mouseEnabled());
    // The scene's set-up: its layers, the actors, the HUD refilled and shown.
    ASSERT_TRUE(scene()->roleLayer);
    EXPECT_EQ(scene()->roleLayer->parent(), scene()->mapLayer.get());
    EXPECT_EQ(living(RoleConst::PLAYER).size(), 2u);
    EXPECT_EQ(living(RoleConst::NPC).size(), 2u);  // sceneCount normal enemies; the boss waits for the last scene

    const auto hud = view->uiLayer;
    const auto sceneObject = view->gameScene;
    const auto weather = view->weatherLayer;
    hud->setVisible(false);
    staleHud();
    GameControl::enterNextScene();
    EXPECT_EQ(view->uiLayer, hud);
    EXPECT_EQ(view->gameScene, sceneObject);
    EXPECT_EQ(view->weatherLayer, weather);
    EXPECT_TRUE(hud->visible());
    EXPECT_TRUE(cardsShowLive());
    EXPECT_TRUE(buttonsEnabled());
    staleHud();
    GameControl::reStartGame();
    EXPECT_EQ(view->uiLayer, hud);
    EXPECT_TRUE(cardsShowLive());
    EXPECT_TRUE(buttonsEnabled());

    // The next battle load builds all three anew.
    GameControl::exitGame();
    EXPECT_EQ(view->uiLayer, hud);  // kept, off the stage
    EXPECT_FALSE(hud->stage());
    EXPECT_EQ(view->numChildren(), 0u);
    loadBattle();
    EXPECT_NE(view->uiLayer, hud);
    EXPECT_NE(view->gameScene, sceneObject);
    EXPECT_EQ(view->numChildren(), 3u);
}

TEST_F(BattleViewTest, TheJoystickShowsUnlessAutoBattleIsOnAndHidingItStandsTheSteeredHero) {
    FightInfo::aotumaticBattle = true;
    startBattle();
    auto stick = hud()->myJoyStick;
    EXPECT_FALSE(stick->visible());
    EXPECT_TRUE(hud()->visible());

    FightInfo::aotumaticBattle = false;
    GameControl::reStartGame();
    walkIn();
    EXPECT_TRUE(stick->visible());
    // A hand walks the main hero; hiding the stick reports power 0 once: he stands.
    auto hero = FightInfo::mainHero;
    hero->moveAction();
    ASSERT_EQ(hero->status, RoleConst::MOVE);
    game()->isShowUiLayer(false);
    EXPECT_FALSE(stick->visible());
    EXPECT_EQ(hero->status, RoleConst::NORMAL);
    ASSERT_TRUE(SkillControl::joyObj);
    EXPECT_EQ(SkillControl::joyObj->power, 0);
    // A hidden stick takes no press.
    stage->handlePointer(qv::PointerPhase::Press, 200, 490);
    EXPECT_FALSE(stick->isHeld());
    stage->handlePointer(qv::PointerPhase::Release, 200, 490);
    game()->isShowUiLayer(true);
    EXPECT_TRUE(stick->visible());
}

TEST_F(BattleViewTest, LeavingTheBattleStopsEveryPerFramePieceOfTheHudAndAHeldStickReportsOnceAtPowerZero) {
    ResInfo::setSkillInfoList(ResInfo::Registry<SkillVO>{});
    auto skill = std::make_shared<SkillVO>();
    skill->setId(41000001);
    skill->setCd(4);
    ResInfo::getSkillInfoList().put(skill->getId(), skill);
    ResInfo::getRoleVOList().getValue(kMain)->setSkillEx1(skill->getId());
    startBattle();
    const auto layer = hud();
    std::vector<double> reports;
    layer->myJoyStick->callBackFunc([&](const JoyStickReport& r) {
        reports.push_back(r.power);
        FightControl::onJoyStickActive(r);
    });
    stage->handlePointer(qv::PointerPhase::Press, 240, 490);  // held
    auto sweep = layer->btnView->item(SkillConst::SKILL_EX1);
    layer->btnView->playerSkillCd(SkillConst::SKILL_EX1);
    auto& hp = *layer->headView->hpBar->bloodBar;
    layer->headView->setHpBarValue(0);  // the trail runs down from full
    runFor(200);
    ASSERT_TRUE(sweep->sweeping());
    ASSERT_TRUE(hp.trailFollowing());
    ASSERT_FALSE(reports.empty());
    reports.clear();

    GameControl::exitGame();
    EXPECT_EQ(reports, std::vector<double>{0});
    const double angle = sweep->angle(), trail = hp.trailWidth();
    runFor(2000);
    EXPECT_EQ(sweep->angle(), angle);
    EXPECT_EQ(hp.trailWidth(), trail);
    EXPECT_EQ(reports, std::vector<double>{0});
    // The touch's own end puts the ball back with one more power 0, which finds no hero.
    stage->handlePointer(qv::PointerPhase::Release, 240, 490);
    runFor(200);
    EXPECT_EQ(reports, (std::vector<double>{0, 0}));
    EXPECT_FALSE(FightInfo::mainHero);
    ResInfo::setSkillInfoList(ResInfo::Registry<SkillVO>{});
}

TEST_F(BattleViewTest, ClearingBetweenScenesEmptiesTheSceneAndDropsTheBossBarsButKeepsTheFrameCachesPictures) {
    troop->setSceneCount(1);
    startBattle();
    auto view = game();
    ASSERT_TRUE(view->uiLayer->bossHpView);
    ASSERT_EQ(view->uiLayer->bossHpView->numChildren(), FightControl::bossRoleList.size());
    for (std::size_t k = 0; k < FightControl::bossRoleList.size(); ++k)
        EXPECT_EQ(std::static_pointer_cast<BossHpView>(view->uiLayer->bossHpView->childAt(k))->roleLoad(),
                  FightControl::bossRoleList[k]);
    const auto bars = view->uiLayer->bossHpView;
    const auto frames = BitmapInfo::resBdList.getValue(kSheet);
    const auto picture = frames->front().bitmap;

    GameControl::clearHeros();
    view->clearView();
    EXPECT_EQ(view->gameScene->numChildren(), 0u);
    EXPECT_FALSE(view->uiLayer->bossHpView);
    EXPECT_FALSE(bars->parent());
    EXPECT_EQ(view->numChildren(), 3u);  // the scene object, the weather and the HUD stay
    // The cache's frames are whole: the next scene draws with them.
    EXPECT_EQ(BitmapInfo::resBdList.getValue(kSheet), frames);
    EXPECT_EQ(picture->width(), kFigureW);
    EXPECT_FALSE(picture->pixels().pixels.empty());
    FightControl::initGame();
    walkIn();
    ASSERT_TRUE(FightInfo::mainHero);
    EXPECT_EQ(FightInfo::mainHero->avatar->bitmapData(), picture);
    EXPECT_NE(view->uiLayer->bossHpView, bars);
}

}  // namespace
