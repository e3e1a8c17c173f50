#include "game/view/game/ui/BossHpView.h"
#include "game/view/game/ui/UILayer.h"
#include "ArenaFixture.h"

#include "engine/utils/MyNumberUtil.h"
#include "game/control/RoleControl.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace {

class SpawningTest : public ArenaFixture {
protected:
    SpawningTest() {
        qv::log::setVerbose(true);
        troopOnMap(MapConst::TYPE_1);
        ViewManager::initLayers(*stage);
        ViewManager::viewMap.put(ViewConst::VIEW_DIALOGUE, std::make_shared<DialogueView>());
        GameInfo::currTroopVO->setLevel(1);
        GameInfo::currTroopVO->setSceneCount(0);
    }
    ~SpawningTest() override { qv::log::setVerbose(false); }

    // The three heroes of the party, as the battle load numbers them.
    // The last is slower than the profile's speed 6: its walk takes 600 + 600 × 3 / 6 ms.
    void partyOfThree() {
        UserInfo::userVO->getPartnerHeros().put(11000002, 11000002);
        UserInfo::userVO->getPartnerHeros().put(11000005, 11000005);
        UserInfo::userVO->setSpeed(6);
        const int ids[] = {kHeroId, 11000002, 11000005};
        for (int i = 0; i < 3; ++i) {
            FightControl::playerRoleList.push_back(record(i, ids[i], 200, 400 + 100 * i));
            FightControl::playerRoleList.back()->setSpeed(i == 2 ? 3 : 6);
        }
        FightInfo::gameStatus = GameConst::REDEY;
    }
    std::vector<std::string> traced(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& line : diagnostics)
            if (auto at = line.find("] " + prefix); at != std::string::npos) lines.push_back(line.substr(at + 2));
        return lines;
    }
    std::shared_ptr<Character> actor(const std::string& key) const { return GameInfo::roleList->getValue(key); }
};

TEST_F(SpawningTest, PartyWalksInFromTheLeftEdgeAndTheFightStartsAtTheLastArrival) {
    partyOfThree();
    scene->roleLayer->initGameRole();
    const std::vector<std::string> keys{"1" + std::to_string(kHeroId) + "0", "1110000021", "1110000052"};
    for (const auto& key : keys) {
        ASSERT_TRUE(actor(key)) << key;
        EXPECT_EQ(actor(key)->x(), 0);
        EXPECT_EQ(actor(key)->direction(), RoleConst::RIGHT);
    }
    EXPECT_EQ(traced("spawn "), (std::vector<std::string>{"spawn " + keys[0], "spawn " + keys[1], "spawn " + keys[2]}));
    EXPECT_EQ(FightInfo::mainHero, actor(keys[0]));
    EXPECT_EQ(FightInfo::partnerHero, actor(keys[1]));  // the first partner placed

    runFor(600);  // 200 px at 3 ms each: two have arrived
    EXPECT_EQ(actor(keys[0])->x(), 200);
    EXPECT_EQ(actor(keys[1])->x(), 200);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    runFor(299);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    runFor(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(actor(keys[i])->x(), 200);
        EXPECT_EQ(actor(keys[i])->y(), 400 + 100 * i);
        EXPECT_EQ(actor(keys[i])->status, RoleConst::NORMAL);
    }
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    EXPECT_EQ(traced("show DialogueView"), (std::vector<std::string>{"show DialogueView"}));
    EXPECT_EQ(traced("status START").size(), 1u);
}

