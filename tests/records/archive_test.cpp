/*
 * Checks that the player's profile and stage progress survive saving, loading and resetting. The
 * state lives in static holders (UserInfo, GameInfo, ResInfo), and ArchiveManager moves it to and
 * from whatever store ctx.store points at, mostly one in memory. A typical test changes the
 * holders or the stored JSON, loads, then reads the holders back and counts the lines logged on
 * the way. Unit and stage lists have to be filled before a load, because loaded heroes are checked
 * against the units and stage results are written into the stage records. The last tests cover
 * equipment bonuses and item stocks.
 */
#include "RecordsFixture.h"

#include "engine/conf/MainConst.h"
#include "game/control/ArchiveManager.h"
#include "game/control/HeroControl.h"
#include "platform/store/FileStore.h"
#include "platform/store/MemoryStore.h"

#include <filesystem>

namespace {

using Json = qv::Store::Value;

// The base constructor has already emptied the holders when this one runs, so the lists filled
// here stay for the test. The member store is built before the constructor body too, so its
// address can be handed to ctx.
class ArchiveTest : public RecordsFixture {
protected:
    ArchiveTest() {
        ctx.store = &store;
        // The units the profile may name.
        ResInfo::setUnitInfo(*doc(R"(<Objects><obj id="11000030"/><obj id="11000002"/><obj id="11000008"/>
            <obj id="11000011"/></Objects>)"));
        // Three stages, so that a test can save results for some and see that the others stay at
        // zero.
        ResInfo::setTroopList(*doc(R"(<Troops><Troop id="1"/><Troop id="2"/><Troop id="3"/></Troops>)"));
    }
    // Stores a profile record that differs from the saved one only where `change` says.
    void storeUser(const std::function<void(Json&)>& change) {
        // Saving first yields a complete and valid record, so only the changed field can cause a
        // diagnostic. ASSERT_TRUE leaves just this helper when it fails, not the calling test.
        ASSERT_TRUE(ArchiveManager::saveArchive());
        Json user = *store.get("userVO");
        change(user);
        store.set("userVO", user);
        // Puts the profile in memory back to its defaults, so a value seen after the load comes
        // from the store or from the loader's fallback.
        UserInfo::initUserVO();
    }
    // Counts every captured line, not just faults: with the verbose log on, "profile saved" is
    // counted as well.
    int diagnostics() const { return static_cast<int>(logLines.size()); }

    // Lets a test see the number of flushes, make the next one fail, and compare the current
    // values with those last flushed.
    qv::MemoryStore store;
};

TEST_F(ArchiveTest, ANewProfileHasTheEditionsDefaults) {
    EXPECT_EQ(UserInfo::newProfile(1)->getGold(), 12000);
    EXPECT_EQ(UserInfo::newProfile(2)->getGold(), 180000);
    UserInfo::initUserVO();
    const UserVO& user = *UserInfo::userVO;
    // The starting gold follows the release type built in, so the expectation is chosen the same
    // way and holds for either edition.
    EXPECT_EQ(user.getGold(), MainConst::releaseType == 1 ? 12000 : 180000);
    EXPECT_EQ(user.getLv(), 1);
    EXPECT_EQ(user.getNextLvExp(), 40);
    EXPECT_EQ(user.getSpeed(), 3);
    EXPECT_EQ(user.getAtk() + user.getHp() + user.getMp() + user.getDef() + user.getDge() + user.getCrk() + user.getHpSteal(), 0);
    EXPECT_EQ(user.getMainHero(), 11000030);
    EXPECT_EQ(UserInfo::userVO->getUnlockHeros().getKeys(), std::vector<std::string>{"11000030"});
    EXPECT_EQ(UserInfo::userVO->getPartnerCount(), 0);
    EXPECT_EQ(user.getPharmacyHp()->getNum(), 5);
    EXPECT_EQ(user.getPharmacyMp()->getNum(), 5);
    EXPECT_EQ(user.getExpBottle()->getNum(), 3);
    EXPECT_EQ(user.getSpiritMagic()->getId(), 25500008);
    EXPECT_EQ(user.getSpiritMagic()->getNum(), 3);
    EXPECT_EQ(user.getName(), "玩家名称");
}

// The partners are put in as 11000011, then 11000002, against numeric order, so a load that sorted
// its keys would be noticed.
TEST_F(ArchiveTest, EverySavedSetComesBackWithThePartnerOrderKept) {
    UserVO& user = *UserInfo::userVO;
    user.setName("Ann");
    user.setLv(7);
    user.setExp(90);
    user.setGold(4321);
    user.setAtk(10);
    user.setEquipHelmet(20300001);
    user.getPharmacyMp()->setNum(8);
    user.getPartnerHeros().put(11000011, 11000011);
    user.getPartnerHeros().put(11000002, 11000002);
    user.getUnlockHeros().put(11000008, 11000008);
    HeroControl::setHeroInfo(11000002, 6, 33);
    // The key is the hero id followed by the skill id: 11000002 and 41000001 give
    // "1100000241000001".
    HeroControl::setHeroSkillLv("1100000241000001", 4);
    UserInfo::buyEquipList.put(20300001, 20300001);
    GameInfo::levelOpenId = 3;
    GameInfo::hardLevelOpenId = 2;
    GameInfo::levelStatSet = Json::parse(R"({"1":[3,2016],"2":[1,800]})");
    GameInfo::hardLevelStatSet = Json::parse(R"({"1":[2,1500]})");
    GameInfo::getItemStatSet()["25500008"] = 1;
    ASSERT_TRUE(ArchiveManager::saveArchive());
    // All seven values go out in a single flush, so a failing write cannot leave some of them new
    // and others old.
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"levelOpenId", "hardLevelOpenId", "levelStatSet", "hardLevelStatSet",
                                                      "itemStatSet", "userVO", "buyEquipList"}));

    resetHolders();
    // resetHolders emptied the unit and stage lists as well. They have to be back before the load,
    // which looks up the partners among the units and fills in the stage results.
    ResInfo::setUnitInfo(*doc(R"(<Objects><obj id="11000030"/><obj id="11000002"/><obj id="11000008"/><obj id="11000011"/></Objects>)"));
    ResInfo::setTroopList(*doc(R"(<Troops><Troop id="1"/><Troop id="2"/><Troop id="3"/></Troops>)"));
    ArchiveManager::loadArchive();
    const UserVO& back = *UserInfo::userVO;
    EXPECT_EQ(back.getName(), "Ann");
    EXPECT_EQ(back.getLv(), 7);
    EXPECT_EQ(back.getExp(), 90);
    EXPECT_EQ(back.getGold(), 4321);
    EXPECT_EQ(back.getAtk(), 10);
    EXPECT_EQ(back.getEquipHelmet(), 20300001);
    EXPECT_EQ(back.getPharmacyMp()->getNum(), 8);
    EXPECT_EQ(UserInfo::userVO->getPartnerHeros().getKeys(), (std::vector<std::string>{"11000011", "11000002"}));
    // 11000030 comes first because a new profile already has it unlocked; 11000008 was added after
    // it.
    EXPECT_EQ(UserInfo::userVO->getUnlockHeros().getKeys(), (std::vector<std::string>{"11000030", "11000008"}));
    EXPECT_EQ(HeroControl::getHeroInfo(11000002)->lv, 6);
    EXPECT_EQ(HeroControl::getHeroInfo(11000002)->exp, 33);
    EXPECT_EQ(HeroControl::getHeroSkillLv("1100000241000001"), 4);
    EXPECT_TRUE(UserInfo::buyEquipList.containsKey(20300001));
    EXPECT_EQ(GameInfo::levelOpenId, 3);
    EXPECT_EQ(GameInfo::hardLevelOpenId, 2);
    EXPECT_EQ(GameInfo::getItemStatSet(), Json::parse(R"({"25500008":1})"));
    // The stage records took the normal mode's results.
    EXPECT_EQ(ResInfo::getTroopList().getValue(1)->getEvaluate(), 3);
    EXPECT_EQ(ResInfo::getTroopList().getValue(1)->getScore(), 2016);
    // Stage 3 has no entry in the saved set, so it keeps a zero result.
    EXPECT_EQ(ResInfo::getTroopList().getValue(3)->getEvaluate(), 0);
    EXPECT_EQ(diagnostics(), 0);
}

