// An enemy's decisions (chase, timid, boss) in the order of their random draws, and its
// death: replacements and drops while others stand, the victory by the last enemy or the
// last boss, the victory clean-up, and the kill's experience.

#include "SkillFixture.h"
#include "engine/utils/MyNumberUtil.h"
#include "engine/conf/ItemConst.h"
#include "game/control/FightControl.h"
#include "game/model/LoadInfo.h"
#include "game/model/item/Item.h"
#include "game/model/record/StartLoad.h"
#include "game/model/record/TroopVO.h"

namespace {

class NpcLoopsTest : public SkillFixture {
protected:
    NpcLoopsTest() {
        unit(kMainHero, 0);
        unit(kEnemy, 0);
        GameInfo::currTroopVO = std::make_shared<TroopVO>();
        GameInfo::currTroopVO->setLevel(3);
    }
    ~NpcLoopsTest() override {
        GameInfo::currTroopVO.reset();
        GameInfo::itemList.reset();
        LoadInfo::startLoadList.reset();
        ResInfo::getResImgList().clear();
        ResInfo::getObjsList().clear();
        FightControl::objRefCount = 0;
    }

    // A budget of replacements of one normal kind drawn with kSheet, and the coin's record:
    // what a death needs to place a replacement and drop a coin.
    void budget(int troopCount) {
        GameInfo::currTroopVO->setTroopCount(troopCount);
        auto kind = test_actors::spawn(0, kEnemy);
        kind->setIcon(kSheet);
        FightControl::npcRoleList = {kind};
        ResInfo::getResImgList().put(kSheet, test_actors::sheet(kSheet));
        ResInfo::getObjsList().put(ItemConst::RESID_COIN, test_actors::sheet(ItemConst::RESID_COIN));
        LoadInfo::startLoadList = std::make_shared<HashMap<std::shared_ptr<StartLoad>>>();
        LoadInfo::startLoadList->put(RoleConst::NPC, std::make_shared<StartLoad>(3, RoleConst::NPC));
        GameInfo::itemList = std::make_shared<HashMap<std::shared_ptr<Item>>>();
    }
    int replacements() const {
        int n = 0;
        for (const auto& line : traced) n += line.rfind("spawn 3", 0) == 0;
        return n;
    }

    std::shared_ptr<Npc> enemy(int index, double x = 900, int unitType = RoleConst::UNIT_NORMAL) {
        return std::static_pointer_cast<Npc>(fighter("3" + std::to_string(kEnemy) + std::to_string(index), kEnemy,
                                                     RoleConst::NPC, x, 500, index, unitType));
    }
    std::shared_ptr<Character> mainHero() {
        return fighter("1" + std::to_string(kMainHero) + "0", kMainHero, RoleConst::PLAYER, 300, 500);
    }
};

TEST_F(NpcLoopsTest, ANormalUnitChasesOrTurnsTimidAndABossAlwaysChasesOften) {
    auto chaser = enemy(1);
    // The delay, the wait, then the plan: 0 chases.
    MyNumberUtil::Scripted::give({6000, 5000, 0});
    chaser->doNpcAI();
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
    EXPECT_EQ(chaser->status, RoleConst::MOVE);
    runFor(5999);
    EXPECT_EQ(chaser->status, RoleConst::MOVE);
    runFor(1);
    EXPECT_EQ(chaser->status, RoleConst::NORMAL);  // stands until the next decision
    MyNumberUtil::Scripted::give({6000, 5000, 0});
    runFor(4999);
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 3u);
    runFor(1);
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
    chaser->clearTid();

    auto timid = enemy(2);
    // ... 1 turns timid 7000 ms later; the next decision 3000 ms after that.
    MyNumberUtil::Scripted::give({6000, 5000, 1, 7000});
    timid->doNpcAI();
    runFor(6999);
    EXPECT_EQ(timid->behavior, RoleConst::BEHAVIOR_NORMAL);
    MyNumberUtil::Scripted::give({3000});
    runFor(1);
    EXPECT_EQ(timid->behavior, RoleConst::BEHAVIOR_TIMID);
    EXPECT_EQ(timid->status, RoleConst::MOVE);
    MyNumberUtil::Scripted::give({6000, 5000, 0});
    runFor(3000);
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
    EXPECT_EQ(timid->behavior, RoleConst::BEHAVIOR_NORMAL);  // each decision starts normal
    timid->clearTid();

    auto boss = enemy(3, 900, RoleConst::UNIT_BOSS);
    // ... a boss draws no plan: its own delay, and no wait.
    MyNumberUtil::Scripted::give({6000, 5000, 2500});
    boss->doNpcAI();
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
    MyNumberUtil::Scripted::give({6000, 5000, 2000});
    runFor(2500);
    EXPECT_EQ(boss->status, RoleConst::MOVE);  // stood, and moved on at once
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
}