TEST_F(SpawningTest, EnemiesAtDrawnPointsNumberedOnThenTheBossesWithTheirBars) {
    FightControl::npcRoleList = {record(0, 11100001, 0, 0), record(0, 11100002, 0, 0)};
    FightControl::bossRoleList = {record(0, 11200001, 0, 0, RoleConst::UNIT_BOSS),
                                  record(0, 11200002, 0, 0, RoleConst::UNIT_BOSS)};
    GameInfo::currTroopVO->setSceneCount(3);
    GameInfo::currScene = 3;  // the last scene
    // Per enemy: the kind, then x in 600..1040, then y in 320..717. Kind 0 is drawn twice.
    MyNumberUtil::Scripted::give({0, 600, 320, 1, 1040, 717, 0, 700, 500});
    scene->roleLayer->initGameRole();
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);

    struct Want {
        std::string key;
        double x, y;
    };
    const Want wants[] = {{"3111000011", 600, 320}, {"3111000022", 1040, 717}, {"3111000013", 700, 500},
                          {"3112000014", 800, 517}, {"3112000025", 800, 517}};
    for (const Want& w : wants) {
        auto enemy = actor(w.key);
        ASSERT_TRUE(enemy) << w.key;
        EXPECT_EQ(enemy->x(), w.x) << w.key;
        EXPECT_EQ(enemy->y(), w.y) << w.key;
        EXPECT_EQ(enemy->direction(), RoleConst::LEFT);
        EXPECT_EQ(enemy->type, RoleConst::NPC);
        EXPECT_EQ(enemy->playerID, 3);
    }
    EXPECT_EQ(GameInfo::roleList->getLength(), 5u);
    EXPECT_EQ(FightControl::roleRefCount, 5);
    // The kind drawn again keeps its last point and number; the enemy placed first keeps its own.
    EXPECT_EQ(FightControl::npcRoleList[0]->getIndex(), 3);
    ASSERT_TRUE(game->uiLayer->bossHpView);
    ASSERT_EQ(game->uiLayer->bossHpView->numChildren(), FightControl::bossRoleList.size());
    for (std::size_t k = 0; k < FightControl::bossRoleList.size(); ++k)
        EXPECT_EQ(std::static_pointer_cast<BossHpView>(game->uiLayer->bossHpView->childAt(k))->roleLoad(),
                  FightControl::bossRoleList[k]);

    // Not the last scene: no bosses.
    GameInfo::currScene = 1;
    GameInfo::currTroopVO->setSceneCount(2);
    FightControl::roleRefCount = 0;
    game->uiLayer->removeBossHpView();
    scene->roleLayer->initGameRole();
    EXPECT_EQ(GameInfo::roleList->getLength(), 2u);
    EXPECT_FALSE(game->uiLayer->bossHpView);

    // No normal kind: no normal enemy, and no draw.
    FightControl::npcRoleList.clear();
    scene->roleLayer->initGameRole();
    EXPECT_EQ(GameInfo::roleList->getLength(), 0u);
}

TEST_F(SpawningTest, AnEnemysFirstAiStepIsCancelledByClearTid) {
    const std::size_t before = loop.pendingCallCount();
    scene->roleLayer->addCharacter(enemies, record(0, 11100001, 700, 500));
    auto enemy = actor("3111000011");
    ASSERT_TRUE(enemy);
    EXPECT_NE(enemy->actionTid, 0u);
    EXPECT_EQ(loop.pendingCallCount(), before + 1);
    runFor(999);
    enemy->clearTid();
    EXPECT_EQ(loop.pendingCallCount(), before);

    // Left alone it runs after 1000 ms: the first decision, which stores the next step.
    scene->roleLayer->addCharacter(enemies, record(0, 11100001, 700, 500));
    auto second = actor("3111000012");
    const qv::CallId firstStep = second->actionTid;
    runFor(1000);
    EXPECT_NE(second->actionTid, 0u);
    EXPECT_NE(second->actionTid, firstStep);
    EXPECT_EQ(loop.pendingCallCount(), before + 1);
}