TEST_F(ArchiveTest, MissingValuesTakeTheirDefaults) {
    storeUser([](Json& user) {
        // Missing fields are accepted in silence, unlike wrong ones, as the zero diagnostics at
        // the end show.
        for (const char* field : {"unlockHeros", "partnerHeros", "gold", "pharmacyHp", "herosInfoSet", "nextLvExp"})
            user.erase(field);
        user["lv"] = 3;
    });
    store.remove("hardLevelOpenId");
    store.remove("itemStatSet");
    store.remove("buyEquipList");
    ArchiveManager::loadArchive();
    UserVO& user = *UserInfo::userVO;
    // The default for a missing unlock list has two heroes, while a new profile starts with
    // 11000030 alone.
    EXPECT_EQ(user.getUnlockHeros().getKeys(), (std::vector<std::string>{"11000030", "11000002"}));
    EXPECT_EQ(user.getPartnerCount(), 0);
    // Missing gold reads as 0, whereas gold of a wrong type or range falls back to the new
    // profile's amount.
    EXPECT_EQ(user.getGold(), 0);
    EXPECT_EQ(user.getPharmacyHp(), nullptr);  // made when the store's cell shows it
    EXPECT_EQ(user.getNextLvExp(), 580);       // the stored level's own
    EXPECT_EQ(GameInfo::hardLevelOpenId, 1);
    EXPECT_TRUE(GameInfo::getItemStatSet().empty());
    EXPECT_EQ(UserInfo::buyEquipList.getLength(), 0u);
    EXPECT_EQ(diagnostics(), 0);
}

