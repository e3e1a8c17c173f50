// A hero's loops and death: the heartbeat and its battle clock, the partners' follow step,
// the robot's decisions, the revival offer and the defeat check, with the mends that end
// the loops with their hero and give the camera a living partner.

#include "SkillFixture.h"
#include "battle/HudCardOf.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/control/FightControl.h"
#include "game/model/LoadInfo.h"
#include "game/model/record/StartLoad.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/display/Tweener.h"

namespace {

constexpr int kSecondPartner = 11000008;

class HeroLoopsTest : public SkillFixture {
protected:
    HeroLoopsTest() {
        unit(kMainHero, 0);
        unit(kPartner, 0);
        unit(kSecondPartner, 0);
        unit(kEnemy, 0);
    }
    std::shared_ptr<Hero> heroAt(int roleId, int index, double x, double y) {
        return std::static_pointer_cast<Hero>(
            fighter("1" + std::to_string(roleId) + std::to_string(index), roleId, RoleConst::PLAYER, x, y, index));
    }
    std::shared_ptr<Hero> mainHero(double x = 500, double y = 500) { return heroAt(kMainHero, 0, x, y); }
    // The party's spawn records, for the defeat check's count; the main hero's, drawn with
    // kSheet, is the one a revival stands up again.
    void partyOf(int members) {
        FightControl::playerRoleList.clear();
        for (int i = 0; i < members; ++i) {
            auto record = test_actors::spawn(i, kMainHero);
            record->setIcon(kSheet);
            FightControl::playerRoleList.push_back(record);
        }
        ResInfo::getResImgList().put(kSheet, test_actors::sheet(kSheet));
        LoadInfo::startLoadList = std::make_shared<HashMap<std::shared_ptr<StartLoad>>>();
        LoadInfo::startLoadList->put(RoleConst::PLAYER, std::make_shared<StartLoad>(1, RoleConst::PLAYER));
    }
    ~HeroLoopsTest() override {
        LoadInfo::startLoadList.reset();
        ResInfo::getResImgList().clear();
    }
};

TEST_F(HeroLoopsTest, TheHeartbeatCountsTheBattleClockOnlyInAFightButSortsInEveryStatus) {
    auto hero = mainHero(500, 500);
    EXPECT_EQ(FightInfo::mainHero, hero);
    EXPECT_NE(hero->heartTid, 0u);
    auto behind = heroAt(kPartner, 1, 300, 450);  // placed above the hero but standing behind it
    scene->roleLayer->setChildIndex(*behind, scene->roleLayer->numChildren() - 1);
    UserInfo::rewardVO->gameTime = 0;
    runFor(1000);
    EXPECT_EQ(UserInfo::rewardVO->gameTime, 1000);
    FightInfo::gameStatus = GameConst::PAUSE;
    scene->roleLayer->setChildIndex(*behind, scene->roleLayer->numChildren() - 1);
    runFor(1000);
    EXPECT_EQ(UserInfo::rewardVO->gameTime, 1000);
    EXPECT_LT(scene->roleLayer->childIndex(*behind), scene->roleLayer->childIndex(*hero));
    FightInfo::gameStatus = GameConst::START;
    const std::size_t beating = loop.pendingCallCount();
    hero->clearCharacter();
    EXPECT_EQ(hero->heartTid, 0u);
    EXPECT_EQ(loop.pendingCallCount(), beating - 1);
    runFor(1000);
    EXPECT_EQ(UserInfo::rewardVO->gameTime, 1000);
}

TEST_F(HeroLoopsTest, AfterAFightPartnersWalkBehindTheirLeaderOneRowAboveAndOneBelow) {
    auto leader = mainHero(1000, 500);
    auto first = heroAt(kPartner, 1, 400, 300);
    auto second = heroAt(kSecondPartner, 2, 400, 700);
    FightInfo::gameStatus = GameConst::END;
    first->followHero();
    second->followHero();
    runFor(2500);
    EXPECT_DOUBLE_EQ(first->x(), 920);
    EXPECT_DOUBLE_EQ(first->y(), 470);
    EXPECT_DOUBLE_EQ(second->x(), 920);
    EXPECT_DOUBLE_EQ(second->y(), 530);

    // Within 80 px nobody walks; a leader facing left is followed on its right.
    leader->direction(RoleConst::LEFT);
    leader->setPosition(1200, 500);
    runFor(3000);
    EXPECT_DOUBLE_EQ(first->x(), 1280);

    // Outside END the next step does nothing and schedules none.
    FightInfo::gameStatus = GameConst::START;
    runFor(500);
    EXPECT_EQ(first->heartTid, 0u);
    EXPECT_EQ(second->heartTid, 0u);
}

TEST_F(HeroLoopsTest, InTheMainMenuTheMainHeroBeatsAndTheOthersFollowWithoutAnAi) {
    ViewManager::currViewName = ViewConst::VIEW_MAIN;
    FightInfo::gameStatus = GameConst::END;
    auto leader = mainHero(1000, 500);
    auto partner = heroAt(kPartner, 1, 400, 500);
    EXPECT_EQ(FightInfo::mainHero, nullptr);
    EXPECT_NE(leader->heartTid, 0u);
    EXPECT_NE(partner->heartTid, 0u);
    EXPECT_FALSE(partner->isRobot);
    EXPECT_EQ(partner->actionTid, 0u);
    runFor(5000);
    EXPECT_DOUBLE_EQ(partner->x(), 920);
}

TEST_F(HeroLoopsTest, ASecondFollowCallLeavesOneLoopWhichClearingTheHeroStops) {
    mainHero(1000, 500);
    auto partner = heroAt(kPartner, 1, 400, 500);
    FightInfo::gameStatus = GameConst::END;
    const std::size_t idle = loop.pendingCallCount();
    partner->followHero();
    runFor(200);
    partner->followHero();
    EXPECT_EQ(loop.pendingCallCount(), idle + 1);
    runFor(2000);
    partner->clearCharacter();
    runFor(11000);
    EXPECT_EQ(partner->heartTid, 0u);
    EXPECT_LE(loop.pendingCallCount(), idle);
}

TEST_F(HeroLoopsTest, ARobotDecidesEveryThreeToSixSecondsAndStandsBetweenDecisions) {
    auto robot = heroAt(kPartner, 1, 400, 500);
    MyNumberUtil::Scripted::give({3000, 0});  // the delay, then its slot (the normal attack)
    robot->doRobotAI();
    EXPECT_EQ(robot->status, RoleConst::MOVE);
    EXPECT_NE(robot->actionTid, 0u);
    runFor(2999);
    EXPECT_EQ(robot->status, RoleConst::MOVE);
    runFor(1);
    EXPECT_EQ(robot->status, RoleConst::NORMAL);  // the wait step
    MyNumberUtil::Scripted::give({2000, 0});
    runFor(999);
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 2u);
    runFor(1);
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);  // the next decision, 1 s later
    EXPECT_EQ(robot->status, RoleConst::MOVE);

    // Outside a fight it only polls, every 2 s.
    FightInfo::gameStatus = GameConst::PAUSE;
    robot->doRobotAI();
    runFor(5000);
    EXPECT_EQ(robot->status, RoleConst::MOVE);
    EXPECT_NE(robot->actionTid, 0u);
}

