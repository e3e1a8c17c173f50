// Scene preloading: what the main menu and a battle collect, in which order, and how a
// preload ends, also when a record or a file is missing.

#include "PreloadFixture.h"
#include "engine/conf/ItemConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/event/LoadingEvent.h"
#include "game/control/ResLoadControl.h"
#include "game/model/record/TroopVO.h"

namespace {

using Entry = ResLoadControl::Entry;
// These stand first in the expected entries below. An entry is a type, a picture id and an
// optional pair of effect group id and statu, where {} means no effect.
constexpr int MAP = ResConst::TYPE_MAP, ROLE = ResConst::TYPE_ROLE, OBJ = ResConst::TYPE_OBJ;

// Tests fill the shared static lists through the helpers first and start the preload last, since
// the entries are already collected when the start call returns.
class ScenePreloadTest : public PreloadFixture {
protected:
    // Sets up a scene with two map layers and two objects but no units; a test adds the units it
    // needs.
    ScenePreloadTest() {
        // Map type 3 has pictures for layers 0 and 2 only.
        for (auto [id, layer] : {std::pair{20030001, 0}, std::pair{20030003, 2}}) {
            // The type matches the troop's map id 3 set below, which is how both records end up
            // among the collected maps.
            auto map = record(id, MAP);
            map->setType(3);
            map->setLayer(layer);
            ResInfo::getMapList().put(id, map);
        }
        auto troop = std::make_shared<TroopVO>();
        troop->setMapId(3);
        GameInfo::currTroopVO = troop;
        ResInfo::getObjsList().put(ItemConst::RESID_WAY_POINT, record(ItemConst::RESID_WAY_POINT, OBJ));
        ResInfo::getObjsList().put(82100004, record(82100004, OBJ));
        // spawn() writes into this list, so it has to exist before the first spawn.
        LoadInfo::startLoadList = std::make_shared<HashMap<std::shared_ptr<StartLoad>>>();
    }

    // Skills are given in the order normal, special, extra 1, extra 2. A shorter list is padded
    // with 0 for no skill: {41010000, 0, 41020000} sets the normal and the first extra skill.
    std::shared_ptr<RoleVO> unit(int roleId, int sheetId, std::vector<int> skills = {}) {
        auto vo = std::make_shared<RoleVO>();
        vo->setRoleId(roleId);
        vo->setResId(sheetId);
        skills.resize(4, 0);
        vo->setSkillNor(skills[0]);
        vo->setSkillSpl(skills[1]);
        vo->setSkillEx1(skills[2]);
        vo->setSkillEx2(skills[3]);
        ResInfo::getRoleVOList().put(roleId, vo);
        return vo;
    }
    // An id2 of 0 means no second sheet. A second sheet named here gets no record of its own.
    void sheet(int id, int id2 = 0) {
        auto vo = record(id, ROLE);
        vo->setId2(id2);
        ResInfo::getResImgList().put(id, vo);
    }
    void skill(int skillId, int effectId) {
        auto vo = std::make_shared<SkillVO>();
        vo->setId(skillId);
        vo->setEffectId(effectId);
        ResInfo::getSkillInfoList().put(skillId, vo);
    }
    // The parsed document goes both to the effect collection and to ResInfo. A failed parse leaves
    // only this helper, not the calling test, because ASSERT_TRUE returns from the function it
    // stands in.
    void skillsDocument(const char* text) {
        auto doc = std::make_shared<qv::xml::XmlDocument>();
        ASSERT_TRUE(doc->parse(text, "skills.xml")) << doc->error();
        SkillEffectCollectionInstance::getInstance().fillByXml(*doc);
        ResInfo::setSkills(doc);
    }
    // Side 1 goes to the player list, any other side to the NPC list. The list is made on the
    // first spawn of its type and keeps that spawn's side. The returned record lets a test see the
    // icon the preload writes into it.
    std::shared_ptr<RoleLoadVO> spawn(int side, int roleId, int index, int icon = 83000001) {
        const int type = side == 1 ? RoleConst::PLAYER : RoleConst::NPC;
        auto list = LoadInfo::startLoadList->getValue(type);
        if (!list) {
            list = std::make_shared<StartLoad>(side, type);
            LoadInfo::startLoadList->put(type, list);
        }
        auto vo = RoleLoadVO::createRoleLoadVO(index, roleId, "", icon, 0, 1, 100, 10, 0, 0, 0, 5, 0);
        list->add(vo);
        return vo;
    }
    // Covers more ids than a single test has records for; a file without a record is simply not
    // requested.
    void addAllFiles() {
        for (int id : {80000000, 20030001, 20030003, 81000001, 81000013, 81000002, 81000003, 82000005, 82000006,
                       ItemConst::RESID_WAY_POINT, 82100004})
            addSheetFile(id);
    }
    // The listener is added before the start call because an empty or fully cached preload
    // completes inside it. Completions add up over all preloads of one test.
    std::shared_ptr<ResLoadControl> preload(bool battle) {
        auto control = ResLoadControl::create();
        control->addEventListener(LoadingEvent::ALL_LOAD_COMPLETE, [this](qv::Event&) { ++completions; });
        if (battle) control->loadGameRes();
        else control->loadMainRes();
        return control;
    }