TEST_F(ArchiveTest, WrongOrOutOfRangeValuesTakeTheNewProfilesWithADiagnosticEach) {
    // Each row stores one bad value and tells how to recognise the fallback. Numbers in quotes are
    // not converted ("5" is no level), 1e30 does not fit the field, and a wrong unlock list gives
    // the same two heroes as a missing one. The checks capture nothing and read the holders when
    // called, after the load.
    const struct { const char* field; Json stored; std::function<bool()> taken; } cases[] = {
        {"lv", 0, [] { return UserInfo::userVO->getLv() == 1; }},
        {"lv", "5", [] { return UserInfo::userVO->getLv() == 1; }},
        {"gold", -10, [] { return UserInfo::userVO->getGold() == UserInfo::newProfileGold(); }},
        {"gold", 1e30, [] { return UserInfo::userVO->getGold() == UserInfo::newProfileGold(); }},
        {"nextLvExp", 0, [] { return UserInfo::userVO->getNextLvExp() == 40; }},
        {"mainHero", 12345678, [] { return UserInfo::userVO->getMainHero() == 11000030; }},
        {"name", 7, [] { return UserInfo::userVO->getName() == "玩家名称"; }},
        {"pharmacyMp", "many", [] { return UserInfo::userVO->getPharmacyMp()->getNum() == 5; }},
        {"expBottle", Json{{"id", 25500007}, {"num", -1}}, [] { return UserInfo::userVO->getExpBottle()->getNum() == 3; }},
        {"unlockHeros", Json::array(), [] { return UserInfo::userVO->getUnlockHeros().getLength() == 2; }},
    };
    for (const auto& c : cases) {
        // This saves the state the previous round left. That state holds fallback values only, so
        // no earlier bad value is carried over and one diagnostic per round is exact.
        storeUser([&](Json& user) { user[c.field] = c.stored; });
        // Cleared after storing, so that only lines written by the load are counted.
        logLines.clear();
        ArchiveManager::loadArchive();
        EXPECT_TRUE(c.taken()) << c.field << " " << c.stored.dump();
        // Has to be an ASSERT, because the next line reads logLines[0], which does not exist when
        // nothing was logged.
        ASSERT_EQ(diagnostics(), 1) << c.field;
        EXPECT_NE(logLines[0].find(c.field), std::string::npos) << logLines[0];
    }
}