TEST_F(HeroLoopsTest, ARobotSprintsAtAFarEnemyEverySecondWhileItHasTheMp) {
    auto robot = heroAt(kPartner, 1, 400, 500);
    auto enemy = fighter("3" + std::to_string(kEnemy) + "1", kEnemy, RoleConst::NPC, 1500, 500, 1);
    robot->roleVO->setMaxMag(100);
    robot->roleVO->setMag(100);
    MyNumberUtil::Scripted::give({4000});
    robot->doRobotAI();
    EXPECT_EQ(robot->status, RoleConst::SPRINT);
    EXPECT_EQ(robot->targetRole.lock(), enemy);
    runFor(1000);  // decides again: the second sprint
    EXPECT_EQ(tracedCount("sprint by " + robot->objKey), 2);
    EXPECT_EQ(robot->roleVO->getMag(), 0);
    // With too little MP the sprint is refused with its message, and the robot does not walk.
    runFor(400);  // the sprint is over
    enemy->setPosition(robot->x() + 700, 500);
    runFor(600);
    EXPECT_EQ(tracedCount("sprint by " + robot->objKey), 2);
    EXPECT_EQ(popMessages("INFO_MP_INSUFFICIENT"), 1);
    EXPECT_EQ(robot->status, RoleConst::NORMAL);
}

TEST_F(HeroLoopsTest, TheAiEndsWithItsHeroAndItsFirstStepIsOneClearTidCancels) {
    // The first decision, a second after the hero is made, is stored.
    auto robot = std::static_pointer_cast<Hero>(test_actors::fighter("1" + std::to_string(kPartner) + "1", kPartner,
                                                                     RoleConst::PLAYER, 400, 500));
    GameInfo::roleList->put(robot->objKey, robot);
    ASSERT_NE(robot->actionTid, 0u);
    const std::size_t pending = loop.pendingCallCount();
    robot->clearTid();
    EXPECT_EQ(loop.pendingCallCount(), pending - 1);

    // A hero the player steers again, or a cleared one, decides nothing and schedules nothing.
    const std::size_t idle = loop.pendingCallCount();
    robot->isRobot = false;
    robot->doRobotAI();
    EXPECT_EQ(loop.pendingCallCount(), idle);
    robot->isRobot = true;
    robot->clearCharacter();
    FightInfo::gameStatus = GameConst::END;
    robot->doRobotAI();
    EXPECT_EQ(robot->actionTid, 0u);
    EXPECT_EQ(loop.pendingCallCount(), idle);
}

TEST_F(HeroLoopsTest, TheRevivalPriceFollowsThePlayerLevel) {
    const std::vector<std::pair<int, int>> prices{{1, 3000}, {14, 3000}, {15, 8000}, {20, 8000}, {21, 15000}};
    for (const auto& [level, price] : prices) EXPECT_EQ(Hero::revivalPrice(level), price) << level;
}