    int completions = 0;
};

TEST_F(ScenePreloadTest, MainMenuCollectsMapsPartySheetsAndTheWayPoint) {
    unit(11000030, 81000001);
    sheet(81000001, 81000013);
    unit(11000031, 81000099);  // no sheet record: drawn with the stand-in sheet
    auto hero = spawn(1, 11000030, 0);
    auto partner = spawn(1, 11000031, 1);
    auto stranger = spawn(1, 11999999, 2);  // no unit record: skipped

    auto control = preload(false);
    // The second sheet 81000013 comes before the unit's own 81000001. Object 82100004 has a record
    // too, but the menu takes only the way point.
    EXPECT_EQ(control->getEntries(),
              (std::vector<Entry>{{MAP, 20030001, {}}, {MAP, 20030003, {}}, {ROLE, 81000013, {}}, {ROLE, 81000001, {}},
                                  {ROLE, 81000000, {}}, {OBJ, ItemConst::RESID_WAY_POINT, {}}}));
    // The preload replaces the spawn icon 83000001 with the sheet the unit is drawn with; the
    // skipped spawn keeps its old icon.
    EXPECT_EQ(hero->getIcon(), 81000001);
    EXPECT_EQ(partner->getIcon(), 81000000);
    EXPECT_EQ(stranger->getIcon(), 83000001);
    EXPECT_EQ(LoadInfo::sceneMaps->getLength(), 2u);
}

TEST_F(ScenePreloadTest, BattleCollectsEffectsOnceEachAndEveryObjectLast) {
    // Two enemy kinds share one sheet. Effect sheet 82000005 is named by two groups: the one
    // collected last gives its offsets. 82000001 is both an effect and a plain unit sheet.
    unit(11000030, 81000001, {41010000, 0, 41020000});
    unit(11100001, 81000002, {41030000});
    unit(11100002, 81000002);
    unit(11100003, 82000001);
    sheet(81000001);
    sheet(81000002);
    sheet(82000001);
    skill(41010000, 41010000);
    skill(41020000, 41020000);
    skill(41030000, 41030000);
    skillsDocument(R"(<skills>
        <effectGroup id="41010000"><effect resId="82000005" statu="2"/><effect resId="82000001" statu="0"/></effectGroup>
        <effectGroup id="41020000"><effect resId="82000005" statu="1"/></effectGroup>
        <effectGroup id="41030000"><effect resId="82000006" statu="2"/></effectGroup></skills>)");
    spawn(1, 11000030, 0);
    spawn(3, 11100001, 0);
    spawn(3, 11100002, 0);
    spawn(3, 11100003, 0);

    auto control = preload(true);
    // Effect sheets follow the sheet of the unit whose skills name them. 82000005 is first met
    // with {41010000, 2}, then with {41020000, 1}: the pair is replaced but the entry keeps its
    // place ahead of 82000001. The shared sheet 81000002 is listed once.
    const std::vector<Entry> expected{{MAP, 20030001, {}},
                                      {MAP, 20030003, {}},
                                      {ROLE, 81000001, {}},
                                      {ROLE, 82000005, std::pair{41020000, 1}},
                                      {ROLE, 82000001, {}},
                                      {ROLE, 81000002, {}},
                                      {ROLE, 82000006, std::pair{41030000, 2}},
                                      {OBJ, ItemConst::RESID_WAY_POINT, {}},
                                      {OBJ, 82100004, {}}};
    EXPECT_EQ(control->getEntries(), expected);
}

TEST_F(ScenePreloadTest, CompletesOnceAfterEveryFileAndAtOnceWhenCached) {
    unit(11000030, 81000001);
    sheet(81000001);
    spawn(1, 11000030, 0);
    addAllFiles();

    // Only a weak pointer is kept, so the running preload must hold its own control alive until it
    // completes.
    std::weak_ptr<ResLoadControl> first = preload(false);
    EXPECT_EQ(completions, 0);
    deliverAll();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(first.expired());  // the progress timer holds nothing back
    EXPECT_TRUE(BitmapInfo::getResBd(20030001));
    EXPECT_TRUE(BitmapInfo::resBdList.containsKey(81000001));

    // Everything is cached now: the next preload completes inside its start call.
    const std::size_t requests = assets.requested().size();
    auto again = preload(false);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(assets.requested().size(), requests);
    // Cached pictures count as loaded too, so the counter still reaches its maximum.
    EXPECT_EQ(again->getLoadCountVO().getLoadCount(), again->getLoadCountVO().getMaxCount());
}

TEST_F(ScenePreloadTest, TellsTheLoaderEveryFileItWillAskForInOrderAndLetsGoAtTheEnd) {
    unit(11000030, 81000001);
    sheet(81000001, 81000013);
    spawn(1, 11000030, 0);
    addAllFiles();
    BitmapInfo::setResBd(20030001, qv::BitmapData::create(2, 2));  // cached: not asked for

    preload(false);
    // Copied before delivery, because the loader's list is empty once the preload has ended. The
    // three left are map 20030003, sheet 81000001 and the way point; 81000013 has a file but no
    // record.
    const std::vector<std::string> hinted = assets.expectedPictures();
    EXPECT_EQ(hinted.size(), 3u) << "neither the cached map nor the sheet without a record";
    deliverAll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hinted, assets.requested());
    EXPECT_TRUE(assets.expectedPictures().empty());
}