TEST_F(NpcLoopsTest, TheLoopStopsAfterTheFightAndWithItsEnemy) {
    auto npc = enemy(1);
    const std::size_t idle = loop.pendingCallCount();
    MyNumberUtil::Scripted::give({6000, 5000, 0});
    npc->doNpcAI();
    FightInfo::gameStatus = GameConst::END;
    runFor(20000);  // the steps already scheduled run once, then nothing more
    EXPECT_EQ(npc->actionTid, 0u);
    EXPECT_EQ(loop.pendingCallCount(), idle);
    FightInfo::gameStatus = GameConst::START;
    npc->clearCharacter();
    npc->doNpcAI();
    EXPECT_EQ(loop.pendingCallCount(), idle);
}

TEST_F(NpcLoopsTest, ANormalUnitDyingWhileOthersStandAsksForAReplacementAndADropAndGivesTheKill) {
    mainHero();
    budget(5);
    FightControl::roleRefCount = 2;
    auto dying = enemy(1, 900);
    enemy(2, 1200);
    // The replacement's kind and point, then a coin.
    MyNumberUtil::Scripted::give({0, 1000, 400, 1, 1});
    dying->doDie();
    EXPECT_EQ(replacements(), 1);
    EXPECT_EQ(FightControl::roleRefCount, 3);
    ASSERT_EQ(GameInfo::itemList->getLength(), 1u);
    EXPECT_DOUBLE_EQ(GameInfo::itemList->getValues()[0]->x(), 900);
    EXPECT_EQ(UserInfo::rewardVO->exp, 15);
    EXPECT_EQ(UserInfo::rewardVO->killCount, 1);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);

    // While the main hero is down a kill earns nothing.
    FightInfo::mainHero->status = RoleConst::DIE;
    enemy(3, 1300)->doDie();
    EXPECT_EQ(UserInfo::rewardVO->exp, 15);
    EXPECT_EQ(UserInfo::rewardVO->killCount, 1);
}

TEST_F(NpcLoopsTest, TheLastEnemyWinsTheSceneHalfASecondLaterWhateverTheBudget) {
    mainHero();
    FightControl::roleRefCount = 0;
    budget(5);
    enemy(1)->doDie();
    EXPECT_EQ(replacements(), 0);
    EXPECT_EQ(FightInfo::fightStatus, GameConst::STAT_VICTORY);
    runFor(499);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    runFor(1);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_EQ(tracedCount("scene won"), 1);
}

TEST_F(NpcLoopsTest, BossesWinTheSceneWhenTheLastFallsAndTheCleanUpKillsTheRest) {
    mainHero();
    FightControl::bossRoleList = {test_actors::spawn(2, kEnemy), test_actors::spawn(3, kEnemy)};
    // Two bosses, the last also the last enemy: the scene ends at once.
    enemy(2, 800, RoleConst::UNIT_BOSS)->doDie();
    EXPECT_EQ(FightControl::bossDieCount, 1);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    enemy(3, 800, RoleConst::UNIT_BOSS)->doDie();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_EQ(UserInfo::rewardVO->exp, 2 * 15);

    // The last boss with normal enemies left: they all die at once, each counted, and the
    // scene ends 500 ms later.
    FightInfo::gameStatus = GameConst::START;
    FightControl::bossDieCount = 0;
    FightControl::bossRoleList = {test_actors::spawn(4, kEnemy)};
    UserInfo::rewardVO->exp = 0;
    budget(5);
    auto left = enemy(5, 1000);
    auto right = enemy(6, 1400);
    enemy(4, 800, RoleConst::UNIT_BOSS)->doDie();
    EXPECT_EQ(left->status, RoleConst::DIE);
    EXPECT_EQ(right->status, RoleConst::DIE);
    EXPECT_EQ(GameInfo::roleList->getLength(), 1u);  // the main hero
    EXPECT_EQ(UserInfo::rewardVO->exp, 3 * 15);
    // The first of them still saw the other standing and asked for a replacement, which
    // the clean-up no longer places.
    EXPECT_EQ(replacements(), 0);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    runFor(500);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
}

TEST_F(NpcLoopsTest, ADeathOutsideAFightCountsNothing) {
    mainHero();
    FightControl::bossRoleList = {test_actors::spawn(2, kEnemy)};
    FightInfo::gameStatus = GameConst::END;
    enemy(2, 800, RoleConst::UNIT_BOSS)->doDie();
    EXPECT_EQ(FightControl::bossDieCount, 0);
    EXPECT_EQ(UserInfo::rewardVO->exp, 0);
}

}  // namespace
