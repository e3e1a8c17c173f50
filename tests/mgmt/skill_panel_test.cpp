// The skill panel: the chosen slot's details, the tints and captions of the slots a level
// has not opened, the buff lines, the cost with the upgrade or unlock button, and a slot
// whose skill has no record.

#include "MgmtFixture.h"
#include "battle/BuffRegistry.h"
#include "engine/conf/SkillConst.h"
#include "game/control/MainControl.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "game/model/buff/Buff.h"
#include "game/view/hero/SkillInfoBox.h"

namespace {

class SkillPanelTest : public MgmtFixture {
protected:
    SkillPanelTest() {
        auto main = ResInfo::getRoleVOList().getValue(kMain);
        main->setSkillNor(41000000);
        main->setSkillEx1(41000001);
        main->setSkillEx2(41000002);
        main->setSkillSpl(41000003);
        for (int id = 41000000; id <= 41000003; ++id) {
            auto made = skill(id, 200);
            made->setCd(6);
            made->setMpCast(30);
            made->setHitCast(12);
            made->setIcon(83100000 + id % 10);
            assets.addPicture(AssetsUtil::getUrlByResourceId(made->getIcon()), qv::PixelBuffer(80, 80, kOpaqueGrey));
        }
        assets.addPicture(MainControl::ATTACK_BUTTON_UI, qv::PixelBuffer(80, 80, kOpaqueGrey));
    }
    // The hero screen with its skill pictures arrived, so the buttons take presses.
    void enter() {
        enterHeroView();
        deliverAll();
    }
    ~SkillPanelTest() override { GameBuff::buffList.clear(); }
    std::shared_ptr<SkillInfoBox> panel() { return heroView()->skillInfoBox; }
    // The game's buffs with their texts, and picture records for all but the first.
    void withBuffsRegistry() {
        test_buffs::buildRegistry(texts, "en");
        test_buffs::putPictureRecords();
        ResInfo::getObjsList().remove(GameBuff::JIASUO_BID);
    }
    void choose(int slot) { pressCentre(panel()->skillBtns[slot]); }
};

TEST_F(SkillPanelTest, SlotsAboveTheHerosLevelAreTintedAndShowTheirUnlockLevel) {
    HeroControl::setHeroInfo(kMain, 4, 0);
    enter();
    for (int slot : {2, 3}) {
        EXPECT_DOUBLE_EQ(tintOf(*panel()->skillBtns[slot]), 0.8) << slot;
        EXPECT_FALSE(panel()->skillLvTxts[slot]->visible()) << slot;
    }
    choose(2);  // a tinted slot still reacts
    EXPECT_EQ(panel()->currSkillId, 41000002);
    EXPECT_EQ(soundCount("selectSkillSound"), 1);
    EXPECT_EQ(panel()->unlockLvTxt->text(), "TXT_HERO_LV: 5 TXT_UNLOCK");
    EXPECT_EQ(panel()->unlockLvTxt->formatFont().color, FontInfoConfig::COLOR_RED);
    EXPECT_FALSE(panel()->skillLvTxt->visible());
    EXPECT_FALSE(panel()->upgradeBtn->visible());
    EXPECT_EQ(panel()->costGold->goldTxt->text(), "200");  // levelUpCast × 1
    EXPECT_FALSE(panel()->skillLvTxts[2]->visible());      // a hidden caption stays hidden

    HeroControl::setHeroInfo(kMain, 5, 0);
    choose(2);
    EXPECT_DOUBLE_EQ(tintOf(*panel()->skillBtns[2]), 0);
    EXPECT_TRUE(panel()->skillLvTxts[2]->visible());
    EXPECT_EQ(panel()->skillLvTxts[2]->text(), "1");
    EXPECT_DOUBLE_EQ(tintOf(*panel()->skillBtns[3]), 0.8);  // slot 3 waits for level 10
    EXPECT_EQ(panel()->unlockLvTxt->formatFont().color, FontInfoConfig::COLOR_GREEN);
    EXPECT_TRUE(panel()->upgradeBtn->visible());
    EXPECT_EQ(panel()->selRing->x(), panel()->skillBtns[2]->x());
}

TEST_F(SkillPanelTest, TheDetailsOfASlot) {
    HeroControl::setHeroSkillLv(HeroControl::skillLevelKey(kMain, 41000001), 3);
    ResInfo::getSkillInfoList().getValue(41000001)->setActionMode(1);
    enter();
    // The attack slot shows no cooldown and no cost, whatever its record holds.
    EXPECT_EQ(panel()->currSkillId, 41000000);
    EXPECT_EQ(panel()->cdTxt->text(), "TXT_CD_TIME: 0");
    EXPECT_EQ(panel()->mpTxt->text(), "TXT_MAGIC_COST: 0");
    EXPECT_EQ(panel()->modeTxt->text(), "TXT_OPERATION_MODE: TXT_NORMAL");
    // The missing skill levels were stored as 1.
    EXPECT_EQ(user().getSkillLevelSet().getValue(HeroControl::skillLevelKey(kMain, 41000003)), 1);

    choose(1);
    EXPECT_EQ(panel()->cdTxt->text(), "TXT_CD_TIME: 6");
    EXPECT_EQ(panel()->mpTxt->text(), "TXT_MAGIC_COST: 30");
    // 12 + 3 × 2.4 and 3 × 2.4, each cut by itself.
    EXPECT_EQ(panel()->damageTxt->text(), "TXT_SKILL_DAMAGE: 19(+7)");
    EXPECT_EQ(panel()->skillLvTxt->text(), "TXT_SKILL_LV: 3");
    EXPECT_EQ(panel()->modeTxt->text(), "TXT_OPERATION_MODE: TXT_TELEPORT");
    EXPECT_EQ(panel()->costGold->goldTxt->text(), "600");
    // A skill without an effect group shows the caption alone.
    EXPECT_EQ(panel()->effectTypeTxt->text(), "TXT_EFFECT_TYPE: ");
    // A skill at the hero's level still offers the upgrade, which the rule refuses.
    HeroControl::setHeroInfo(kMain, 3, 0);
    choose(1);
    ASSERT_TRUE(panel()->upgradeBtn->visible());
    press(panel()->upgradeBtn);
    EXPECT_EQ(boxText(), "MSG_NOT_UPGRADE_SKILL");
    EXPECT_EQ(soundCount("levelUpSound"), 1);
}

TEST_F(SkillPanelTest, BuffLinesShowNamesIconsAndDescriptionsOnlyForWhatExists) {
    withBuffsRegistry();
    const int debuff = GameBuff::JIASUO_BID + 1;
    ResInfo::getSkillInfoList().getValue(41000001)->setDebuff(debuff);
    ResInfo::getSkillInfoList().getValue(41000001)->setBuff(GameBuff::JIASUO_BID);  // a buff without a picture record
    enter();
    choose(1);
    const auto shown = BuffFactory::getInstance().createBuff(debuff);
    ASSERT_TRUE(shown);
    EXPECT_EQ(panel()->debuffTxt->text(), "debuff: " + shown->buffName);
    EXPECT_EQ(panel()->debuffIcon->filePath().value_or("none"), test_buffs::iconFile(debuff));
    EXPECT_EQ(panel()->debuffDescTxt->text(), shown->buffDesc);
    EXPECT_FALSE(panel()->buffIcon->filePath());
    EXPECT_FALSE(panel()->buffDescTxt->text().empty());

    choose(2);  // no buff at all
    EXPECT_EQ(panel()->buffTxt->text(), "buff: " + ResourceUtil::getLanguageStr("TXT_NONE"));
    EXPECT_FALSE(panel()->buffIcon->filePath());
    EXPECT_EQ(panel()->buffDescTxt->text(), "");
}

TEST_F(SkillPanelTest, ALockedHeroOffersTheUnlockAndAnotherHeroOpensOnHisAttackSlot) {
    GameInfo::levelOpenId = 10;
    auto other = unit(11000002, 0);
    other->setPrice(3000);
    other->setSkillNor(41000000);
    enter();
    choose(1);
    press(heroCell(11000002), true);
    EXPECT_EQ(panel()->roleVO(), other);
    EXPECT_EQ(panel()->currSlot, SkillConst::SKILL_ATTACK);
    EXPECT_TRUE(panel()->unlockBtn->visible());
    EXPECT_FALSE(panel()->upgradeBtn->visible());
    EXPECT_EQ(panel()->costGold->goldTxt->text(), "3000");
    // His slots without a skill have no picture.
    EXPECT_EQ(panel()->skillBtns[1]->skinSp()->numChildren(), 0u);
    EXPECT_EQ(panel()->skillBtns[0]->skinSp()->numChildren(), 1u);

    // Too little gold: the edition's box, nothing paid.
    user().setGold(2999);
    press(panel()->unlockBtn);
    EXPECT_EQ(boxText(), MainConst::releaseType == 1 ? "MSG_GOLD_INADEQUATE" : "MSG_GOLD_INADEQUATE2");
    UIAlert::doClose(UIAlert::NO);
    user().setGold(3000);
    press(panel()->unlockBtn);
    EXPECT_EQ(user().getGold(), 0);
    EXPECT_EQ(panel()->currSlot, SkillConst::SKILL_ATTACK);
    EXPECT_TRUE(panel()->upgradeBtn->visible());
    EXPECT_FALSE(panel()->unlockBtn->visible());
}

// As written, a slot without a skill record kept the previous slot's lines and cost.
TEST_F(SkillPanelTest, ASlotWithoutASkillRecordShowsNothingOfAnother) {
    ResInfo::getSkillInfoList().remove(41000002);
    HeroControl::setHeroInfo(kMain, 6, 0);
    enter();
    choose(1);
    ASSERT_FALSE(panel()->nameTxt->text().empty());
    // Its button has no picture to press: the panel is asked for the slot directly.
    panel()->setSkillInfo(2);
    EXPECT_EQ(panel()->currSkillId, 41000002);
    for (const auto& line : {panel()->nameTxt, panel()->skillLvTxt, panel()->unlockLvTxt, panel()->cdTxt,
                             panel()->damageTxt, panel()->buffTxt, panel()->debuffTxt, panel()->buffDescTxt})
        EXPECT_EQ(line->text(), "");
    EXPECT_FALSE(panel()->costGold->visible());
    EXPECT_FALSE(panel()->upgradeBtn->visible());
    EXPECT_FALSE(panel()->buffIcon->filePath());
    EXPECT_EQ(panel()->selRing->x(), panel()->skillBtns[2]->x());
    EXPECT_EQ(panel()->skillLvTxts[2]->text(), "");
    press(panel()->upgradeBtn);  // hidden: nothing
    EXPECT_EQ(boxText(), "");

    // A locked hero still shows his unlock button and price there.
    user().getUnlockHeros().remove(kMain);
    ResInfo::getRoleVOList().getValue(kMain)->setPrice(700);
    panel()->setSkillInfo(2);
    EXPECT_TRUE(panel()->unlockBtn->visible());
    EXPECT_TRUE(panel()->costGold->visible());
    EXPECT_EQ(panel()->costGold->goldTxt->text(), "700");
}

}  // namespace
