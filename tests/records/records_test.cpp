/*
 * Checks the record classes and the static helpers that read them against literal values. Setting
 * experience spends it on levels and setting mana applies the maximum, so the order of setters
 * matters: level before experience, maximum before mana. Later tests hand a filled record to the
 * skill lookup and switch the language to see names and paths follow it. The language and the user
 * profile are reached through static members, so those tests change state outside their own
 * objects.
 */
#include "RecordsFixture.h"

#include "engine/conf/ItemConst.h"
#include "engine/object/skill/SubEffect.h"
#include "game/control/SkillControl.h"
#include "game/model/record/RoleVO.h"
#include "game/model/record/UserVO.h"

namespace {

using RecordsTest = RecordsFixture;

// The thresholds used in these tests fit 15 * (lv³ + 5 * lv) - 50: 40 at level 1, 220 at level 2,
// 580 at level 3. Levelling stops at 3 because the 40 left is below 580.
TEST_F(RecordsTest, UnitLevelRuleCarriesExperienceOverSeveralLevels) {
    RoleVO unit;
    unit.setLv(1);
    EXPECT_EQ(unit.getNextLvExp(), 40);
    unit.setExp(300);  // 260 left at level 2, 40 at level 3
    EXPECT_EQ(unit.getLv(), 3);
    EXPECT_EQ(unit.getExp(), 40);
    EXPECT_EQ(unit.getNextLvExp(), 580);

    // Experience equal to the threshold is enough: 220 at level 2 buys level 3 and leaves nothing.
    RoleVO exact;
    exact.setLv(2);
    exact.setExp(220);
    EXPECT_EQ(exact.getLv(), 3);
    EXPECT_EQ(exact.getExp(), 0);
}

TEST_F(RecordsTest, LevelRuleEndsAtTheTopOfTheIntRangeAndBelowLevelOne) {
    RoleVO top;
    top.setLv(2000);  // the threshold is clamped to the int range there
    // This equals the clamped threshold, so it pays for exactly one level.
    top.setExp(2147483647);
    EXPECT_EQ(top.getLv(), 2001);
    EXPECT_EQ(top.getExp(), 0);

    RoleVO negative;
    negative.setLv(-5000);  // a threshold below 0 never levels up, and never overflows
    negative.setExp(100);
    EXPECT_EQ(negative.getLv(), -5000);
    EXPECT_EQ(negative.getExp(), 100);
}

TEST_F(RecordsTest, ManaIsClampedFromAboveOnly) {
    RoleVO unit;
    unit.setMaxMag(300);
    unit.setMag(500);
    EXPECT_EQ(unit.getMag(), 300);
    unit.setMag(-5);
    EXPECT_EQ(unit.getMag(), -5);
}

TEST_F(RecordsTest, ACopyKeepsEveryFieldButTheExperience) {
    RoleVO source;
    source.setRoleId(11000030);
    source.setRoleName("Kael");
    source.setLv(5);
    // Below level 5's threshold of 2200, so the source keeps its level and a nonzero experience;
    // otherwise the copy's 0 would prove nothing.
    source.setExp(100);
    source.setMaxMag(80);
    source.setMag(60);
    source.setMaxHp(900);
    source.setHp(700);
    source.setSkillSpl(41000003);
    source.setHpSteal(4);
    RoleVO copy(source);
    EXPECT_EQ(copy.getRoleId(), 11000030);
    EXPECT_EQ(copy.getRoleName(), "Kael");
    EXPECT_EQ(copy.getLv(), 5);
    EXPECT_EQ(copy.getExp(), 0);
    EXPECT_EQ(copy.getNextLvExp(), 15 * (125 + 25) - 50);
    EXPECT_EQ(copy.getMag(), 60);
    EXPECT_EQ(copy.getMaxHp(), 900);
    EXPECT_EQ(copy.getHp(), 700);
    EXPECT_EQ(copy.getSkillSpl(), 41000003);
    EXPECT_EQ(copy.getHpSteal(), 4);
}

TEST_F(RecordsTest, ProfileLevelRuleMatchesTheUnitRule) {
    UserVO& user = *UserInfo::userVO;
    // 260 is 40 + 220, the cost of levels 1 and 2 together.
    user.setExp(260);
    EXPECT_EQ(user.getLv(), 3);
    EXPECT_EQ(user.getExp(), 0);
}

TEST_F(RecordsTest, SkillSlotsAndTheirLookupBack) {
    RoleVO unit;
    unit.setSkillNor(41000000);
    unit.setSkillEx1(41000001);
    unit.setSkillEx2(41000002);
    unit.setSkillSpl(41000003);
    const struct { int slot; int id; } cases[] = {{0, 41000000}, {1, 41000001}, {2, 41000002}, {3, 41000003}, {4, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SkillControl::getSkillId(&unit, c.slot), c.id) << c.slot;
        // Slots outside 0..3 give id 0, which has no slot to look back up.
        if (c.id) {
            EXPECT_EQ(SkillControl::getSkillType(&unit, c.id), c.slot);
        }
    }
    EXPECT_EQ(SkillControl::getSkillId(nullptr, 0), 0);
    // An id in no slot gives 0, the same answer as slot 0, so the result alone cannot tell a miss
    // from a hit there.
    EXPECT_EQ(SkillControl::getSkillType(&unit, 99), 0);
    EXPECT_EQ(SkillControl::getSkillType(nullptr, 41000002), 0);
    unit.setSkillEx2(41000001);  // the first slot holding it wins
    EXPECT_EQ(SkillControl::getSkillType(&unit, 41000001), 1);
}

TEST_F(RecordsTest, AttributeNamesFollowTheLanguage) {
    ASSERT_TRUE(texts.load("en", R"({"TXT_CRK":"Crit","TXT_HP":"HP"})"));
    ASSERT_TRUE(texts.load("zh", R"({"TXT_CRK":"暴击","TXT_HP":"生命"})"));
    SettingsConfig::setLangueString("en");
    EXPECT_EQ(ItemConst::getAttuName(81006), "Crit");
    SettingsConfig::setLangueString("zh");
    EXPECT_EQ(ItemConst::getAttuName(81000), "生命");
    EXPECT_EQ(ItemConst::getAttuName(ItemConst::TYPE_ITEM), "");
    EXPECT_EQ(ItemConst::getAttuName(81010), "");
}

TEST_F(RecordsTest, NewRecordsStartEmpty) {
    EXPECT_EQ(EquipVO().getAttributes().getLength(), 0u);
    EXPECT_EQ(TroopVO().getUnitList(), nullptr);
    EXPECT_FALSE(TroopVO().getIsOpen());
}

}  // namespace

#include "engine/utils/AssetsUtil.h"

namespace {

TEST_F(RecordsTest, AssetPaths) {
    // The folders are the first two digits, the third and the fourth: 83100011 goes to 83/1/0. An
    // id too short for them, such as 5, leaves those parts empty.
    EXPECT_EQ(AssetsUtil::getUrlByResourceId(83100011), "assets/resource/images/83/1/0/83100011.png");
    EXPECT_EQ(AssetsUtil::getUrlByResourceId(81000001, "jpg"), "assets/resource/images/81/0/0/81000001.jpg");
    EXPECT_EQ(AssetsUtil::getUrlByResourceId(5), "assets/resource/images/5///5.png");
    EXPECT_EQ(AssetsUtil::getLibsFileUrl("maps.xml"), "assets/conf/maps.xml");
    SettingsConfig::setLangueString("tw");
    EXPECT_EQ(AssetsUtil::getLangFileUrl("unit.xml"), "assets/tw/conf/unit.xml");
}

}  // namespace
