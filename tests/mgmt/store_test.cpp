// The store window: its opening state, the order and level reach of each tab, the tabs,
// the cells' state labels, and the battle status by opener.

#include "MgmtFixture.h"
#include "engine/conf/ItemConst.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/constant/GameConst.h"
#include "game/model/FightInfo.h"
#include "game/view/store/EquipInfoBox.h"
#include "game/view/store/EquipItem.h"
#include "game/view/store/RoleInfoBox.h"

namespace {

class StoreTest : public MgmtFixture {
protected:
    // Ids in the order of the cells, so one comparison covers both which items are listed and how
    // they are sorted.
    std::vector<int> listed() const {
        std::vector<int> ids;
        for (const auto& cell : storeWin()->cells()) ids.push_back(cell->equipVO()->getId());
        return ids;
    }
    // Goes through the button, so a disabled tab ignores it just as it would ignore a player.
    void pressTab(int index) { press(storeWin()->tabs[index]); }
};

TEST_F(StoreTest, EachTabListsUpToTwoLevelsAboveThePlayerInLevelOrder) {
    // The last digits of each id are the level, so 20100012 is the sword of level 12.
    for (int lv = 1; lv <= 14; ++lv) item(20100000 + lv, ItemConst::TYPE_SWORDS, lv);
    // Added with the higher level first, so the list is right only if it was sorted: 25000001, of
    // level 40, must come last.
    item(25000001, ItemConst::TYPE_ARTIFACT, 40);
    item(25000002, ItemConst::TYPE_ARTIFACT, 1);
    const struct {
        int playerLv, tab;
        std::size_t count;
        int last;
    } cases[] = {
        {1, 1, 3, 20100003},
        {10, 1, 12, 20100012},
        {1, 5, 2, 25000001},  // artifacts at any level, sorted
    };
    // The store is opened anew for each level. At level 10 the reach is 10 + 2, so levels 1 to 12
    // are listed: lower levels stay in, and 13 and 14 are left out.
    for (const auto& c : cases) {
        user().setLv(c.playerLv);
        openStore();
        pressTab(c.tab);
        const auto ids = listed();
        // Has to stop the test on a wrong count, since back() on an empty list is undefined.
        ASSERT_EQ(ids.size(), c.count) << c.playerLv << " " << c.tab;
        EXPECT_EQ(ids.back(), c.last);
        storeWin()->close();
    }
    // Two to a row, 190 and 90 apart from a margin of 5.
    openStore();
    pressTab(1);
    const auto cells = storeWin()->cells();
    // The second cell is at 5 + 190; the third opens the second row, at 5 + 90. The last case left
    // the player at level 1, which gives just the three swords needed here.
    EXPECT_EQ(cells[1]->x(), 195);
    EXPECT_EQ(cells[2]->y(), 95);
    EXPECT_EQ(cells[2]->index, 2);
}

TEST_F(StoreTest, EqualLevelsKeepTheOrderTheExchangesGive) {
    auto a = item(20100001, ItemConst::TYPE_SWORDS, 2);
    auto b = item(20100002, ItemConst::TYPE_SWORDS, 1);
    auto c = item(20100003, ItemConst::TYPE_SWORDS, 2);
    auto d = item(20100004, ItemConst::TYPE_SWORDS, 1);
    openStore();
    pressTab(1);
    // From a, b, c, d with levels 2, 1, 2, 1, exchanging a with b gives b, a, c, d, and exchanging
    // a with d gives b, d, c, a. So a ends up behind c, its equal. A stable sort would give b, d,
    // a, c and fail here.
    EXPECT_EQ(listed(), (std::vector<int>{20100002, 20100004, 20100003, 20100001}));
    // The catalogue itself is sorted, and sorting again changes nothing.
    EXPECT_EQ(ItemInfo::equipList, (std::vector<std::shared_ptr<EquipVO>>{b, d, c, a}));
}

TEST_F(StoreTest, OpeningShowsTheConsumablesWithTheFirstOneChosen) {
    auto potion = item(ItemConst::PHARMACY_HP, ItemConst::TYPE_ITEM, 1, "81000:300");
    item(ItemConst::PHARMACY_MP, ItemConst::TYPE_ITEM, 1);
    item(20100001, ItemConst::TYPE_SWORDS, 1);
    user().setGold(777);
    // Set to something other than PAUSE, so the check below proves that opening the store changed
    // it.
    FightInfo::gameStatus = GameConst::END;
    openStore();
    auto win = storeWin();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE);
    EXPECT_TRUE(tracedHas("show StoreWin"));
    EXPECT_EQ(ItemInfo::currItemType, ItemConst::TYPE_ITEM);
    // The chosen tab is marked by disabling its button, which also makes it ignore presses.
    EXPECT_FALSE(win->itemBtn->isEnabled());
    EXPECT_EQ(listed(), (std::vector<int>{ItemConst::PHARMACY_HP, ItemConst::PHARMACY_MP}));
    EXPECT_EQ(win->equipInfoBox->equipVO(), potion);
    EXPECT_TRUE(win->cells()[0]->isSelected());
    EXPECT_EQ(win->goldItem->goldTxt->text(), "777");
    // The potion's attributes leave no mark at opening, although a tap on a potion's cell does
    // mark the HP line.
    for (const auto& line : win->roleInfoBox->lines) EXPECT_FALSE(line->isHtml());  // no change line yet
}

