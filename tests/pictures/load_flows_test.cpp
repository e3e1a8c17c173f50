// Spawn lists of the main menu and of a battle, and the flows that lead through the preload
// to their screens.

#include "GameFixture.h"
#include "engine/conf/ItemConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/loader/ImgLoader.h"
#include "game/control/AssetsControl.h"
#include "game/control/FightControl.h"
#include "game/control/HeroControl.h"
#include "game/control/MainControl.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/record/TroopVO.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/GameView.h"
#include "game/view/game/ui/UILayer.h"

namespace {

// Builds a small world of three heroes, a profile with bonuses and a stage with one normal unit
// and one boss. The initLoadInfo calls of FightControl and MainControl turn profile and records
// into spawn lists, which are checked for order, place and stats. The flow tests then start a load
// through AssetsControl, run the loop until nothing is pending and look at which screen is
// current. Spawn lists, the open level and the gameInit flag are static, so the destructor puts
// them back.
class LoadFlowsTest : public GameFixture {
protected:
    LoadFlowsTest() {
        // The leader and two partners get the same template, so differences between them come only
        // from the profile.
        for (int id : {11000030, 11000002, 11000005}) hero(id, 500, 100, 5);
        user().getPartnerHeros().put(11000002, 11000002);
        user().getPartnerHeros().put(11000005, 11000005);
        user().setHp(50);
        user().setMp(0);
        user().setSpeed(3);
        // Level 3 for the leader; the party's HP and MP sums below build on it.
        HeroControl::setHeroInfo(11000030, 3, 0);
        troop = std::make_shared<TroopVO>();
        troop->setId(1);
        troop->setLevel(2);
        troop->setMapId(1);
        auto units = std::make_shared<TroopVO::UnitList>();
        for (auto [id, type] : {std::pair{11100001, RoleConst::UNIT_NORMAL}, std::pair{11100009, RoleConst::UNIT_BOSS}}) {
            auto unit = std::make_shared<UnitVO>();
            unit->setId(id);
            unit->setType(type);
            units->put(id, unit);
            // Enemies need a unit record too; theirs has 800 HP, 40 MP and speed 4.
            hero(id, 800, 40, 4);
        }
        troop->setUnitList(units);
        ResInfo::getTroopList().put(1, troop);
        // Every unit is drawn with the stand-in sheet, whose file is missing: its load fails
        // on a later turn.
        ResInfo::getResImgList().put(81000000, record(81000000, ResConst::TYPE_ROLE));
    }
    ~LoadFlowsTest() override {
        FightControl::dispose();
        FightControl::itemUseStat.clear();
        MainControl::playerRoleList.clear();
        GameInfo::gameInit = false;
        GameInfo::levelOpenId = 1;
    }
    // Registers a unit record at full HP and MP. It serves the heroes and the enemies alike.
    void hero(int id, int hp, int mp, int speed) {
        auto vo = std::make_shared<RoleVO>();
        vo->setRoleId(id);
        vo->setLv(1);
        vo->setHp(hp);
        vo->setMaxHp(hp);
        vo->setMaxMag(mp);
        vo->setMag(mp);
        vo->setSpd(speed);
        ResInfo::getRoleVOList().put(id, vo);
    }
    UserVO& user() { return *UserInfo::userVO; }
    std::shared_ptr<TroopVO> troop;
};

TEST_F(LoadFlowsTest, BattlePartyAndEnemiesFromProfileAndTroop) {
    FightControl::initLoadInfo(*troop);
    // A reference to the static list, which a later initLoadInfo fills anew.
    const auto& party = FightControl::playerRoleList;
    ASSERT_EQ(party.size(), 3u);
    // The members share one x and stand 100 apart downwards, in party order.
    const std::vector<int> ys{400, 500, 600};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(party[i]->getIndex(), static_cast<int>(i));
        EXPECT_EQ(party[i]->getLocX(), 200);
        EXPECT_EQ(party[i]->getLocY(), ys[i]);
    }
    // Level 3, template HP 500 and MP 100, bonus 50 HP and 0 MP.
    EXPECT_EQ(party[0]->getHp(), 850);
    // The template's 100, no bonus and 60 for level 3. The HP above is made the same way: 500 + 50
    // + 3 × 100 = 850.
    EXPECT_EQ(party[0]->getMp(), 160);
    // Template speed 5 plus the profile's 3.
    EXPECT_EQ(party[0]->getSpeed(), 8);
    auto heroes = LoadInfo::startLoadList->getValue(RoleConst::PLAYER);
    // The key joins a digit for the side, the unit id and an index: 1, 11000030 and 0 give
    // 1110000300. Enemies start with 3.
    EXPECT_EQ(heroes->getRoleList().getValue("1110000300"), party[0]);