TEST_F(ArchiveTest, AnUnknownPartnerOrHeroIsDroppedAlone) {
    // One bad entry in each set: partner 99 is no known unit, hero 12000001 has a text as its
    // value, and the record of 11000030 has level 0. Each costs one diagnostic, three in all, and
    // its neighbours stay in their order.
    storeUser([](Json& user) {
        user["partnerHeros"] = Json::parse(R"({"11000011":11000011,"99":99,"11000002":11000002})");
        user["unlockHeros"] = Json::parse(R"({"11000030":11000030,"12000001":"x","11000008":11000008})");
        user["herosInfoSet"] = Json::parse(R"({"11000030":{"roleId":11000030,"lv":0,"exp":0},"11000002":{"roleId":11000002,"lv":2,"exp":5}})");
    });
    ArchiveManager::loadArchive();
    EXPECT_EQ(UserInfo::userVO->getPartnerHeros().getKeys(), (std::vector<std::string>{"11000011", "11000002"}));
    EXPECT_EQ(UserInfo::userVO->getUnlockHeros().getKeys(), (std::vector<std::string>{"11000030", "11000008"}));
    EXPECT_EQ(UserInfo::userVO->getHerosInfoSet().getKeys(), std::vector<std::string>{"11000002"});
    EXPECT_EQ(diagnostics(), 3);
}

TEST_F(ArchiveTest, OpenStagesAndSetsOfTheWrongShape) {
    ASSERT_TRUE(ArchiveManager::saveArchive());
    // Four values are wrong, each in its own way: a stage number below 1, a text for a number, an
    // array for an object and a text for the whole profile. Each is reported once and replaced
    // without affecting the others.
    store.set("levelOpenId", 0);
    store.set("hardLevelOpenId", "x");
    store.set("levelStatSet", Json::array({1, 2}));
    store.set("userVO", "nothing");
    // A recognisable amount in memory: if the unusable profile were just skipped, the 5 would
    // still be there after the load.
    UserInfo::userVO->setGold(5);
    ArchiveManager::loadArchive();
    EXPECT_EQ(GameInfo::levelOpenId, 1);
    EXPECT_EQ(GameInfo::hardLevelOpenId, 1);
    EXPECT_TRUE(GameInfo::levelStatSet.empty());
    EXPECT_EQ(UserInfo::userVO->getGold(), UserInfo::newProfileGold());
    EXPECT_EQ(diagnostics(), 4);
}

TEST_F(ArchiveTest, AFailedSaveKeepsTheStateAndTheLastSaveAndSaysSo) {
    // Without the verbose log a wrongly reported "profile saved" would not show up in the count
    // below.
    qv::log::setVerbose(true);
    store.failNextFlush("disk full");
    UserInfo::userVO->setGold(77);
    EXPECT_FALSE(ArchiveManager::saveArchive());
    EXPECT_FALSE(ArchiveManager::checkHasArchive());  // nothing was ever written
    EXPECT_EQ(UserInfo::userVO->getGold(), 77);
    ASSERT_EQ(diagnostics(), 1);  // and no "profile saved"
    EXPECT_NE(logLines[0].find("disk full"), std::string::npos);

    ASSERT_TRUE(ArchiveManager::saveArchive());
    // The line about the failure is still in logLines, so the message of the successful save is
    // the second one.
    ASSERT_EQ(diagnostics(), 2);
    EXPECT_NE(logLines[1].find("] profile saved"), std::string::npos);
    UserInfo::userVO->setGold(99);
    store.failNextFlush("disk full");
    EXPECT_FALSE(ArchiveManager::saveArchive());
    // The failed save had 99 to write. Reading 77 shows that its values were withdrawn from the
    // store's current view, not just kept from the flushed copy.
    EXPECT_EQ((*store.get("userVO"))["gold"], 77);  // the store still says what was written
    EXPECT_EQ(store.flushed()["userVO"]["gold"], 77);
}

