// Buffs that end after the battle moved on: left, restarted, or its hero revived. Played
// through the real battle flow on small data.

#include "flow/FlowFixture.h"

#include "battle/HudButtons.h"

#include "engine/ui/UIAlert.h"
#include "game/model/buff/GameBuff.h"

#include <string>
#include <vector>

namespace {

class BuffFlowTest : public FlowFixture {
protected:
    BuffFlowTest() {
        withBuffs();
        test_buffs::putPictureRecords();
    }
    static const qv::Container& headRow() { return *hud()->headView->buffBox; }
};

// Leaving: the ends still run on their own fighters, and touch no row, no button and
// nothing of the battle; 11 s later nothing of it is pending.
TEST_F(BuffFlowTest, BuffsRunningWhenTheBattleIsLeftEndWithoutTouchingIt) {
    partners({kPartner});
    const std::size_t pendingBefore = loop.pendingCallCount();
    startBattle();
    auto partner = actor(key(1, kPartner, 1));
    ASSERT_TRUE(partner);
    auto enemy = living(RoleConst::NPC).front();
    const int atk = partner->roleVO->getAtk();
    partner->addBuff(GameBuff::XUANYUN_BID);
    partner->addBuff(GameBuff::WUSHUANG_BID);
    enemy->addBuff(GameBuff::BIANXING_BID);
    FightInfo::mainHero->addBuff(GameBuff::MANGMU_BID);
    ASSERT_EQ(hud()->partnerCount(), 1);
    auto layer = hud();
    const std::vector<std::shared_ptr<qv::Container>> rows{layer->partnerCard(0)->buffBox, layer->headView->buffBox};
    ASSERT_EQ(layer->partnerCard(0)->buffBox->numChildren(), 2u);
    ASSERT_EQ(headRow().numChildren(), 1u);
    setHudButtons(*layer, false);  // the blindness' end would enable them

    GameControl::exitGame();
    // Leaving clears the battle screen's tree; a marker in each row shows that no end
    // rebuilds it afterwards.
    std::vector<std::vector<std::shared_ptr<qv::DisplayObject>>> kept;
    for (const auto& row : rows) {
        row->addChild(qv::Container::create());
        kept.push_back(row->children());
    }
    runFor(11000);
    std::size_t k = 0;
    for (const auto& row : rows) EXPECT_EQ(row->children(), kept[k++]);
    EXPECT_TRUE(allHudButtons(*layer, false));
    EXPECT_EQ(partner->roleVO->getAtk(), atk);
    EXPECT_TRUE(partner->isMayMove && enemy->isMayAttack);
    EXPECT_FALSE(enemy->isMorph);
    partner.reset();
    enemy.reset();
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore);
}

// A restart while the old main hero is stunned and blinded: their ends, during the new
// party's walk-in, leave the new main hero's row and buttons alone.
TEST_F(BuffFlowTest, TheOldHerosEndsAfterARestartLeaveTheNewHeroAlone) {
    startBattle();
    auto old = FightInfo::mainHero;
    old->addBuff(GameBuff::XUANYUN_BID);
    old->addBuff(GameBuff::MANGMU_BID);
    runFor(500);
    GameControl::reStartGame();
    auto hero = FightInfo::mainHero;
    ASSERT_TRUE(hero);
    ASSERT_NE(hero, old);
    ASSERT_EQ(hero->objKey, old->objKey);
    // Greyed off the new hero's flags: a refresh from the old hero's ends would enable them.
    setHudButtons(*hud(), false);
    runFor(1000);  // the cleared hero's buffs end at their next tick
    EXPECT_EQ(old->roleBuffSet.getLength(), 0u);
    EXPECT_TRUE(old->isMayAttack && old->isMaySkill && old->isMayMove);
    EXPECT_TRUE(allHudButtons(*hud(), false));
    EXPECT_EQ(headRow().numChildren(), 0u);
    walkIn();
    setHudButtons(*hud(), true);
    hero->addBuff(GameBuff::MANGMU_BID);
    EXPECT_FALSE(hudButtons(*hud()).attack);
    EXPECT_TRUE(hudButtons(*hud()).sprint);
    EXPECT_EQ(test_buffs::iconsOf(headRow()), std::vector<std::string>{test_buffs::iconFile(GameBuff::MANGMU_BID)});
}

// A revival within a second of the death: the fallen hero's buffs end at their next tick
// and the revived hero keeps its invincibility icon.
TEST_F(BuffFlowTest, ARevivalWithinASecondKeepsTheInvincibilityIcon) {
    startBattle();
    UserInfo::userVO->setGold(3000);
    auto fallen = FightInfo::mainHero;
    fallen->addBuff(GameBuff::ZHONGDU_BID);
    runFor(200);
    fallen->doDie();
    ASSERT_TRUE(UIAlert::isShow());
    runFor(300);
    UIAlert::doClose(UIAlert::YES);
    auto revived = FightInfo::mainHero;
    ASSERT_TRUE(revived);
    ASSERT_NE(revived, fallen);
    EXPECT_TRUE(revived->isImmunity);
    runFor(1000);
    EXPECT_EQ(fallen->roleBuffSet.getLength(), 0u);
    EXPECT_EQ(test_buffs::iconsOf(headRow()), std::vector<std::string>{test_buffs::iconFile(GameBuff::WUDI_BID)});
    EXPECT_EQ(test_buffs::auraOf(*revived), GameBuff::WUDI_BID);
    runFor(3000);
    EXPECT_FALSE(revived->isImmunity);
    EXPECT_EQ(headRow().numChildren(), 0u);
}

}  // namespace
