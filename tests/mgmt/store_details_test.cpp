// The store's details box and the stats box: the state of the main button, the sell and
// use buttons, what each button does, and the change an item would bring.

#include "MgmtFixture.h"
#include "engine/conf/ItemConst.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/constant/StoreConst.h"
#include "game/view/store/EquipInfoBox.h"
#include "game/view/store/EquipItem.h"
#include "game/view/store/RoleInfoBox.h"

namespace {

// The helpers ask the store window for its boxes at each call, so a test never holds on to a box
// of an earlier window.
class StoreDetailsTest : public MgmtFixture {
protected:
    std::shared_ptr<EquipInfoBox> details() { return storeWin()->equipInfoBox; }
    std::shared_ptr<RoleInfoBox> stats() { return storeWin()->roleInfoBox; }
    // Opens the store on the item's tab and taps the item's cell.
    void choose(const std::shared_ptr<EquipVO>& item) {
        // A second call within a test finds the store open and keeps it, so one item can be chosen
        // after another in the same window.
        if (!ViewManager::viewIsShow(ViewConst::WIN_STORE)) openStore();
        // The tab already chosen is disabled and is skipped. Another tab rebuilds the list, so the
        // cells are read only after this loop.
        for (int i = 0; i < StoreWin::TABS; ++i)
            if (StoreWin::TAB_TYPES[i] == item->getType() && storeWin()->tabs[i]->isEnabled()) press(storeWin()->tabs[i]);
        // Compared by pointer, not by id: the item must be the very object in the catalogue. One
        // that is not listed, for example for its level, leaves no cell to press and fails the
        // check below.
        for (const auto& cell : storeWin()->cells())
            if (cell->equipVO() == item) press(cell);
        ASSERT_EQ(details()->equipVO(), item);
    }
    // The text as shown, without markup; the colours of a change are found in the label's
    // source().
    std::string line(int index) { return stats()->lines[index]->text(); }
    // Gives the item without a purchase. The slot filled is the sword's whatever the item's type,
    // so pass true only for swords. The attributes are worked out last, once the slot is set, or
    // the worn piece would not count.
    void own(const std::shared_ptr<EquipVO>& item, bool equip) {
        UserInfo::addBuyEquipList(*item);
        if (equip) user().setEquipSword(item->getId());
        user().setUserInfo(UserInfo::getUserEquipAttr());
    }
    // Positions in the stats box's lines, so the order must match the box: HP is 2 and ATK is 4.
    enum { LV, EXP, HP, MP, ATK, DEF, SPEED, DGE, CRK, STEAL };
};

// Level 3 is close enough to the player's to be listed but still above it. The button therefore
// offers the purchase as usual, and the refusal comes only at the press.
TEST_F(StoreDetailsTest, AnItemAboveThePlayerIsListedInRedAndRefused) {
    auto sword = item(20100003, ItemConst::TYPE_SWORDS, 3, "81002:10", 100);
    choose(sword);
    EXPECT_EQ(details()->lvTxt->text(), "TXT_USE_LV.3");
    EXPECT_EQ(details()->lvTxt->formatFont().color, FontInfoConfig::COLOR_RED);
    EXPECT_EQ(details()->attrTxt->text(), "TXT_ATK+10  ");
    EXPECT_EQ(details()->btnType, StoreConst::BTN_BUY);
    press(details()->mainBtn);
    EXPECT_EQ(boxText(), "MSG_NOT_BUY_EQUIP");
    EXPECT_EQ(soundCount("buySound"), 1);  // whatever the outcome
    EXPECT_FALSE(tracedHas("buy 20100003"));
}

TEST_F(StoreDetailsTest, ButtonsFollowOwnershipAndTheSlot) {
    auto worn = item(20100001, ItemConst::TYPE_SWORDS, 1, "81002:20;81001:20;81006:1", 400);
    auto spare = item(20100002, ItemConst::TYPE_SWORDS, 1, "81002:10;81001:10;81006:1", 150);
    auto bottle = item(ItemConst::EXP_BOTTLE, ItemConst::TYPE_ITEM, 1);
    // One sword in the slot and one merely owned, so the main button shows a different state for
    // each.
    own(worn, true);
    own(spare, false);
    choose(bottle);
    EXPECT_EQ(details()->btnType, StoreConst::BTN_BUY);
    EXPECT_TRUE(details()->useBtn->visible());
    EXPECT_FALSE(details()->sellBtn->visible());

    choose(worn);
    EXPECT_EQ(details()->mainBtn->txtLalel()->text(), "TXT_EQUIPPED");
    EXPECT_FALSE(details()->sellBtn->visible());
    for (const auto& label : stats()->lines) EXPECT_FALSE(label->isHtml());  // every difference is 0
    const int saves = store.flushCount();
    // On the worn piece the main button does nothing: no save and no sound.
    press(details()->mainBtn);
    EXPECT_EQ(store.flushCount(), saves);
    EXPECT_EQ(soundCount("equipSound"), 0);

    choose(spare);
    EXPECT_EQ(details()->btnType, StoreConst::BTN_EQUIP);
    EXPECT_TRUE(details()->sellBtn->visible());
    // A quarter of the price: 150 / 4 is 37.5, cut to 37.
    EXPECT_EQ(details()->sellGold->goldTxt->text(), "37");
    // The first number is the current value, with the worn sword's 20; the second is the spare's
    // 10 less the worn 20. Equal values, like the 1% below, give a plain line.
    EXPECT_EQ(line(ATK), "TXT_ATK: 20 -10");
    EXPECT_NE(stats()->lines[ATK]->source().find("<font color='#FF0000'>-10"), std::string::npos);
    EXPECT_EQ(line(MP), "TXT_MP: 20 -10");
    EXPECT_EQ(line(CRK), "TXT_CRK: 1%");
    EXPECT_FALSE(stats()->lines[CRK]->isHtml());

    const int gold = user().getGold();
    press(details()->sellBtn);
    EXPECT_EQ(user().getGold(), gold + 37);
    EXPECT_TRUE(tracedHas("sell 20100002"));
    // The box still shows the sold sword, which is now one to buy again.
    EXPECT_EQ(details()->btnType, StoreConst::BTN_BUY);
}

// As written, a swap that loses an attribute only the worn piece has showed no change.
TEST_F(StoreDetailsTest, ASwapShowsWhatItLoses) {
    auto worn = item(20100001, ItemConst::TYPE_SWORDS, 1, "81002:10;81006:5");
    auto plain = item(20100002, ItemConst::TYPE_SWORDS, 1, "81002:10");
    own(worn, true);
    choose(plain);
    // The plain sword has no 81006 entry, which counts as 0, so the change is 0 - 5. Both pieces'
    // attributes must be looked at, not just those of the chosen one.
    EXPECT_EQ(line(CRK), "TXT_CRK: 5% -5%");
    EXPECT_FALSE(stats()->lines[ATK]->isHtml());
}

TEST_F(StoreDetailsTest, ConsumablesShowTheirOwnValuesButNoHpOrMpChange) {
    auto potion = item(ItemConst::PHARMACY_HP, ItemConst::TYPE_ITEM, 1, "81000:300;81005:2");
    user().setDge(5);
    choose(potion);
    // The potion's 300 is not shown: the change part stays empty, yet the line is still marked up,
    // which leaves the trailing space.
    EXPECT_EQ(line(HP), "TXT_HP: 0 ");
    EXPECT_TRUE(stats()->lines[HP]->isHtml());
    // The 5 was set on the profile and the +2 is the potion's own value, not a difference to a
    // worn piece.
    EXPECT_EQ(line(DGE), "TXT_DGE: 5% +2%");
    EXPECT_NE(stats()->lines[DGE]->source().find("<font color='#00FF00'>+2%"), std::string::npos);
}

TEST_F(StoreDetailsTest, ABuyEquipsAtOnceAndRedrawsAgainstTheNewEquipment) {
    auto sword = item(20100001, ItemConst::TYPE_SWORDS, 1, "81002:10", 150);
    user().setGold(1000);
    choose(sword);
    // Nothing is worn yet, so the whole 10 counts as gain.
    EXPECT_EQ(line(ATK), "TXT_ATK: 0 +10");
    press(details()->mainBtn);
    EXPECT_TRUE(tracedHas("buy 20100001"));
    EXPECT_EQ(details()->mainBtn->txtLalel()->text(), "TXT_EQUIPPED");
    EXPECT_EQ(details()->btnType, StoreConst::BTN_EQUIPPED);
    EXPECT_EQ(storeWin()->cells()[0]->statTxt->text(), "TXT_EQUIPPED");
    EXPECT_FALSE(storeWin()->cells()[0]->isSelected());  // showing the item hid the frames
    EXPECT_EQ(line(ATK), "TXT_ATK: 10");  // plain: now it is the worn piece
    // 1000 less the price of 150.
    EXPECT_EQ(storeWin()->goldItem->goldTxt->text(), "850");
    EXPECT_EQ(soundCount("buySound"), 1);
    // The profile was saved after the line.
    auto at = std::find(traced.begin(), traced.end(), "buy 20100001");
    // The search starts at the purchase line, so an earlier save does not count. Without that line
    // it starts at the end and fails as well.
    EXPECT_NE(std::find(at, traced.end(), "profile saved"), traced.end());
}

}  // namespace