TEST_F(ScenePreloadTest, MissingRecordsAndFilesAreCountedAndThePreloadGoesOn) {
    unit(11000030, 81000001);  // its sheet has a record but no file
    sheet(81000001);
    unit(11000031, 81000002);  // no sheet record: the stand-in sheet 81000000 has no record
    spawn(1, 11000030, 0);
    spawn(1, 11000031, 1);
    addSheetFile(20030001);
    addSheetFile(20030003);
    addSheetFile(ItemConst::RESID_WAY_POINT);

    auto control = preload(false);
    deliverAll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(control->getLoadCountVO().getLoadCount(), 5);
    EXPECT_TRUE(BitmapInfo::resBdList.containsKey(ItemConst::RESID_WAY_POINT));
    EXPECT_FALSE(diagnostics.empty());
}

TEST_F(ScenePreloadTest, ASheetAskingForMoreFramesThanItHoldsIsCountedAndThePreloadGoesOn) {
    unit(11000030, 81000001);
    // With no second sheet the last entry, 500, is the frame count, far more than the cutter
    // accepts for 3 cells.
    auto vo = record(81000001, ROLE, {4, 10, 500});  // a sheet file of 3 cells
    ResInfo::getResImgList().put(81000001, vo);
    spawn(1, 11000030, 0);
    addAllFiles();

    auto control = preload(false);
    deliverAll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(control->getLoadCountVO().getLoadCount(), control->getLoadCountVO().getMaxCount());
    EXPECT_FALSE(BitmapInfo::resBdList.containsKey(81000001));
    EXPECT_TRUE(BitmapInfo::resBdList.containsKey(ItemConst::RESID_WAY_POINT));  // loaded after it
    // Exactly one message shows that the other entries loaded without complaint.
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].find("sheet 81000001"), std::string::npos) << diagnostics[0];
}

TEST_F(ScenePreloadTest, NothingToLoadCompletesAtOnce) {
    // With records, spawns and troop all gone, the preload has to cope with null pointers as well
    // as empty lists.
    ResInfo::reset();
    LoadInfo::startLoadList.reset();
    GameInfo::currTroopVO.reset();
    auto control = preload(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(control->getLoadCountVO().getMaxCount(), 0);
}

TEST_F(ScenePreloadTest, EffectSheetIsCutWithTheOffsetsOfItsLastEntry) {
    unit(11000030, 81000001, {41010000});
    sheet(81000001);
    // The effect sheet needs a picture record of its own, as a sheet without one is not requested.
    sheet(82000005);
    skill(41010000, 41010000);
    skillsDocument(R"(<skills><effectGroup id="41010000">
        <effect resId="82000005" statu="2" colorTransR="14" colorTransG="-84" colorTransB="-163"/></effectGroup></skills>)");
    spawn(1, 11000030, 0);
    addAllFiles();
    preload(true);
    deliverAll();
    ASSERT_EQ(completions, 1);
    auto frames = BitmapInfo::resBdList.getValue(82000005);
    ASSERT_TRUE(frames && !frames->empty());
    // Grey (100, 100, 100) plus the offsets gives 100 + 14 = 114, 100 - 84 = 16 and 100 - 163 =
    // -63, clamped to 0.
    EXPECT_EQ((*frames)[0].bitmap->getPixel(0, 0), qv::PixelBuffer::argb(255, 114, 16, 0));
    // The unit's own sheet had no effect: cut plain.
    EXPECT_EQ((*BitmapInfo::resBdList.getValue(81000001))[0].bitmap->getPixel(0, 0), kOpaqueGrey);
}

TEST(SpawnRecords, CopyIsEqualAndIndependent) {
    auto source = RoleLoadVO::createRoleLoadVO(2, 11100001, "Ghoul", 83000001, 81000002, 4, 900, 80, 0, 400, 400, 6,
                                               RoleConst::UNIT_BOSS);
    auto copy = RoleLoadVO::getNewRoleLoadVO(*source);
    // Compares the pointers, so the copy is a separate object; the next check compares the
    // contents.
    EXPECT_NE(copy, source);
    EXPECT_EQ(*copy, *source);
    // One change on either side: a write to the copy must not reach the source, nor the other way
    // round.
    copy->setLocX(10);
    source->setHp(1);
    EXPECT_EQ(source->getLocX(), 400);
    EXPECT_EQ(copy->getHp(), 900);
    StartLoad enemies(3, RoleConst::NPC);
    // The key joins side 3, role id 7 and index 2, so units of one kind on one side differ by
    // their index.
    EXPECT_EQ(enemies.keyOf(*RoleLoadVO::createRoleLoadVO(2, 7, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)), "372");
}

}  // namespace