TEST_F(ArchiveTest, ADyingSaveLosesNothingOnDisk) {
    // The process id keeps test processes running side by side out of each other's folder; the
    // removal clears what an earlier run may have left under the same id.
    const auto folder = std::filesystem::temp_directory_path() / ("quorvane-archive-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        qv::FileStore file(folder.string());
        ctx.store = &file;
        UserInfo::userVO->setGold(111);
        ASSERT_TRUE(ArchiveManager::saveArchive());
        UserInfo::userVO->setGold(222);
        // Ends the second save after its temporary file is written, so the file with 111 has not
        // been replaced yet.
        qv::FileStore::TestAccess::stopAfterStep(file, qv::FileStore::WriteStep::WriteTemporary);
        EXPECT_FALSE(ArchiveManager::saveArchive());
    }
    // A second store on the same folder knows only what is on disk. Memory still holds 222 at this
    // point, so reading 111 proves that the load took it from the file.
    qv::FileStore reopened(folder.string());
    ctx.store = &reopened;
    ArchiveManager::loadArchive();
    EXPECT_EQ(UserInfo::userVO->getGold(), 111);
    // The local store ends with this test body while ctx lives on in the fixture, so the pointer
    // goes back to the member first.
    ctx.store = &store;
    std::filesystem::remove_all(folder);
}

TEST_F(ArchiveTest, ResetClearsTheStoreAndTheStagesOnlyWhenThereIsASave) {
    UserInfo::userVO->setGold(5);
    ArchiveManager::delArchive();  // an empty store: nothing at all happens
    EXPECT_EQ(UserInfo::userVO->getGold(), 5);

    // Progress is set in the holders and in a stage record, since a reset has to clear both along
    // with the store.
    GameInfo::levelOpenId = 3;
    ResInfo::getTroopList().getValue(2)->setIsOpen(true);
    ResInfo::getTroopList().getValue(2)->setScore(9);
    ASSERT_TRUE(ArchiveManager::saveArchive());
    ArchiveManager::delArchive();
    EXPECT_FALSE(ArchiveManager::checkHasArchive());
    EXPECT_EQ(GameInfo::levelOpenId, 1);
    EXPECT_EQ(UserInfo::userVO->getGold(), UserInfo::newProfileGold());
    EXPECT_FALSE(ResInfo::getTroopList().getValue(2)->getIsOpen());
    EXPECT_EQ(ResInfo::getTroopList().getValue(2)->getScore(), 0);
}

TEST_F(ArchiveTest, StageRecordsFollowTheMode) {
    // Stage results are read more leniently than profile fields: "2016" in quotes counts as a
    // number, and 2.9 and 800.5 are cut to 2 and 800.
    GameInfo::levelStatSet = Json::parse(R"({"1":[3,"2016"],"2":[2.9,800.5],"3":[1]})");
    // A null set stands for no results, and an open stage of 0 is raised to 1 by the call below.
    GameInfo::hardLevelStatSet = Json();
    GameInfo::hardLevelOpenId = 0;
    GameInfo::setLevelStatSet();
    auto& troops = ResInfo::getTroopList();
    EXPECT_EQ(troops.getValue(1)->getScore(), 2016);
    EXPECT_EQ(troops.getValue(2)->getEvaluate(), 2);
    EXPECT_EQ(troops.getValue(2)->getScore(), 800);
    EXPECT_EQ(troops.getValue(3)->getEvaluate(), 0);  // fewer than two values: no result
    EXPECT_EQ(GameInfo::hardLevelOpenId, 1);
    // The stage records hold one mode's results at a time. Switching to the hard mode, whose set
    // is empty, clears stage 1's rating of 3, and switching back restores it from the normal set.
    GameInfo::gameDifficulty = 2;
    GameInfo::setLevelStatSet();
    EXPECT_EQ(troops.getValue(1)->getEvaluate(), 0);
    GameInfo::gameDifficulty = 1;
    GameInfo::setLevelStatSet();
    EXPECT_EQ(troops.getValue(1)->getEvaluate(), 3);
}