TEST_F(StoreTest, TheChosenTabIgnoresPressesAndAnotherKeepsTheDetails) {
    auto potion = item(ItemConst::PHARMACY_HP, ItemConst::TYPE_ITEM, 1);
    item(20100001, ItemConst::TYPE_SWORDS, 1);
    item(20200001, ItemConst::TYPE_MAGICWAND, 1);
    openStore();
    auto win = storeWin();
    // Kept to compare by identity: a press on the chosen tab must leave the list's content in
    // place, not build an equal one.
    const auto sheet = win->listContainer->childAt(0);
    pressTab(0);
    EXPECT_EQ(win->listContainer->childAt(0), sheet);
    pressTab(2);
    EXPECT_EQ(ItemInfo::currItemType, ItemConst::TYPE_MAGICWAND);
    EXPECT_EQ(listed(), std::vector<int>{20200001});
    // Changing the tab replaces the list but not the item in the details box. That item has no
    // cell here, so no cell is framed.
    EXPECT_EQ(win->equipInfoBox->equipVO(), potion);
    EXPECT_FALSE(win->cells()[0]->isSelected());
    EXPECT_FALSE(win->tabs[2]->isEnabled());
    // The tab left behind takes presses again.
    EXPECT_TRUE(win->itemBtn->isEnabled());

    // A press on a cell shows it, frames it alone and clicks.
    press(win->cells()[0], false);
    // The press came without a release, so a cell is chosen as soon as the pointer goes down.
    EXPECT_EQ(win->equipInfoBox->equipVO()->getId(), 20200001);
    EXPECT_TRUE(win->cells()[0]->isSelected());
    EXPECT_EQ(soundCount("equipClickSound"), 1);
}

TEST_F(StoreTest, StateLabelsOfStocksAndEquipment) {
    item(ItemConst::EXP_BOTTLE, ItemConst::TYPE_ITEM, 1);
    item(25500005, ItemConst::TYPE_ITEM, 1);  // a consumable without a stock
    // With no stock record in the profile, listing the bottle creates one of 3 and stores it, as
    // the checks below show.
    user().setExpBottle(nullptr);
    openStore();
    auto cells = storeWin()->cells();
    ASSERT_EQ(cells.size(), 2u);
    // The three bytes are the full-width colon in UTF-8. The literal is split because the digit 3
    // would otherwise be read as part of the hex escape.
    EXPECT_EQ(cells[0]->statTxt->text(), "TXT_HAVE\xEF\xBC\x9A" "3");
    ASSERT_TRUE(user().getExpBottle());
    EXPECT_EQ(user().getExpBottle()->getNum(), 3);
    EXPECT_EQ(cells[1]->statTxt->text(), "");

    auto sword = item(20100001, ItemConst::TYPE_SWORDS, 1);
    auto other = item(20100002, ItemConst::TYPE_SWORDS, 1);
    item(20100003, ItemConst::TYPE_SWORDS, 1);
    // Bought behind the window's back: the labels show it because the tab press below builds new
    // cells from the current profile.
    UserInfo::addBuyEquipList(*sword);
    UserInfo::addBuyEquipList(*other);
    user().setEquipSword(20100001);
    pressTab(1);
    // Read again, since the earlier vector still holds the consumables' cells.
    cells = storeWin()->cells();
    EXPECT_EQ(cells[0]->statTxt->text(), "TXT_EQUIPPED");
    EXPECT_EQ(cells[0]->statTxt->formatFont().color, FontInfoConfig::COLOR_GREEN);
    EXPECT_EQ(cells[1]->statTxt->text(), "TXT_HAS_PURCHASED");
    EXPECT_EQ(cells[1]->statTxt->formatFont().color, FontInfoConfig::COLOR_YELLOW);
    // Neither owned nor worn: the label is hidden.
    EXPECT_FALSE(cells[2]->statTxt->visible());

    storeWin()->close();
    storeWin()->resetEquipStat();  // closed: nothing, and nothing breaks
    storeWin()->showEquipsList();
    EXPECT_TRUE(storeWin()->cells().empty());
}

TEST_F(StoreTest, TheBattleStatusByOpener) {
    const struct {
        const char* current;
        int after;
    } cases[] = {
        {ViewConst::VIEW_MAIN, GameConst::END},
        {ViewConst::VIEW_HERO, GameConst::END},
        {ViewConst::VIEW_GAME, GameConst::PAUSE},
    };
    // Only the name of the current view is set; no view is entered. The status goes back to START
    // each time, so PAUSE must come from opening the store.
    for (const auto& c : cases) {
        ViewManager::currViewName = c.current;
        FightInfo::gameStatus = GameConst::START;
        openStore();
        EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE) << c.current;
        press(storeWin()->backBtn);
        EXPECT_FALSE(ViewManager::viewIsShow(ViewConst::WIN_STORE)) << c.current;
        // Closing ends the pause for the main and hero screens with END, while over the game view
        // the status stays at PAUSE.
        EXPECT_EQ(FightInfo::gameStatus, c.after) << c.current;
    }
    EXPECT_TRUE(tracedHas("status END"));
}

}  // namespace