TEST_F(SpawningTest, ARevivedHeroStandsWhereItFellWithoutWalkInOrDialogue) {
    FightInfo::gameStatus = GameConst::START;
    scene->roleLayer->addHero(party, record(0, kHeroId, 200, 400), Point{930, 610});
    auto hero = actor("1" + std::to_string(kHeroId) + "0");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->x(), 930);
    EXPECT_EQ(hero->y(), 610);
    EXPECT_EQ(hero->status, RoleConst::NORMAL);
    EXPECT_EQ(FightInfo::mainHero, hero);
    runFor(2000);
    EXPECT_EQ(hero->x(), 930);
    EXPECT_TRUE(traced("show DialogueView").empty());
    EXPECT_EQ(traced("spawn "), (std::vector<std::string>{"spawn 1" + std::to_string(kHeroId) + "0"}));
    // No sheet record: nothing placed, one diagnostic.
    auto lost = record(1, 11000002, 200, 500);
    lost->setIcon(81999999);
    scene->roleLayer->addHero(party, lost, Point{0, 0});
    EXPECT_EQ(GameInfo::roleList->getLength(), 1u);
    EXPECT_EQ(std::count_if(diagnostics.begin(), diagnostics.end(),
                            [](const std::string& d) { return d.find("81999999") != std::string::npos; }),
              1);
}

TEST_F(SpawningTest, ASecondSheetIsJoinedOnceWhateverPlacesItAgain) {
    constexpr int kFirst = 81000027, kSecond = 81000028;
    auto joined = sheetWithFigures(kFirst, 10);
    joined->setId2(kSecond);
    sheetWithFigures(kSecond, 4);
    const auto secondPicture = BitmapInfo::resBdList.getValue(kSecond)->front().bitmap;
    auto heroine = record(0, kHeroId, 200, 400);
    heroine->setIcon(kFirst);
    FightControl::playerRoleList = {heroine};
    for (int sceneNo = 0; sceneNo < 3; ++sceneNo) {
        game->clearView();
        scene->init();
        scene->roleLayer->initGameRole();
        // A second heroine of the same sheet in the same scene.
        scene->roleLayer->addCharacter(party, record(1, 11000002, 200, 500));
        auto again = record(2, 11000005, 200, 600);
        again->setIcon(kFirst);
        scene->roleLayer->addCharacter(party, again);
        const auto list = BitmapInfo::resBdList.getValue(kFirst);
        ASSERT_EQ(list->size(), 14u) << sceneNo;
        EXPECT_EQ(list->at(10).bitmap, secondPicture);
    }
    // The cache still releases each picture once.
    const std::size_t released = BitmapInfo::TestAccess::releasedCount();
    BitmapInfo::clearResBd();
    // The three map pictures and the one figure picture of each of the three sheets.
    EXPECT_EQ(BitmapInfo::TestAccess::releasedCount() - released, 6u);
}

TEST_F(SpawningTest, TheFightStartsWhenEveryPlacedMemberHasArrivedOrBeenRefused) {
    partyOfThree();
    // The second partner has no sheet: it is not placed. The first walks to a point the
    // walk refuses (outside the field), which counts as arrived at once.
    FightControl::playerRoleList[2]->setIcon(81999999);
    FightControl::playerRoleList[1]->setLocY(100);
    scene->roleLayer->initGameRole();
    EXPECT_EQ(GameInfo::roleList->getLength(), 2u);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    runFor(600);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);

    // A party whose every walk is refused starts at once, once all are placed.
    FightInfo::gameStatus = GameConst::REDEY;
    game->clearView();
    scene->init();
    for (const auto& member : FightControl::playerRoleList) member->setLocY(100);
    scene->roleLayer->initGameRole();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    EXPECT_EQ(traced("status START").size(), 2u);
}

TEST_F(SpawningTest, TheMainMenuPartyWalksInAndEachArrivalSetsEnd) {
    ViewManager::currViewName = ViewConst::VIEW_MAIN;
    FightInfo::gameStatus = GameConst::START;
    auto item = Item::create(nullptr);
    GameInfo::itemList->put("x", item);
    MainControl::playerRoleList = {record(0, kHeroId, 500, 400), record(1, 11000002, 500, 440)};
    scene->roleLayer->initMainRole();
    EXPECT_EQ(GameInfo::roleList->getLength(), 2u);
    EXPECT_EQ(GameInfo::itemList->getLength(), 1u);  // the pick-ups are left alone
    EXPECT_FALSE(FightInfo::mainHero);               // no battle view: no main hero
    EXPECT_EQ(traced("spawn ").size(), 2u);
    runFor(1500);  // 500 px at 3 ms each
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_EQ(actor("1110000021")->x(), 500);
}

}  // namespace