    ASSERT_EQ(FightControl::npcRoleList.size(), 1u);
    ASSERT_EQ(FightControl::bossRoleList.size(), 1u);
    const auto& boss = FightControl::bossRoleList[0];
    // The template's 4 and one more for a boss.
    EXPECT_EQ(boss->getSpeed(), 5);
    // The template's 40 plus 100 for each of the stage's two levels.
    EXPECT_EQ(boss->getMp(), 40 + 2 * 100);
    // The expected value comes from the same calculation, so this checks that type, record and
    // level are passed on, not the formula itself.
    EXPECT_EQ(boss->getHp(),
              ValueCalcControl::getNpcHpValue(RoleConst::UNIT_BOSS, *ResInfo::getRoleVOList().getValue(11100009), 2));
    EXPECT_EQ(boss->getLocX(), 400);
    EXPECT_EQ(LoadInfo::startLoadList->getValue(RoleConst::NPC)->getRoleList().getKeys(),
              (std::vector<std::string>{"3111000010", "3111000090"}));
}

// Levels from the profile and stats from the data add up without overflowing.
TEST_F(LoadFlowsTest, BattleStatSumsSaturate) {
    constexpr int kMax = 2147483647;
    // Only 10 below the int maximum, so the template's 500 HP alone pushes the sum over it. MP and
    // speed are set up the same way.
    user().setHp(kMax - 10);
    user().setMp(kMax - 5);
    user().setSpeed(kMax);
    // 30000000 × 100 is 3000000000, above the maximum of 2147483647, so the product has to be
    // limited as well as the sum.
    HeroControl::setHeroInfo(11000030, 30000000, 0);  // lv × 100 alone leaves the int range
    ResInfo::getRoleVOList().getValue(11100009)->setSpd(kMax);
    troop->setLevel(kMax);
    FightControl::initLoadInfo(*troop);
    const auto& leader = FightControl::playerRoleList.at(0);
    EXPECT_EQ(leader->getHp(), kMax);
    EXPECT_EQ(leader->getMp(), kMax);
    EXPECT_EQ(leader->getSpeed(), kMax);
    EXPECT_EQ(FightControl::npcRoleList.at(0)->getMp(), kMax);
    EXPECT_EQ(FightControl::bossRoleList.at(0)->getSpeed(), kMax);
}

TEST_F(LoadFlowsTest, ArmedItemsAreUsedUpByTheLoadAndSavedOnlyWhenTaken) {
    FightControl::initLoadInfo(*troop);
    // With nothing armed the load writes no save.
    EXPECT_EQ(store.flushCount(), 0);
    // Armed directly in the set, under the item's id as text.
    GameInfo::getItemStatSet()["25500008"] = 1;
    FightControl::initLoadInfo(*troop);
    EXPECT_EQ(FightControl::itemUseStat, std::vector<int>{ItemConst::SPIRIT_MAGIC});
    // The load moves armed items into itemUseStat and saves the emptied set, so an item counts for
    // one battle only.
    EXPECT_TRUE(GameInfo::getItemStatSet().empty());
    EXPECT_EQ(store.flushCount(), 1);
    // The next battle has only its own armed items: none.
    FightControl::initLoadInfo(*troop);
    EXPECT_TRUE(FightControl::itemUseStat.empty());
}

TEST_F(LoadFlowsTest, PartyMemberWithoutAUnitRecordIsLeftOut) {
    // The leader has no record now. He is skipped with a diagnostic, and the partners close up, so
    // the first one gets index 0.
    ResInfo::getRoleVOList().remove(11000030);
    FightControl::initLoadInfo(*troop);
    ASSERT_EQ(FightControl::playerRoleList.size(), 2u);
    EXPECT_EQ(FightControl::playerRoleList[0]->getRoleId(), 11000002);
    EXPECT_EQ(FightControl::playerRoleList[0]->getIndex(), 0);
    MainControl::initLoadInfo();
    EXPECT_EQ(MainControl::playerRoleList.size(), 2u);
    EXPECT_FALSE(diagnostics.empty());
}

