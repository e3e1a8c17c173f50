// The scenes of a stage chained: the walk-off after a won scene into the next one, the
// result window after the last, a restart, and leaving the battle.

#include "FlowFixture.h"

#include "engine/manager/SoundManager.h"
#include "engine/ui/PopUpTip.h"
#include "engine/ui/UIAlert.h"
#include "platform/builtin/Builtin.h"

namespace {

class SceneChainingTest : public FlowFixture {
protected:
    // From a won scene's end to the next scene's start: 5 s, then the walk of some 1900 px.
    bool walkOffIntoTheNextScene() { return runUntilTraced("scene 2 of stage 1", 500 + 5000 + 10000); }
};

TEST_F(SceneChainingTest, AWonSceneSendsEveryLivingHeroOffToTheRightIntoTheNextSceneWithTheRewardCarried) {
    partners({kPartner, kSecond});
    startBattle();
    auto partner = actor(key(1, kPartner, 1));
    partner->roleVO->setHp(10);
    killEnemies();
    UserInfo::rewardVO->killCount = 4;  // as if they had died while the main hero stood
    const auto reward = UserInfo::rewardVO;
    runFor(500 + 5000);
    EXPECT_EQ(tracedCount("walk-off 3"), 1);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    EXPECT_FALSE(hud()->myJoyStick->visible());
    EXPECT_TRUE(hud()->visible());
    for (const auto& hero : living(RoleConst::PLAYER)) EXPECT_EQ(hero->status, RoleConst::AUTO_MOVE) << hero->objKey;
    EXPECT_EQ(tracedCount("show GameOverWin"), 0);

    ASSERT_TRUE(walkOffIntoTheNextScene());
    EXPECT_EQ(GameInfo::currScene, 2);
    EXPECT_EQ(FightControl::roleRefCount, 3);  // counted from 0 again: 2 and the boss
    EXPECT_EQ(FightControl::objRefCount, 0);
    // The cycle the scene's end stopped runs again: a run at once, for the plain.
    EXPECT_TRUE(game()->weatherLayer->cycleRunning());
    EXPECT_EQ(tracedCount("weather CLOUD"), 2);
    EXPECT_EQ(UserInfo::rewardVO, reward);
    EXPECT_EQ(reward->killCount, 4);
    auto again = actor(key(1, kPartner, 1));
    ASSERT_TRUE(again);
    EXPECT_NE(again, partner);
    EXPECT_EQ(again->roleVO->getHp(), again->roleVO->getMaxHp());
    EXPECT_EQ(again->x(), 0);  // walking in again
    walkIn();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    EXPECT_EQ(musicPlays(SoundManager::battleMusicFile, qv::SoundSystem::kLoopForever), 2);

    // The last scene won: the result window, no walk-off.
    killEnemies();
    runFor(5000);
    EXPECT_EQ(tracedCount("show GameOverWin"), 1);
    EXPECT_EQ(tracedStarting("walk-off"), 1);
    EXPECT_TRUE(tracedStarting("settle stage 1 won"));
}

TEST_F(SceneChainingTest, OnlyTheLivingWalkOffAndWithNobodyToWaitForTheNextSceneStartsAtOnce) {
    partners({kPartner});
    startBattle();
    actor(key(1, kPartner, 1))->doDie();
    killEnemies();
    ASSERT_TRUE(walkOffIntoTheNextScene());
    EXPECT_EQ(tracedCount("walk-off 1"), 1);
    EXPECT_EQ(living(RoleConst::PLAYER).size(), 2u);  // the fallen partner is back

}

TEST_F(SceneChainingTest, AWalkOffWithNobodyToWaitForGoesOnToTheNextSceneAtOnce) {
    // A lone main hero down with his revival box open, and the last enemy falling.
    startBattle();
    UserInfo::userVO->setGold(5000);
    FightInfo::mainHero->doDie();
    ASSERT_TRUE(UIAlert::isShow());
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    killEnemies();
    runFor(500 + 5000);
    EXPECT_EQ(tracedCount("walk-off 0"), 1);
    EXPECT_EQ(tracedCount("scene 2 of stage 1"), 1);
}

TEST_F(SceneChainingTest, ARestartReplaysSceneOneWithANewRewardRecordAndTheHudShownAgain) {
    startBattle();
    killEnemies();
    ASSERT_TRUE(walkOffIntoTheNextScene());
    const auto reward = UserInfo::rewardVO;
    hud()->setVisible(false);
    GameControl::reStartGame();
    EXPECT_EQ(tracedCount("restart stage 1"), 1);
    EXPECT_EQ(GameInfo::currScene, 1);
    EXPECT_NE(UserInfo::rewardVO, reward);
    EXPECT_EQ(UserInfo::rewardVO->killCount, 0);
    EXPECT_TRUE(hud()->visible());
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    walkIn();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    EXPECT_EQ(living(RoleConst::NPC).size(), 2u);
}

TEST_F(SceneChainingTest, LeavingTheBattleReleasesItAndPlaysTheMenuMusic) {
    startBattle();
    SkillControl::joyObj = JoyStickReport{1, Point{1, 0}, 0};
    PopUpTip::queue.push_back("a tip");
    auto hero = FightInfo::mainHero;
    GameControl::exitGame();
    EXPECT_EQ(tracedCount("leave battle"), 1);
    EXPECT_FALSE(GameInfo::roleList);
    EXPECT_FALSE(GameInfo::itemList);
    EXPECT_FALSE(FightInfo::mainHero);
    EXPECT_FALSE(FightInfo::partnerHero);
    EXPECT_EQ(hero->status, RoleConst::DIE);
    EXPECT_TRUE(BitmapInfo::resBdList.empty());
    EXPECT_TRUE(BitmapInfo::resBdSet.empty());
    EXPECT_FALSE(LoadInfo::startLoadList);
    EXPECT_FALSE(LoadInfo::sceneMaps);
    EXPECT_FALSE(SkillControl::joyObj);
    EXPECT_TRUE(FightControl::playerRoleList.empty());
    EXPECT_FALSE(FightControl::diePlayerList);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_TRUE(PopUpTip::queue.empty());
    EXPECT_FALSE(game()->weatherLayer->cycleRunning());
    EXPECT_EQ(tracedCount("weather stops"), 1);
    EXPECT_EQ(musicPlays(SoundManager::gameMusicFile, qv::SoundSystem::kLoopForever), 1);
    EXPECT_EQ(game()->numChildren(), 0u);
    // A screen named is entered; it shows texts of the language.
    texts.load("zh", qv::builtin::asString(qv::builtin::textBundle("zh")));
    GameControl::exitGame(ViewConst::VIEW_HERO);
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_HERO);
    EXPECT_EQ(problems(), 0);
}

}  // namespace
