// The victory clean-up, the drops of defeated enemies, pick-ups while the main hero is
// down, and the partners' following over the main menu.

#include "FlowFixture.h"

#include "engine/conf/ItemConst.h"
#include "engine/ui/UIAlert.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/control/MainControl.h"
#include "game/model/item/Item.h"

namespace {

class CleanupAndDropsTest : public FlowFixture {
protected:
    CleanupAndDropsTest() {
        for (int id : {ItemConst::RESID_COIN, ItemConst::RESID_HP, ItemConst::RESID_MP}) {
            auto record = std::make_shared<ResImgVO>();
            record->setId(id);
            record->setAnimaFrame({3});
            ResInfo::getObjsList().put(id, record);
        }
    }
    ~CleanupAndDropsTest() override { MainControl::playerRoleList.clear(); }
    static std::vector<std::shared_ptr<Item>> items() {
        return GameInfo::itemList ? GameInfo::itemList->getValues() : std::vector<std::shared_ptr<Item>>{};
    }
};

TEST_F(CleanupAndDropsTest, TheLastBossKillsTheEnemiesPresentCountsThemAndPlacesNoReplacement) {
    troop->setSceneCount(1);
    troop->setTroopCount(10);
    startBattle();
    auto boss = actor(key(3, kBoss, 2));
    ASSERT_TRUE(boss);
    // Two more normal enemies through the budget: three stand beside the boss.
    FightControl::addNpcToScene();
    FightControl::addNpcToScene();
    ASSERT_EQ(living(RoleConst::NPC).size(), 4u);
    const int placed = tracedStarting("spawn 3");
    boss->doDie();
    EXPECT_TRUE(living(RoleConst::NPC).empty());
    EXPECT_EQ(living(RoleConst::PLAYER).size(), 1u);
    EXPECT_EQ(GameInfo::roleList->getLength(), 1u);
    EXPECT_EQ(UserInfo::rewardVO->killCount, 4);
    EXPECT_EQ(UserInfo::rewardVO->exp, 4 * 5);
    EXPECT_EQ(tracedStarting("spawn 3"), placed);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    runFor(500);
    EXPECT_EQ(tracedCount("scene won"), 1);

    // The next scene start places replacements again.
    GameControl::reStartGame();
    walkIn();
    FightControl::addNpcToScene();
    EXPECT_EQ(tracedStarting("spawn 3"), placed + 2 + 1);
}

TEST_F(CleanupAndDropsTest, ADropRollsOneInThreeThenTheKindAndLiesDepthSortedUnderItsKey) {
    startBattle();
    struct Case {
        std::vector<int> rolls;
        int dropped;  // record id, 0 for nothing
    };
    const std::vector<Case> cases{
        {{2}, 0},
        {{1, 8}, ItemConst::RESID_COIN},
        {{1, 9, 1}, ItemConst::RESID_HP},
        {{1, 10, 2}, ItemConst::RESID_MP},
    };
    double y = 700;
    for (const Case& c : cases) {
        const std::size_t before = items().size();
        MyNumberUtil::Scripted::give(c.rolls);
        GameControl::addGameItem({900, y});
        EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
        ASSERT_EQ(items().size(), before + (c.dropped ? 1 : 0)) << c.dropped;
        if (c.dropped) {
            const auto item = items().back();
            EXPECT_EQ(item->resId, c.dropped);
            EXPECT_EQ(item->objKey, std::to_string(c.dropped) + std::to_string(FightControl::objRefCount));
            EXPECT_EQ(item->y(), y);
            EXPECT_TRUE(item->isShowShadow);
        }
        y -= 100;  // each drop higher than the one before: it goes behind
    }
    const auto all = items();
    ASSERT_EQ(all.size(), 3u);
    const auto& layer = *scene()->itemLayer;
    EXPECT_LT(layer.childIndex(*all[2]), layer.childIndex(*all[1]));
    EXPECT_LT(layer.childIndex(*all[1]), layer.childIndex(*all[0]));

    // A record missing from the data drops nothing and says so.
    ResInfo::getObjsList().remove(ItemConst::RESID_COIN);
    MyNumberUtil::Scripted::give({1, 1});
    GameControl::addGameItem({900, 500});
    EXPECT_EQ(items().size(), 3u);
    EXPECT_EQ(problems(), 1);
}

TEST_F(CleanupAndDropsTest, WithTheMainHeroDownPickUpsWaitForHimToStandAgainOrForTheSceneToEnd) {
    partners({kPartner});
    startBattle();
    auto partner = actor(key(1, kPartner, 1));
    UserInfo::userVO->setGold(5000);
    const Point fell{700, 500};
    FightInfo::mainHero->setLocation(fell.x, fell.y);
    FightInfo::mainHero->doDie();
    MyNumberUtil::Scripted::give({1, 1});
    GameControl::addGameItem(fell);
    ASSERT_EQ(items().size(), 1u);
    // The partner walks over it: nobody collects without the main hero's heartbeat.
    partner->clearTid();
    partner->setLocation(fell.x, fell.y);
    partner->moveAction();
    runFor(1000);
    EXPECT_EQ(items().size(), 1u);

    UIAlert::doClose(UIAlert::YES);  // the revival, 3000 of the 5000 gold
    auto hero = FightInfo::mainHero;
    ASSERT_TRUE(hero);
    hero->moveAction();
    runFor(200);
    EXPECT_TRUE(items().empty());
    EXPECT_GT(UserInfo::userVO->getGold(), 2000);

    // One more, left lying when the scene ends.
    MyNumberUtil::Scripted::give({1, 1});
    GameControl::addGameItem({1500, 400});
    auto left = items().front();
    GameControl::enterNextScene();
    EXPECT_TRUE(items().empty());
    EXPECT_FALSE(left->parent());
}

TEST_F(CleanupAndDropsTest, PartnersFollowAgainOverTheMainMenuWithOneLoopEachAndClearingStopsThem) {
    partners({kPartner, kSecond});
    ViewManager::currViewName = ViewConst::VIEW_MAIN;
    FightInfo::gameStatus = GameConst::END;
    for (int i : {0, 1, 2}) {
        auto record = RoleLoadVO::createRoleLoadVO(i, std::vector{kMain, kPartner, kSecond}[i], "unit", kSheet, kSheet,
                                                   1, 600, 100, 0, 500, 400 + 40 * i, 5, RoleConst::UNIT_NORMAL);
        MainControl::playerRoleList.push_back(record);
    }
    LoadInfo::startLoadList = std::make_shared<HashMap<std::shared_ptr<StartLoad>>>();
    LoadInfo::startLoadList->put(RoleConst::PLAYER, std::make_shared<StartLoad>(1, RoleConst::PLAYER));
    const std::size_t idle = loop.pendingCallCount();
    auto menu = GameScene::create();
    stage->addChild(menu);
    menu->init();
    menu->roleLayer->initMainRole();
    runFor(2000);
    const std::size_t running = loop.pendingCallCount();  // a heartbeat and two follow steps
    // A store opened and closed over the menu within 500 ms: the follow starts again twice.
    GameControl::partnerFollowHero();
    runFor(100);
    GameControl::partnerFollowHero();
    EXPECT_EQ(loop.pendingCallCount(), running);
    runFor(2000);
    EXPECT_EQ(loop.pendingCallCount(), running);
    GameControl::clearHeros();
    EXPECT_FALSE(GameInfo::roleList);
    runFor(2000);
    EXPECT_EQ(loop.pendingCallCount(), idle);
    // Outside the main menu it does nothing.
    ViewManager::currViewName = ViewConst::VIEW_GAME;
    GameControl::partnerFollowHero();
    EXPECT_EQ(loop.pendingCallCount(), idle);
}

}  // namespace