TEST_F(HeroLoopsTest, TheMainHerosDeathOffersARevivalWhoseAnswersReachTheFlowOrTheDefeatCheck) {
    partyOf(1);
    const auto head = rebuildHud(*game)->headView;
    struct Case {
        const char* what;
        int gold, level;
        int answer;  // UIAlert::YES, NO, or 0 for the countdown
        bool revived, lost;
    };
    const std::vector<Case> cases{
        {"yes", 9000, 15, UIAlert::YES, true, false},
        {"no", 9000, 15, UIAlert::NO, false, true},
        {"the countdown", 9000, 15, 0, false, true},
        {"yes without the price", 2000, 10, UIAlert::YES, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIAlert::reset();
        FightControl::diePlayerList = std::make_shared<HashMap<int>>();
        FightInfo::gameStatus = GameConst::START;
        UserInfo::userVO->setGold(c.gold);
        UserInfo::userVO->setLv(c.level);
        auto hero = mainHero(640, 480);
        head->setHpBarValue(1);  // a value the death must replace
        const int deaths = UserInfo::rewardVO->dieCount;
        hero->doDie();
        EXPECT_TRUE(UIAlert::isShow());
        EXPECT_EQ(tracedCount("revival offer " + std::to_string(Hero::revivalPrice(c.level))), 1);
        EXPECT_EQ(FightInfo::mainHero, nullptr);
        EXPECT_EQ(head->hpBar->value(), 0);
        EXPECT_EQ(UserInfo::rewardVO->dieCount, deaths + 1);
        EXPECT_EQ(GameInfo::roleList->getValue(hero->objKey), nullptr);
        EXPECT_EQ(FightInfo::gameStatus, GameConst::START);  // the fight goes on while the box shows
        if (c.answer) UIAlert::doClose(c.answer);
        else runFor(10000);
        EXPECT_EQ(tracedCount("revive " + std::to_string(kMainHero)), c.revived ? 1 : 0);
        if (c.revived) {
            ASSERT_TRUE(FightInfo::mainHero);
            EXPECT_DOUBLE_EQ(FightInfo::mainHero->x(), 640);
            EXPECT_DOUBLE_EQ(FightInfo::mainHero->y(), 480);
            EXPECT_EQ(UserInfo::userVO->getGold(), c.gold - 8000);
            EXPECT_EQ(head->hpBar->value(), FightInfo::mainHero->roleVO->getHp());
        }
        EXPECT_EQ(FightInfo::gameStatus == GameConst::END, c.lost);
        traced.clear();
    }
    // Below 1000 gold: no box, and the defeat check at once.
    UIAlert::reset();
    FightControl::diePlayerList = std::make_shared<HashMap<int>>();
    FightInfo::gameStatus = GameConst::START;
    UserInfo::userVO->setGold(999);
    mainHero()->doDie();
    EXPECT_FALSE(UIAlert::isShow());
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_EQ(tracedCount("scene lost"), 1);
}

TEST_F(HeroLoopsTest, AfterARevivalASecondDeathIsOfferedAgain) {
    partyOf(2);
    heroAt(kPartner, 1, 300, 500);
    UserInfo::userVO->setGold(20000);
    mainHero()->doDie();
    UIAlert::doClose(UIAlert::YES);
    // The flow places the new main hero and takes him off the dead.
    ASSERT_EQ(tracedCount("revive " + std::to_string(kMainHero)), 1);
    EXPECT_FALSE(FightControl::diePlayerList->containsKey(kMainHero));
    UserInfo::userVO->setLv(21);
    mainHero()->doDie();
    EXPECT_EQ(tracedCount("revival offer 3000"), 1);
    EXPECT_EQ(tracedCount("revival offer 15000"), 1);
}

TEST_F(HeroLoopsTest, APartnersDeathWithTheMainHeroDownHandsTheCameraToALivingPartnerAndTheLastDeathLoses) {
    partyOf(3);
    UserInfo::userVO->setGold(0);
    auto hero = mainHero();
    auto first = heroAt(kPartner, 1, 300, 400);
    auto second = heroAt(kSecondPartner, 2, 300, 600);
    FightInfo::partnerHero = first;
    // The first partner's card is the one of its spawn record.
    FightControl::playerRoleList[1] = first->roleLoad;
    const auto card = rebuildHud(*game)->partnerCard(0);
    ASSERT_TRUE(card && card->hpBar);
    EXPECT_GT(card->hpBar->value(), 0);
    hero->doDie();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    second->setVisible(false);  // culled while the main hero lived
    first->doDie();
    EXPECT_EQ(FightInfo::partnerHero, second);
    EXPECT_TRUE(second->visible());
    EXPECT_EQ(card->hpBar->value(), 0);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    second->doDie();
    EXPECT_EQ(FightControl::diePlayerList->getLength(), 3u);
    EXPECT_EQ(FightInfo::fightStatus, GameConst::STAT_FAILURE);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_EQ(tracedCount("scene lost"), 1);
}

}  // namespace