TEST_F(LoadFlowsTest, MainMenuPartyAndCurrentStage) {
    auto stage2 = std::make_shared<TroopVO>();
    stage2->setId(2);
    ResInfo::getTroopList().put(2, stage2);
    // The open level selects the current stage by its troop id.
    GameInfo::levelOpenId = 2;
    MainControl::initLoadInfo();
    EXPECT_EQ(GameInfo::currTroopVO, stage2);
    const auto& party = MainControl::playerRoleList;
    ASSERT_EQ(party.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(party[i]->getLocX(), 500);
        // 40 apart here, at 400, 440 and 480, against 100 in battle.
        EXPECT_EQ(party[i]->getLocY(), 400 + 40 * static_cast<int>(i));
        EXPECT_EQ(party[i]->getHp(), 50);  // the profile's bonus alone
    }
    EXPECT_EQ(party[0]->getLv(), 3);
    GameInfo::levelOpenId = 3;  // past the last stage
    MainControl::initLoadInfo();
    // No troop has the id 3, so the choice falls back to troop 1.
    EXPECT_EQ(GameInfo::currTroopVO, troop);
}

TEST_F(LoadFlowsTest, SkillButtonsOfAHero) {
    auto role = ResInfo::getRoleVOList().getValue(11000030);
    role->setSkillNor(41000001);
    role->setSkillEx1(41000002);
    role->setSkillEx2(41000003);
    for (int id : {41000001, 41000002, 41000003}) {
        auto skill = std::make_shared<SkillVO>();
        skill->setId(id);
        // The icon ids fall in the 83000001 range: 41000002 + 42000000 = 83000002, the picture
        // expected in the second slot.
        skill->setIcon(id + 42000000);
        ResInfo::getSkillInfoList().put(id, skill);
    }
    // The flag selects the UI version of the attack button. That button fills the first slot in
    // place of the normal skill's icon; the two extra skills follow and the last slot stays null.
    const auto icons = MainControl::getIconArr(11000030, true);
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[0]->fileUrl, MainControl::ATTACK_BUTTON_UI);
    EXPECT_EQ(icons[1]->fileUrl, AssetsUtil::getUrlByResourceId(83000002));
    EXPECT_TRUE(icons[2]);
    EXPECT_FALSE(icons[3]);
    EXPECT_EQ(MainControl::getIconArr(11000030)[0]->fileUrl, MainControl::ATTACK_BUTTON);
    // An unknown hero gives null slots, so a caller must test each one before using it.
    for (const auto& icon : MainControl::getIconArr(11999999)) EXPECT_FALSE(icon);
}

TEST_F(LoadFlowsTest, BattleFlowEntersTheBattleScreenOnceLoadedEvenWithMissingFiles) {
    AssetsControl::loadGameFightRes(troop);
    // Loads finish on later turns, so the loading screen is still current right after the call.
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_LOADING);
    deliverAll();
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_GAME);
    auto game = std::dynamic_pointer_cast<GameView>(ViewManager::getView(ViewConst::VIEW_GAME));
    EXPECT_TRUE(game->uiLayer);
    // The scene is built and the party placed; with no map picture the field measures
    // nothing, so every walk-in is refused, which counts as arrived: the fight starts.
    ASSERT_TRUE(game->gameScene);
    ASSERT_TRUE(GameInfo::roleList);
    // Only the party of three is listed; the stage's two enemies have not been added at this
    // point.
    EXPECT_EQ(GameInfo::roleList->getLength(), 3u);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
}

TEST_F(LoadFlowsTest, FirstMainMenuLoadsBehindTheLogo) {
    ViewManager::enterView(ViewConst::VIEW_INIT);
    AssetsControl::loadGameMainRes();
    // With gameInit still false the logo stays up during the load, and no loading screen comes
    // between.
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_INIT);
    deliverAll();
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_MAIN);

    // Later ones show the loading screen first.
    GameInfo::gameInit = true;
    ViewManager::enterView(ViewConst::VIEW_HERO);
    AssetsControl::loadGameMainRes();
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_LOADING);
    deliverAll();
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_MAIN);
}

}  // namespace
