/*
 * Fills the effect registry from small XML texts and reads the groups back: how effects are filed
 * by phase, what a missing attribute reads as, and what a later group with the same id does. It
 * then joins one group's effect with another group's placement in a SubEffect, and checks that a
 * skill's name follows the current language. The registry is one shared instance, so the expected
 * counts hold when a test starts with it empty.
 */
#include "RecordsFixture.h"

#include "engine/conf/SkillConst.h"
#include "engine/object/skill/SubEffect.h"

namespace {

class EffectGroupsTest : public RecordsFixture {
protected:
    SkillEffectCollectionInstance& registry = SkillEffectCollectionInstance::getInstance();
};

// statu is the phase an effect is filed under, 0 for start and 2 for hit. Effects 2 and 3 both
// have statu 2, so the later one is dropped and three elements leave two effects.
TEST_F(EffectGroupsTest, AGroupKeepsTheFirstEffectOfEachPhase) {
    auto d = doc(R"(<root><effectGroup id="41000001" type="2" name="x">
        <effect resId="1" statu="0" animaFrame="5"/>
        <effect resId="2" statu="2" animaFrame="6" loop="1" playSpeed="80" startDelay="10" offsetX="3" offsetY="-4"
                displayW="96" displayH="90" colorTransR="10" colorTransG="-20" colorTransB="255"/>
        <effect resId="3" statu="2"/>
      </effectGroup></root>)");
    registry.fillByXml(*d);
    auto group = registry.getEffectById(41000001);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->effectGroup().getType(), SkillConst::FLY_HIT);
    ASSERT_EQ(group->effects().size(), 2u);
    EXPECT_EQ(group->getEffect(SkillConst::FLY), nullptr);
    const EffectVO& hit = *group->getEffect(SkillConst::HIT)->effect();
    EXPECT_EQ(hit.getId(), 2);
    EXPECT_EQ(hit.getEffectFrame(), 6);
    EXPECT_EQ(hit.getLoop(), 1);
    EXPECT_EQ(hit.getPlaySpeed(), 80);
    EXPECT_EQ(hit.getStartDelay(), 10);
    EXPECT_EQ(hit.getOffsetX(), 3);
    EXPECT_EQ(hit.getOffsetY(), -4);
    EXPECT_EQ(hit.getDisplayW(), 96);
    EXPECT_EQ(hit.getColorTransRed(), 10);
    EXPECT_EQ(hit.getColorTransGreen(), -20);
    EXPECT_EQ(hit.getColorTransBlue(), 255);
}

TEST_F(EffectGroupsTest, MissingAttributesReadAsZero) {
    // No loop: repeat until stopped; no statu: a start effect; a comma list reads 0.
    registry.fillByXml(*doc(R"(<root><effectGroup id="7"><effect resId="9" animaFrame="3,4"/></effectGroup></root>)"));
    const EffectVO& effect = *registry.getEffectById(7)->getEffect(SkillConst::START)->effect();
    EXPECT_EQ(effect.getLoop(), 0);
    EXPECT_EQ(effect.getEffectFrame(), 0);
    EXPECT_EQ(registry.getEffectById(8), nullptr);
}

TEST_F(EffectGroupsTest, ALaterGroupOfTheSameIdReplacesTheEarlier) {
    registry.fillByXml(*doc(R"(<root><effectGroup id="5" type="1"/><effectGroup id="6"/><effectGroup id="5" type="4"/></root>)"));
    EXPECT_EQ(registry.getEffectById(5)->effectGroup().getType(), 4);
    // Three elements but two ids: replacing group 5 keeps the count at 2.
    EXPECT_EQ(registry.size(), 2u);
}

TEST_F(EffectGroupsTest, ASubEffectPlaysTheBorrowedSheetAtItsOwnPlaceAndTime) {
    registry.fillByXml(*doc(R"(<root>
        <effectGroup id="10"><effect resId="820" statu="0">
          <subEffect id="20" offsetX="30" offsetY="-20" startDelay="200"/><subEffect id="21"/></effect></effectGroup>
        <effectGroup id="20"><effect resId="821" statu="2" animaFrame="7" playSpeed="80" loop="1"
                     offsetX="5" offsetY="6" startDelay="9" displayW="64" displayH="32" colorTransR="40"/></effectGroup>
      </root>)"));
    auto start = registry.getEffectById(10)->getEffect(SkillConst::START);
    ASSERT_EQ(start->subEffects().size(), 2u);
    EXPECT_EQ(start->subEffects()[1]->getOffsetX(), 0);
    // A subEffect's id names an effectGroup, not a resId: 20 leads to the group whose hit effect
    // has resId 821. Group 20 stands after group 10 in the text, so the id is looked up after the
    // whole fill.
    auto borrowed = registry.getEffectById(start->subEffects()[0]->getId())->getEffect(SkillConst::HIT);
    SubEffect sub(*borrowed->effect(), start->subEffects()[0]);
    EXPECT_EQ(sub.getId(), 821);
    EXPECT_EQ(sub.getEffectFrame(), 7);
    EXPECT_EQ(sub.getPlaySpeed(), 80);
    EXPECT_EQ(sub.getLoop(), 1);
    EXPECT_EQ(sub.getStatu(), SkillConst::HIT);
    EXPECT_EQ(sub.getDisplayW(), 64);
    EXPECT_EQ(sub.getColorTransRed(), 40);
    // The placement replaces the sheet's own 5, 6 and 9 and is not added to them; sums would be
    // 35, -14 and 209.
    EXPECT_EQ(sub.getOffsetX(), 30);
    EXPECT_EQ(sub.getOffsetY(), -20);
    EXPECT_EQ(sub.getStartDelay(), 200);
    // Read through the base as the effect players do.
    const EffectVO& asEffect = sub;
    // This needs virtual getters: if SubEffect merely hid them, the base reference would return 5
    // and 9.
    EXPECT_EQ(asEffect.getOffsetX(), 30);
    EXPECT_EQ(asEffect.getStartDelay(), 200);
}

TEST_F(EffectGroupsTest, SkillNamesFollowTheLanguageAtEachRead) {
    // One SkillVO serves all three cases, so a name chosen once, when it is set, would fail the en
    // row. The tw row reads the same name as zh.
    SkillVO skill;
    skill.setName("破晓斩");
    skill.setEnName("Dawnblade");
    const struct { const char* code; const char* name; } cases[] = {{"zh", "破晓斩"}, {"en", "Dawnblade"}, {"tw", "破晓斩"}};
    for (const auto& c : cases) {
        SettingsConfig::setLangueString(c.code);
        EXPECT_EQ(skill.getName(), c.name) << c.code;
    }
}

}  // namespace
