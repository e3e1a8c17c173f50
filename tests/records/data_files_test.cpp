/*
 * Checks how the game's XML data files become records. Each test parses a text with doc, passes it
 * to one of the ResInfo setters and reads the static registries back, by number or by text key.
 * Together they pin down three things: how attributes are read, with faulty numbers replaced and
 * partly reported in the log; which record wins when an id repeats; and what stays when a file is
 * loaded again, as on a language change. A malformed item list is the exception that throws, and
 * then nothing is changed.
 */
#include "RecordsFixture.h"

#include "game/control/HeroControl.h"
#include "game/model/data/AttributeList.h"
#include "game/model/data/DataFileError.h"

namespace {

class DataFilesTest : public RecordsFixture {
protected:
    // One role sheet whose attribute under test is written as `attribute`.
    std::shared_ptr<ResImgVO> roleWith(const std::string& attribute) {
        // Without the reset the sheet of an earlier row would still be registered under id 1 and
        // could be mistaken for the new one.
        ResInfo::reset();
        ResInfo::setRoles(*doc("<res><resImg id=\"1\" " + attribute + "/></res>"));
        return ResInfo::getResImgVO("1");
    }
    // Joins id and name, so one comparison shows the order of the list and which of several items
    // with the same id is meant.
    static std::vector<std::string> idsOf(const std::vector<std::shared_ptr<EquipVO>>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(std::to_string(item->getId()) + ":" + item->getName());
        return ids;
    }
};

TEST_F(DataFilesTest, IntegerAttributesReadByTheDataRule) {
    // Every value yields some integer: no number at all gives 0, a fraction loses its decimals,
    // and a number too large becomes the largest int. The last row shows that DisplayW does not
    // override displayW.
    const struct { const char* attribute; int value; } cases[] = {
        {"", 0},                          // absent
        {"displayW=\"\"", 0},             // empty
        {"displayW=\"wide\"", 0},         // not a number
        {"displayW=\"8,9\"", 0},          // a list is no number
        {"displayW=\"1.9\"", 1},          // fraction cut toward zero
        {"displayW=\"-84\"", -84},
        {"displayW=\"-1.9\"", -1},
        {"displayW=\"99999999999\"", 2147483647},  // out of range: clamped
        {"displayW=\" 12 \"", 12},
        {"displayW=\"12\" DisplayW=\"5\" unknown=\"x\"", 12},  // names are case-sensitive, others ignored
    };
    for (const auto& c : cases) {
        auto sheet = roleWith(c.attribute);
        ASSERT_NE(sheet, nullptr) << c.attribute;
        EXPECT_EQ(sheet->getDisplayW(), c.value) << c.attribute;
    }
}

TEST_F(DataFilesTest, FrameLists) {
    // The two lists differ when absent: animaFrame falls back to the single frame 0, while
    // atkAnimaFrame has no value, and an empty text counts as absent for it.
    EXPECT_EQ(roleWith("")->getAnimaFrame(), std::vector<int>{0});
    // Each part follows the integer rule by itself: 1.5 becomes 1 and x becomes 0, while the parts
    // around them are kept.
    EXPECT_EQ(roleWith("animaFrame=\"3,0,9,1.5,x\"")->getAnimaFrame(), (std::vector<int>{3, 0, 9, 1, 0}));
    EXPECT_FALSE(roleWith("atkAnimaFrame=\"\"")->getAtkAnimaFrame().has_value());
    EXPECT_FALSE(roleWith("")->getAtkAnimaFrame().has_value());
    EXPECT_EQ(*roleWith("atkAnimaFrame=\"10,14,18\"")->getAtkAnimaFrame(), (std::vector<int>{10, 14, 18}));
}

TEST_F(DataFilesTest, FrameIndicesBeyondAnySheetReadAsAbsentRowsWithADiagnostic) {
    struct Case {
        const char* attribute;
        std::vector<int> read;
    };
    // 4096 is the highest index accepted. Anything above it or below 0 is read as 0, not clamped
    // to the nearest bound, and the rest of the list keeps its place: "4096,4097" gives 4096, 0.
    const std::vector<Case> cases{
        {"animaFrame=\"4,5100000000,10\"", {4, 0, 10}},  // a mistyped number
        {"animaFrame=\"4096,4097\"", {4096, 0}},
        {"animaFrame=\"-1,3\"", {0, 3}},
        {"atkAnimaFrame=\"10,99999\"", {10, 0}},
    };
    for (const Case& c : cases) {
        // Each row has to start with an empty log, since exactly one line per row is expected.
        logLines.clear();
        auto sheet = roleWith(c.attribute);
        // The attribute's own name decides which of the two lists is compared.
        const bool combo = std::string(c.attribute).starts_with("atk");
        EXPECT_EQ(combo ? *sheet->getAtkAnimaFrame() : sheet->getAnimaFrame(), c.read) << c.attribute;
        ASSERT_EQ(logLines.size(), 1u) << c.attribute;
        // rfind with position 0 can match only at the start, so this is a test for a prefix. The
        // element is named by its place among its siblings and by its id.
        EXPECT_EQ(logLines[0].rfind("quorvane: test.xml: resImg 1 (id 1): ", 0), 0u) << logLines[0];
    }
    // The effect sheets of the skills file are read the same way.
    logLines.clear();
    ResInfo::setSkillResImg(doc(R"(<skills><effectGroup id="41010000">
        <effect resId="82000005" animaFrame="12"/><effect resId="82000006" animaFrame="5100000000"/></effectGroup></skills>)"));
    EXPECT_EQ(ResInfo::getResImgVO("82000006")->getAnimaFrame(), std::vector<int>{0});
    ASSERT_EQ(logLines.size(), 1u);
    // Here the place and the id differ: it is the second effect of its group, and effects are
    // identified by resId.
    EXPECT_EQ(logLines[0].rfind("quorvane: test.xml: effect 2 (resId 82000006): animaFrame", 0), 0u) << logLines[0];
}

TEST_F(DataFilesTest, ByteOrderMarkDeclarationAndCommentsBeforeTheRoot) {
    // The three bytes in front are the UTF-8 byte order mark. The name of the root does not
    // matter, and the map inside the group is not picked up because the reader does not go deeper
    // than the root's children.
    ResInfo::setMaps(*doc("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- maps -->\n"
                          "<anything><map id=\"20010001\" imgFile=\"80000001\" type=\"1\" layer=\"2\" name=\"x\"/>"
                          "<group><map id=\"5\"/></group></anything>"));
    ASSERT_EQ(ResInfo::getMapList().getLength(), 1u);  // only direct children count
    auto map = ResInfo::getMapList().getValue("20010001");
    EXPECT_EQ(map->getIcon(), 80000001);
    EXPECT_EQ(map->getLayer(), 2);
    EXPECT_EQ(map->getResType(), 0);
}

TEST_F(DataFilesTest, MapsByTypeInTraversalOrderWithLaterLayersWinning) {
    // The result is keyed by layer. Of type 7, map 3 takes layer 2 and map 1 layer 0; map 4 then
    // replaces map 1 but keeps its position, so the keys are 2, 0.
    ResInfo::setMaps(*doc(R"(<maps><map id="3" type="7" layer="2"/><map id="1" type="7" layer="0"/>
        <map id="2" type="1" layer="0"/><map id="4" type="7" layer="0"/></maps>)"));
    auto layers = ResInfo::getMapsByType(7);
    EXPECT_EQ(layers.getKeys(), (std::vector<std::string>{"2", "0"}));
    EXPECT_EQ(layers.getValue(0)->getId(), 4);
    // A type without maps gives an empty result.
    EXPECT_EQ(ResInfo::getMapsByType(5).getLength(), 0u);
}

TEST_F(DataFilesTest, ARoleSheetWinsOverAnEffectSheetAndTheFirstEffectDescriptionWins) {
    // The roles have to be loaded first here: the sheet registered under 81000001 then keeps its
    // image 11, and the effect with the same id and image 99 is passed over.
    ResInfo::setRoles(*doc(R"(<res><resImg id="81000001" imgFile="11" id2="81000002" centerX="4" displayW="100"/></res>)"));
    ResInfo::setSkillResImg(doc(R"(<root>
        <effectGroup id="1"><effect resId="81000001" imgFile="99" displayW="5"/><effect resId="82000001" imgFile="12" displayW="64" animaFrame="6"/></effectGroup>
        <effectGroup id="2"><effect resId="82000001" imgFile="13" displayW="32"/></effectGroup></root>)"));
    EXPECT_EQ(ResInfo::getResImgVO("81000001")->getIcon(), 11);
    auto effect = ResInfo::getResImgVO("82000001");
    EXPECT_EQ(effect->getIcon(), 12);
    EXPECT_EQ(effect->getDisplayW(), 64);
    EXPECT_EQ(effect->getResType(), 1);
    EXPECT_EQ(effect->getAnimaFrame(), std::vector<int>{6});
    EXPECT_EQ(effect->getId2(), 0);
    // Both kinds of sheet share one registry, each id once, in the order of first registration.
    EXPECT_EQ(ResInfo::getResImgList().getKeys(), (std::vector<std::string>{"81000001", "82000001"}));
    // The setter keeps the parsed document itself, which is why it takes a shared pointer. Both
    // groups remain readable there, even the one whose sheet was not registered.
    ASSERT_NE(ResInfo::getSkills(), nullptr);
    EXPECT_EQ(ResInfo::getSkills()->root().children("effectGroup").size(), 2u);
}

TEST_F(DataFilesTest, ABuffSheetReplacesAnObjectSheet) {
    ResInfo::setObjs(*doc(R"(<res><resImg id="83900001" imgFile="1"/><resImg id="82100003" imgFile="2"/></res>)"));
    // The buff sheets go into the same registry as the objects. The later sheet takes over the
    // whole record of 82100003, image and icon included, while the key keeps its second place.
    ResInfo::setBuffs(*doc(R"(<res><resImg id="82100003" imgFile="3" imgIcon="83300003"/></res>)"));
    EXPECT_EQ(ResInfo::getObjsList().getKeys(), (std::vector<std::string>{"83900001", "82100003"}));
    EXPECT_EQ(ResInfo::getObjsList().getValue(82100003)->getImgIcon(), 83300003);
    EXPECT_EQ(ResInfo::getObjsList().getValue(82100003)->getResType(), 2);
}

TEST_F(DataFilesTest, UnitsTakeTheirLevelFromTheProfile) {
    // The record has to exist before the units are loaded, since level and experience are copied
    // from it at that moment; the level="0" in the file is not used.
    HeroControl::setHeroInfo(11000030, 4, 25);
    ResInfo::setUnitInfo(*doc(R"(<Objects>
        <obj id="11000030" name="Kael" icon="83000001" resid="81000001" type="0" arms="1" race="1" level="0" atk="50"
             magic="200" defence="30" hlp="900" speed="6" evasion="5" crkb="7" price="0" SkillNor="41000000"
             SkillSpl="41000003" SkillEx1="41000001" SkillEx2="41000002" desc="x" dander="1"/>
        <obj id="12000001" name="Goblin" type="1"/></Objects>)"));
    auto kael = ResInfo::getRoleVOList().getValue("11000030");
    ASSERT_NE(kael, nullptr);
    EXPECT_EQ(kael->getRoleName(), "Kael");
    EXPECT_EQ(kael->getLv(), 4);
    EXPECT_EQ(kael->getExp(), 25);
    // One attribute fills both the current and the largest value, here magic for both mag fields
    // and, below, hlp for both hp fields.
    EXPECT_EQ(kael->getMag(), 200);
    EXPECT_EQ(kael->getMaxMag(), 200);
    EXPECT_EQ(kael->getHp(), 900);
    EXPECT_EQ(kael->getMaxHp(), 900);
    EXPECT_EQ(kael->getDge(), 5);
    EXPECT_EQ(kael->getCrk(), 7);
    EXPECT_EQ(kael->getSkillEx2(), 41000002);
    EXPECT_EQ(kael->getHpSteal(), 0);
    // An enemy without a record gets one at level 1.
    EXPECT_EQ(ResInfo::getRoleVOList().getValue(12000001)->getLv(), 1);
    // Loading units also writes to the profile: a unit without a record gets one, so the profile
    // has to exist beforehand.
    auto goblin = UserInfo::userVO->getHerosInfoSet().getValue(12000001);
    ASSERT_NE(goblin, nullptr);
    EXPECT_EQ(goblin->lv, 1);
}

TEST_F(DataFilesTest, ALanguageChangeReplacesUnitsInPlaceAndKeepsThoseTheFileLacks) {
    ResInfo::setUnitInfo(*doc(R"(<Objects><obj id="1" name="One"/><obj id="2" name="Two"/><obj id="3" name="Three"/></Objects>)"));
    // Held across the second load to show that a new record is put in its place and the old one is
    // not rewritten.
    auto oldTwo = ResInfo::getRoleVOList().getValue(2);
    ResInfo::setUnitInfo(*doc(R"(<Objects><obj id="4" name="Vier"/><obj id="2" name="Zwei"/><obj id="1" name="Eins"/></Objects>)"));
    // Known ids keep their position whatever the order in the new file, and new ones go to the
    // end: 4 comes first in the file but last here.
    EXPECT_EQ(ResInfo::getRoleVOList().getKeys(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(ResInfo::getRoleVOList().getValue(2)->getRoleName(), "Zwei");
    EXPECT_EQ(ResInfo::getRoleVOList().getValue(3)->getRoleName(), "Three");
    EXPECT_EQ(oldTwo->getRoleName(), "Two");  // a holder of the old record keeps it unchanged
}

TEST_F(DataFilesTest, Skills) {
    ResInfo::setSkillInfo(*doc(R"(<Objects><obj id="41000000" name="斩" enName="Slash" icon="83200001" EffectID="41000000"
        Dist="3" CD="8" mpCast="20" hitCast="41" levelUpCast="200" actionMode="1" buff="82100001" debuff="82100002"
        soundId="23" species="2"/><obj id="41000000" name="later"/></Objects>)"));
    ASSERT_EQ(ResInfo::getSkillInfoList().getLength(), 1u);
    auto skill = ResInfo::getSkillInfoList().getValue("41000000");
    // The later element replaces the whole record and is not merged with the first: hitCast is 0
    // because the second element has none, not the 41 given before.
    EXPECT_EQ(skill->getName(), "later");
    EXPECT_EQ(skill->getHitCast(), 0);
}

TEST_F(DataFilesTest, StagesReplaceTheRegistryAndKeepTheLaterUnitOfAnId) {
    // This stage has to be gone after the second call: stages are replaced as a whole, unlike
    // units, whose old records stay.
    ResInfo::setTroopList(*doc(R"(<Troops><Troop id="9"/></Troops>)"));
    ResInfo::setTroopList(*doc(R"(<Troops>
        <Troop id="2" level="3" troopCount="12" sceneCount="2" mapId="7" isBoss="1">
          <Unit id="12000001" type="0" num="4"/><Unit id="12000002" type="1"/><Unit id="12000001" type="1"/></Troop>
        <Troop id="1"/></Troops>)"));
    EXPECT_EQ(ResInfo::getTroopList().getKeys(), (std::vector<std::string>{"2", "1"}));
    auto troop = ResInfo::getTroopList().getValue(2);
    EXPECT_EQ(troop->getTroopCount(), 12);
    EXPECT_EQ(troop->getMapId(), 7);
    // The file carries no results, so a freshly loaded stage is closed and unrated until the
    // profile's results are applied.
    EXPECT_EQ(troop->getEvaluate(), 0);
    EXPECT_FALSE(troop->getIsOpen());
    ASSERT_NE(troop->getUnitList(), nullptr);
    // The repeated unit keeps its first position but takes the later element's type 1.
    EXPECT_EQ(troop->getUnitList()->getKeys(), (std::vector<std::string>{"12000001", "12000002"}));
    EXPECT_EQ(troop->getUnitList()->getValue(12000001)->getType(), 1);
    // A stage without units still has a list, an empty one, so callers may ask for its length.
    EXPECT_EQ(ResInfo::getTroopList().getValue(1)->getUnitList()->getLength(), 0u);
}

TEST_F(DataFilesTest, StageCountsOutsideWhatAStageCanHoldAreBoundedWithADiagnostic) {
    // The first stage is within the bounds and must not be reported; the second goes past the
    // lower bound with one count and past the upper with the other.
    ResInfo::setTroopList(*doc(R"(<Troops><Troop id="1" troopCount="16" sceneCount="3"/>
        <Troop id="2" troopCount="-4" sceneCount="5100000000"/></Troops>)"));
    auto usual = ResInfo::getTroopList().getValue(1);
    EXPECT_EQ(usual->getTroopCount(), 16);
    EXPECT_EQ(usual->getSceneCount(), 3);
    auto mistyped = ResInfo::getTroopList().getValue(2);
    EXPECT_EQ(mistyped->getTroopCount(), 0);
    // Unlike frame indices, counts are moved to the nearest bound: 5100000000 becomes 20, not 0.
    EXPECT_EQ(mistyped->getSceneCount(), 20);
    // Comparing the whole log also shows that stage 1 caused no line. The message quotes the text
    // as written in the file, not the number made from it.
    EXPECT_EQ(logLines, (std::vector<std::string>{
                            "quorvane: test.xml: Troop 2 (id 2): troopCount \"-4\": outside 0 to 1000; read as 0",
                            "quorvane: test.xml: Troop 2 (id 2): sceneCount \"5100000000\": outside 0 to 20; read as 20"}));
}

// The reach becomes the radius of the range circle drawn at every area cast: a mistyped
// one must not ask for a picture of gigabytes.
TEST_F(DataFilesTest, ASkillsReachBeyondTheBattlefieldIsBoundedWithADiagnostic) {
    ResInfo::setSkillInfo(*doc(R"(<Objects><obj id="1" Dist="8"/><obj id="2" Dist="40"/>
        <obj id="3" Dist="100000"/><obj id="4" Dist="-2"/></Objects>)"));
    const auto reach = [](int id) { return ResInfo::getSkillInfoList().getValue(id)->getDist(); };
    EXPECT_EQ(reach(1), 8);
    // The upper bound itself is still allowed and gives no diagnostic.
    EXPECT_EQ(reach(2), 40);
    EXPECT_EQ(reach(3), 40);
    EXPECT_EQ(reach(4), 0);
    EXPECT_EQ(logLines, (std::vector<std::string>{
                            "quorvane: test.xml: obj 3 (id 3): Dist \"100000\": outside 0 to 40; read as 40",
                            "quorvane: test.xml: obj 4 (id 4): Dist \"-2\": outside 0 to 40; read as 0"}));
}

TEST_F(DataFilesTest, ItemsAreListedTwiceAndRegisteredOnceWhenRepeated) {
    ResInfo::setEquips(*doc(R"(<Objects>
        <obj id="20100011" name="Sword" desc="sharp" icon="83100011" type="1" lv="2" price="1003" expropertie="81002:10;81001:10;81006:1"/>
        <obj id="20100011" name="Sword II" type="1"/></Objects>)"));
    // The list keeps every element of the file, while the registry below holds one record per id,
    // the last one read. The first item therefore stays reachable only through the list.
    EXPECT_EQ(idsOf(ItemInfo::equipList), (std::vector<std::string>{"20100011:Sword", "20100011:Sword II"}));
    ASSERT_EQ(ResInfo::getEquips().getLength(), 1u);
    EXPECT_EQ(ResInfo::getEquips().getValue(20100011)->getName(), "Sword II");
    const EquipVO& first = *ItemInfo::equipList[0];
    // The attributes keep the order in which they are written, not that of their numbers.
    EXPECT_EQ(first.getAttributes().getKeys(), (std::vector<std::string>{"81002", "81001", "81006"}));
    EXPECT_EQ(first.getAttributeValue(81002), 10);
    EXPECT_EQ(first.getDescript(), "sharp");
}

TEST_F(DataFilesTest, AttributeListGrammar) {
    // Entries are split at semicolons and then at the colon. Empty entries are skipped, an empty
    // value is kept as an empty text, and a repeated key takes the last value. Blanks belong to
    // key and value.
    const struct { const char* text; std::vector<std::string> entries; } cases[] = {
        {"81002:10;81001:10;81006:1", {"81002=10", "81001=10", "81006=1"}},
        {"81002:10;", {"81002=10"}},
        {";81002:10", {"81002=10"}},
        {";;81002:10;;", {"81002=10"}},
        {"", {}},
        {"81002:", {"81002="}},
        {"81002:10;81002:30", {"81002=30"}},
        {" 81002:x ", {" 81002=x "}},  // nothing is trimmed
    };
    for (const auto& c : cases) {
        // Parsing adds to the map it is given, so each row needs a fresh one.
        HashMap<std::string> into;
        parseAttributeList(c.text, into);
        std::vector<std::string> entries;
        into.forEach([&](const std::string& k, std::string& v) { entries.push_back(k + "=" + v); });
        EXPECT_EQ(entries, c.entries) << c.text;
    }
    EquipVO item;
    parseAttributeList("81002:", item.getAttributes());
    // The empty text is stored as it is and becomes 0 only when it is read as a number.
    EXPECT_EQ(item.getAttributeValue(81002), 0);
}

TEST_F(DataFilesTest, AMalformedAttributeListNamesItsPart) {
    // An entry needs exactly one colon: the first text has none, the second has two in its last
    // entry. The message quotes just the faulty entry, so 81001:5 does not appear in it.
    const struct { const char* text; const char* message; } cases[] = {
        {"81002", "错误的属性列表:81002"},
        {"81001:5;81002:10:5", "错误的属性列表:81002:10:5"},
    };
    for (const auto& c : cases) {
        HashMap<std::string> into;
        try {
            parseAttributeList(c.text, into);
            // Reached only when nothing was thrown, so a parser that accepts the text fails the
            // test.
            ADD_FAILURE() << c.text;
        } catch (const AttributeListError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(DataFilesTest, ABadItemFileLeavesTheStoreAsItWas) {
    ResInfo::setEquips(*doc(R"(<Objects><obj id="1" name="Old"/></Objects>)"));
    try {
        // A good item stands before the bad one, so the test would notice if items were registered
        // while the file is still being read.
        ResInfo::setEquips(*doc(R"(<Objects><obj id="2" name="New"/><obj id="3" expropertie="81002:1;81003"/>
            <obj id="4"/></Objects>)"));
        ADD_FAILURE() << "no error";
    } catch (const DataFileError& error) {
        // The list error is wrapped with the element's place, its id and the full attribute text,
        // so a fault can be found in a long file.
        EXPECT_EQ(std::string(error.what()), "obj 2 (id 3): expropertie \"81002:1;81003\": 错误的属性列表:81003");
    }
    // List and registry are checked separately, because both have to stay at the state before the
    // call.
    EXPECT_EQ(idsOf(ItemInfo::equipList), std::vector<std::string>{"1:Old"});
    EXPECT_EQ(ResInfo::getEquips().getKeys(), std::vector<std::string>{"1"});
}

TEST_F(DataFilesTest, ALanguageChangeRelistsItemsAndKeepsTheRecordsOfThoseTheFileLacks) {
    ResInfo::setEquips(*doc(R"(<Objects><obj id="1" name="A"/><obj id="2" name="B"/></Objects>)"));
    ResInfo::setEquips(*doc(R"(<Objects><obj id="2" name="BB"/></Objects>)"));
    // The list is rebuilt from the new file alone, while the registry merges: item 1 is no longer
    // listed but can still be looked up by its id.
    EXPECT_EQ(idsOf(ItemInfo::equipList), std::vector<std::string>{"2:BB"});
    EXPECT_EQ(ResInfo::getEquips().getValue(1)->getName(), "A");
}

TEST_F(DataFilesTest, StoriesKeepDocumentOrderAndSceneKeysJoinTheNumbers) {
    const std::string plots = R"(<plots>
        <opening><story id="4" content="d"/><story id="1" content="a" roleId="5"/><story id="3" content="c"/><story id="2" content="b"/></opening>
        <storys><level id="1">
            <scene id="1" stat="2"><story id="1" roleId="11000030" direction="1" content="hi"/><story id="2" content="yo"/></scene>
            <scene id="12" stat="3"><story id="3" content="later"/></scene>
            <scene id="1" stat="2"><story id="9" content="replaced"/></scene>
          </level><level id="1"><scene id="2" stat="3"/></level><level id="4"/></storys></plots>)";
    // Loading replaces the stories, so the second call must not double the opening lines.
    ResInfo::setPlots(*doc(plots));
    ResInfo::setPlots(*doc(plots));  // parsing again leaves exactly the same lines
    std::vector<std::string> opening;
    for (const auto& line : PlotInfo::openingStory) opening.push_back(line->getContent());
    EXPECT_EQ(opening, (std::vector<std::string>{"d", "a", "c", "b"}));
    // An opening line does not take over the roleId written in the file; 5 is given, 0 is read.
    EXPECT_EQ(PlotInfo::openingStory[1]->getRoleId(), 0);
    // A level without scenes still gets its entry.
    EXPECT_EQ(PlotInfo::levelStory.getKeys(), (std::vector<std::string>{"1", "4"}));
    auto level1 = PlotInfo::levelStory.getValue(1);
    // The key is the scene's id followed by its stat, here 2 and 3. The second element for level 1
    // replaces the first with all its scenes, so 12 and 123 are gone.
    EXPECT_EQ(level1->getKeys(), std::vector<std::string>{"23"});  // the later level element wins

    ResInfo::setPlots(*doc(R"(<plots><storys><level id="1">
        <scene id="1" stat="2"><story id="1" roleId="11000030" direction="1" content="hi"/></scene>
        <scene id="12" stat="3"/></level></storys></plots>)"));
    // This file has no opening element, and that empties the opening story instead of keeping the
    // previous one.
    EXPECT_TRUE(PlotInfo::openingStory.empty());
    auto scenes = PlotInfo::levelStory.getValue("1");
    // Scene 1 with stat 2 gives "12", and scene 12 with stat 3 gives "123". The second has no
    // lines but is registered all the same.
    EXPECT_EQ(scenes->getKeys(), (std::vector<std::string>{"12", "123"}));
    const StoryVO& line = *scenes->getValue("12")->front();
    EXPECT_EQ(line.getRoleId(), 11000030);
    EXPECT_EQ(line.getDirection(), 1);
    EXPECT_EQ(line.getContent(), "hi");
}

}  // namespace
