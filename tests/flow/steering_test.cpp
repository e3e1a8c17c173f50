// The main hero under the player's hand: the HUD's joystick steering him through
// pointer events, the auto-battle button handing him to the AI and back, and switching
// the controlled hero.

#include "FlowFixture.h"

#include "engine/ui/JoyStick.h"

namespace {

class SteeringTest : public FlowFixture {
protected:
    // The stick's centre is (160, 490); it reaches 80 px.
    void press(double x, double y) { stage->handlePointer(qv::PointerPhase::Press, x, y); }
    void move(double x, double y) { stage->handlePointer(qv::PointerPhase::Move, x, y); }
    void release(double x, double y) { stage->handlePointer(qv::PointerPhase::Release, x, y); }
    void tapAutoFight() {
        press(57, 142);
        runFor(20);
        release(57, 142);
    }
    // The enemies out of the way, so the main hero's AI has a far target to sprint at.
    static void enemiesFarRight() {
        for (const auto& enemy : living(RoleConst::NPC)) {
            enemy->clearTid();
            enemy->setLocation(1800, 500);
        }
    }
};

TEST_F(SteeringTest, TheStickWalksTheMainHeroAsFarAtAnyPowerAndTheReleaseStandsHim) {
    startBattle();
    auto hero = FightInfo::mainHero;
    const double x0 = hero->x();
    // A fifth of the reach, then all of it, to the right: the same step each frame.
    press(176, 490);
    runFor(20);
    ASSERT_EQ(hero->status, RoleConst::MOVE);
    ASSERT_TRUE(SkillControl::joyObj);
    EXPECT_NEAR(SkillControl::joyObj->power, 0.2, 1e-9);
    const double slow = hero->x() - x0;
    EXPECT_GT(slow, 0);
    move(240, 490);
    const double x1 = hero->x();
    runFor(20);
    EXPECT_DOUBLE_EQ(hero->x() - x1, slow);
    release(240, 490);
    EXPECT_EQ(hero->status, RoleConst::NORMAL);
    EXPECT_EQ(SkillControl::joyObj->power, 0);
    const double stood = hero->x();
    runFor(100);
    EXPECT_EQ(hero->x(), stood);
}

TEST_F(SteeringTest, TheStickIsIgnoredWhileTheSceneGetsReadyAndMovesNobodyWhilePaused) {
    loadBattle();
    auto hero = FightInfo::mainHero;
    press(240, 490);
    runFor(100);
    EXPECT_FALSE(SkillControl::joyObj);
    release(240, 490);
    walkIn();
    const double x0 = hero->x();
    FightInfo::gameStatus = GameConst::PAUSE;
    press(240, 490);
    runFor(100);
    ASSERT_TRUE(SkillControl::joyObj);  // kept for the combo and the sprint all the same
    EXPECT_EQ(SkillControl::joyObj->power, 1);
    EXPECT_EQ(hero->x(), x0);
    EXPECT_NE(hero->status, RoleConst::MOVE);
    release(240, 490);
}

TEST_F(SteeringTest, AutoBattleStandsTheSteeredHeroThenHandsHimToTheAiASecondLater) {
    startBattle();
    enemiesFarRight();
    auto hero = FightInfo::mainHero;
    press(240, 490);
    runFor(20);
    ASSERT_EQ(hero->status, RoleConst::MOVE);
    // The button on the release, one frame after the press (the stick is still held).
    tapAutoFight();
    EXPECT_TRUE(FightInfo::aotumaticBattle);
    EXPECT_EQ(tracedCount("auto-battle on"), 1);
    EXPECT_EQ(hero->status, RoleConst::NORMAL);
    EXPECT_TRUE(hero->isRobot);
    EXPECT_FALSE(hud()->myJoyStick->visible());
    EXPECT_TRUE(hud()->autoFightView->visible());
    EXPECT_NE(hero->actionTid, 0u);
    runFor(999);
    EXPECT_EQ(tracedCount("sprint by " + hero->objKey), 0);
    runFor(1);
    EXPECT_EQ(tracedCount("sprint by " + hero->objKey), 1);  // the far target, sprinted at

    tapAutoFight();
    EXPECT_FALSE(FightInfo::aotumaticBattle);
    EXPECT_EQ(tracedCount("auto-battle off"), 1);
    EXPECT_FALSE(hero->isRobot);
    EXPECT_EQ(hero->actionTid, 0u);
    EXPECT_TRUE(hud()->myJoyStick->visible());
    EXPECT_FALSE(hud()->autoFightView->visible());
    release(240, 490);
}

TEST_F(SteeringTest, AutoBattleOnAndOffWithinASecondLeavesNoAiDrivingTheHero) {
    startBattle();
    enemiesFarRight();
    auto hero = FightInfo::mainHero;
    FightControl::resetAotumaticBattle();
    runFor(500);
    FightControl::resetAotumaticBattle();
    runFor(10000);
    EXPECT_FALSE(hero->isRobot);
    EXPECT_EQ(hero->actionTid, 0u);
    EXPECT_EQ(tracedStarting("sprint by " + hero->objKey), 0);
    EXPECT_EQ(hero->x(), 200);
}

TEST_F(SteeringTest, SwitchingHandsThePlayerThePartnerAndTheFormerMainHeroJoinsThePartners) {
    partners({kPartner});
    startBattle();
    auto former = FightInfo::mainHero;
    auto partner = std::static_pointer_cast<Hero>(actor(key(1, kPartner, 1)));
    ASSERT_TRUE(partner && partner->isRobot);
    const int saves = tracedCount("profile saved");
    // A level the partner's card has not shown yet, for the refresh to print.
    HeroControl::setHeroInfo(kPartner, 4, 0);

    FightControl::switchmainHero(partner->objKey);
    UserVO& user = *UserInfo::userVO;
    EXPECT_EQ(user.getMainHero(), kPartner);
    EXPECT_EQ(user.getPartnerHeros().getKeys(), std::vector<std::string>{std::to_string(kMain)});
    EXPECT_EQ(FightInfo::mainHero, partner);
    EXPECT_FALSE(partner->isRobot);
    EXPECT_EQ(partner->actionTid, 0u);
    EXPECT_NE(partner->heartTid, 0u);
    EXPECT_EQ(FightInfo::partnerHero, former);
    EXPECT_TRUE(former->isRobot);
    EXPECT_EQ(former->heartTid, 0u);
    EXPECT_NE(former->actionTid, 0u);  // its AI, a second later
    EXPECT_EQ(tracedCount("hero " + std::to_string(kMain) + " joins the party"), 1);
    EXPECT_EQ(tracedCount("profile saved"), saves + 1);
    const std::string& line = hud()->partnerCard(0)->nameTxt()->text();
    EXPECT_EQ(line.substr(line.size() - 5), " lv.4") << line;
    // The heartbeat goes on with the new main hero.
    UserInfo::rewardVO->gameTime = 0;
    runFor(1000);
    EXPECT_EQ(UserInfo::rewardVO->gameTime, 1000);
}

TEST_F(SteeringTest, SwitchingIsRefusedForTheControlledHeroAnUnknownOrDeadOneInAutoBattleAndWithoutAMainHero) {
    partners({kPartner, kSecond});
    startBattle();
    auto main = FightInfo::mainHero;
    auto dead = actor(key(1, kSecond, 2));
    dead->doDie();
    const std::string partnerKey = key(1, kPartner, 1);
    const auto unchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(FightInfo::mainHero, main);
        EXPECT_EQ(UserInfo::userVO->getMainHero(), kMain);
        EXPECT_FALSE(UserInfo::userVO->getPartnerHeros().containsKey(kMain));
        EXPECT_FALSE(main->isRobot);
    };
    FightControl::switchmainHero(main->objKey);
    unchanged("the controlled hero");
    FightControl::switchmainHero("19999");
    unchanged("no such key");
    FightControl::switchmainHero(dead->objKey);
    unchanged("a dead partner");
    FightControl::switchmainHero(key(3, kEnemy, 1));
    unchanged("an enemy");
    FightInfo::aotumaticBattle = true;
    FightControl::switchmainHero(partnerKey);
    EXPECT_EQ(FightInfo::mainHero, main);
    FightInfo::aotumaticBattle = false;
    main->status = RoleConst::DIE;
    FightControl::switchmainHero(partnerKey);
    EXPECT_EQ(UserInfo::userVO->getMainHero(), kMain);
}

}  // namespace