TEST_F(ArchiveTest, EquipmentBonusesAndPreview) {
    ResInfo::setEquips(*doc(R"(<Objects><obj id="20100011" type="1" expropertie="81002:10;81001:10;81006:1"/>
        <obj id="20100012" type="1" expropertie="81002:25;81009:5"/><obj id="25500001" type="9" expropertie="81000:1000"/></Objects>)"));
    UserVO& user = *UserInfo::userVO;
    EXPECT_EQ(UserInfo::getEquipAttr(20100011).atk, 10);  // empty slot: the item's own values
    user.setEquipSword(20100011);
    // The sum over the worn items is computed first and then written into the profile; wearing the
    // sword alone is followed by this step before the stats are read.
    user.setUserInfo(UserInfo::getUserEquipAttr());
    EXPECT_EQ(user.getAtk(), 10);
    EXPECT_EQ(user.getMp(), 10);
    EXPECT_EQ(user.getCrk(), 1);
    EXPECT_EQ(user.getSpeed(), 3);
    EXPECT_EQ(user.getHp(), 0);
    const EquipAttrVO same = UserInfo::getEquipAttr(20100011);
    EXPECT_EQ(same.atk + same.mp + same.crk, 0);
    // The preview is the new item minus the worn one of its type: attack 25 - 10 = 15, and since
    // the new item lists neither 81001 nor 81006, mp is 0 - 10 and crk 0 - 1.
    const EquipAttrVO better = UserInfo::getEquipAttr(20100012);
    EXPECT_EQ(better.atk, 15);
    // What only the worn piece gives is lost by the swap.
    EXPECT_EQ(better.mp, -10);
    EXPECT_EQ(better.crk, -1);
    EXPECT_EQ(UserInfo::getEquipAttr(25500001).hp, 1000);
    EXPECT_EQ(UserInfo::getEquipAttr(1).type, 0);
    // Passing no bonuses leaves the stats as they are instead of clearing them.
    user.setUserInfo(std::nullopt);
    EXPECT_EQ(user.getAtk(), 10);
}

// Only the exact ids are stats, for the sum, the item's own value and the preview alike.
TEST_F(ArchiveTest, EquipmentSumAndPreviewReadTheSameKeys) {
    // The keys are compared as text. " 81002" with its blank and "081003" with its zero are other
    // keys than 81002 and 81003, so attack is 10, not 15, and defence stays 0.
    ResInfo::setEquips(*doc(R"(<Objects><obj id="20100011" type="1" expropertie="81002:10; 81002:5;081003:7"/>
        </Objects>)"));
    UserVO& user = *UserInfo::userVO;
    user.setEquipSword(20100011);
    const EquipAttrVO sum = UserInfo::getUserEquipAttr();
    EXPECT_EQ(sum.atk, ResInfo::getEquips().getValue(20100011)->getAttributeValue(81002));
    EXPECT_EQ(sum.atk, 10);
    EXPECT_EQ(sum.def, 0);
    // Own value minus worn value has to cancel out for the same item, which it does only if both
    // sides read the same keys: 10 - 10 = 0.
    const EquipAttrVO preview = UserInfo::getEquipAttr(20100011);  // the item already worn
    EXPECT_EQ(preview.atk, 0);
    EXPECT_EQ(preview.def, 0);
}

}  // namespace

namespace {

TEST_F(ArchiveTest, StocksNeverFallBelowZero) {
    // The stock is found by the item's id: 25500001 belongs to the hp potion stock, while the
    // sword's id leaves that stock at 4.
    EquipVO potion;
    potion.setId(25500001);
    EquipVO sword;
    sword.setId(20100011);
    UserVO& user = *UserInfo::userVO;
    user.getPharmacyHp()->setNum(0);
    user.setItemNum(potion, -1);
    EXPECT_EQ(user.getPharmacyHp()->getNum(), 0);
    user.setItemNum(potion, 4);
    EXPECT_EQ(user.getPharmacyHp()->getNum(), 4);
    user.setItemNum(sword, 1);
    EXPECT_EQ(user.getPharmacyHp()->getNum(), 4);
    user.setPharmacyHp(nullptr);
    user.setItemNum(potion, 1);  // a missing stock stays missing
    EXPECT_EQ(user.getPharmacyHp(), nullptr);
}

}  // namespace
