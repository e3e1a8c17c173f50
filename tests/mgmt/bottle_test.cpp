// The experience bottle window: the list after the zoom-in, the pour of 500 a frame with
// its level-ups, the bottle taken when it ends, and a pour's life beside its window's.

#include "MgmtFixture.h"
#include "engine/conf/ItemConst.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/control/AssetsControl.h"
#include "game/control/EquipControl.h"
#include "game/view/hero/HeroUseItemView.h"
#include "game/view/store/EquipItem.h"
#include "mobile/ui/container/ScrollableContainer.h"

namespace {

class BottleTest : public MgmtFixture {
protected:
    BottleTest() {
        GameInfo::levelOpenId = 10;
        unit(kOther, 0);
        unlock(kOther);
        unit(kLocked, 0);
        user().getExpBottle()->setNum(1);
    }
    std::shared_ptr<HeroUseItemView> window() {
        return std::dynamic_pointer_cast<HeroUseItemView>(ViewManager::getView(ViewConst::WIN_HERO_USE_ITEM));
    }
    // Opens the window and waits for its list.
    void open() {
        ViewManager::showWin(ViewConst::WIN_HERO_USE_ITEM, true, nullptr, true);
        runFor(420);
    }
    std::shared_ptr<HeroUseItem> cell(int id) {
        for (const auto& c : window()->cells())
            if (c->roleVO()->getRoleId() == id) return c;
        return nullptr;
    }
    void tap(int id) { press(cell(id)); }
    // Runs frame by frame (20 ms each) `frames` times.
    void frames(int count) { runFor(20 * count); }
    std::shared_ptr<HeroInfoVO> record(int id) { return HeroControl::getHeroInfo(id); }

    static constexpr int kOther = 11000001, kLocked = 11000002;
};

TEST_F(BottleTest, TheListComesAfterTheZoomWithCaptionsAndTints) {
    ResourceUtil::language("en");
    ResInfo::getRoleVOList().getValue(kMain)->setRoleName("Arden\xC2\xB7the Bold");
    ViewManager::showWin(ViewConst::WIN_HERO_USE_ITEM, true, nullptr, true);
    runFor(380);
    EXPECT_TRUE(window()->cells().empty());
    runFor(40);
    ASSERT_EQ(window()->cells().size(), 3u);
    EXPECT_EQ(window()->cells()[1]->x(), 284);
    EXPECT_EQ(window()->cells()[2]->y(), 122);
    EXPECT_EQ(cell(kMain)->nameTxt->text(), "Arden\xC2\xB7the Bold");  // the whole name
    EXPECT_EQ(cell(kMain)->armsTxt->text(), "TXT_ARMS: TXT_NONE");   // captions in every language
    EXPECT_EQ(cell(kMain)->stateTxt->text(), "TXT_MAIN_HERO");
    EXPECT_DOUBLE_EQ(tintOf(*cell(kLocked)), 0.5);
    EXPECT_DOUBLE_EQ(tintOf(*cell(kOther)), 0);
}

TEST_F(BottleTest, APourGivesFiveHundredAFrameAndTakesTheBottleAfter) {
    open();
    const std::size_t listenersBefore = loop.frameListenerCount();
    tap(kMain);
    EXPECT_EQ(cell(kMain)->plusExp, 20000);
    EXPECT_TRUE(tracedHas("pour 11000030"));
    EXPECT_EQ(soundCount("selectHeroSound"), 1);
    frames(1);
    // One step raises level 1 with 0 through two thresholds (40 and 220).
    EXPECT_EQ(record(kMain)->lv, 3);
    EXPECT_EQ(record(kMain)->exp, 240);
    EXPECT_EQ(cell(kMain)->levelTxt->text(), "Lv: 3");
    tap(kMain);  // pouring already: ignored
    EXPECT_EQ(boxText(), "");
    frames(39);
    EXPECT_EQ(record(kMain)->lv, 8);
    EXPECT_EQ(record(kMain)->exp, 6490);  // as one addition of 20000 would end
    EXPECT_EQ(user().getExpBottle()->getNum(), 1);
    const int saves = store.flushCount();
    frames(1);  // the 41st frame takes the bottle
    EXPECT_EQ(user().getExpBottle()->getNum(), 0);
    EXPECT_EQ(store.flushCount(), saves + 1);
    EXPECT_TRUE(tracedHas("poured 11000030 level 8 exp 6490"));
    EXPECT_TRUE(tracedHas("use 25500007"));
    EXPECT_EQ(loop.frameListenerCount(), listenersBefore);
    EXPECT_EQ(HeroUseItem::runningPours(), 0u);
    frames(5);
    EXPECT_EQ(record(kMain)->lv, 8);
}

// As written, one bottle poured once per tap and the second pour kept its experience.
TEST_F(BottleTest, OneBottlePoursOnceAndTwoPourTogether) {
    open();
    tap(kMain);
    tap(kOther);
    EXPECT_EQ(boxText(), "MSG_USE_ITEM_2");
    EXPECT_EQ(soundCount("selectHeroSound"), 2);
    UIAlert::doClose(UIAlert::OK);
    frames(45);
    EXPECT_EQ(record(kOther)->lv, 1);
    EXPECT_EQ(user().getExpBottle()->getNum(), 0);

    user().getExpBottle()->setNum(2);
    tap(kMain);
    tap(kOther);
    frames(41);
    EXPECT_EQ(record(kOther)->lv, 8);
    EXPECT_EQ(user().getExpBottle()->getNum(), 0);
    EXPECT_EQ(boxText(), "");
}

TEST_F(BottleTest, NoBottleOrALockedHeroInTheFreeEdition) {
    open();
    user().getExpBottle()->setNum(0);
    tap(kMain);
    EXPECT_EQ(boxText(), "MSG_USE_ITEM_2");
    EXPECT_EQ(soundCount("selectHeroSound"), 1);
    EXPECT_EQ(cell(kMain)->plusExp, 0);
    UIAlert::doClose(UIAlert::OK);

    user().getExpBottle()->setNum(1);
    cell(kLocked)->onTap(1);
    EXPECT_EQ(boxText(), "MSG_USE_ITEM_3");
    EXPECT_EQ(cell(kLocked)->plusExp, 0);
    EXPECT_EQ(soundCount("selectHeroSound"), 1);
    UIAlert::doClose(UIAlert::OK);
    cell(kLocked)->onTap(2);  // the full edition pours into him
    EXPECT_EQ(cell(kLocked)->plusExp, 20000);
}

// A pour belongs to its cell: it outlives the window and the store, and ends once.
TEST_F(BottleTest, APourOutlivesItsWindowAndEndsOnce) {
    item(ItemConst::EXP_BOTTLE, ItemConst::TYPE_ITEM, 1);
    openStore();
    open();
    tap(kMain);
    frames(2);
    press(window()->backBtn);
    press(storeWin()->backBtn);
    runFor(500);
    open();  // reopened while the first pour runs
    frames(40);
    EXPECT_EQ(record(kMain)->lv, 8);
    EXPECT_EQ(record(kMain)->exp, 6490);
    EXPECT_EQ(user().getExpBottle()->getNum(), 0);
    EXPECT_EQ(std::count(traced.begin(), traced.end(), "use 25500007"), 1);
    EXPECT_EQ(HeroUseItem::runningPours(), 0u);

    // With the store open, its bottle cell shows the stock taken.
    user().getExpBottle()->setNum(1);
    openStore();
    tap(kOther);
    frames(41);
    EXPECT_EQ(storeWin()->cells()[0]->statTxt->text(), "TXT_HAVE\xEF\xBC\x9A" "0");
}

// As written, a main-menu load during a pour read the saved figures back over it.
TEST_F(BottleTest, AReloadFinishesThePourFirst) {
    ViewManager::viewMap.put(ViewConst::VIEW_LOADING, std::make_shared<UIView>(ViewConst::VIEW_LOADING));
    open();
    tap(kMain);
    frames(3);
    AssetsControl::loadGameMainRes();
    EXPECT_EQ(HeroUseItem::runningPours(), 0u);
    EXPECT_EQ(record(kMain)->lv, 8);  // read back from the store, with the whole bottle in it
    EXPECT_EQ(record(kMain)->exp, 6490);
    EXPECT_EQ(user().getExpBottle()->getNum(), 0);
    frames(50);
    EXPECT_EQ(record(kMain)->lv, 8);
}

// As written, the list of a showing came 400 ms after it whatever became of the window.
TEST_F(BottleTest, TheListBelongsToItsShowing) {
    ViewManager::showWin(ViewConst::WIN_HERO_USE_ITEM, true, nullptr, true);
    runFor(100);
    press(window()->backBtn);  // during the zoom-in
    runFor(1000);
    EXPECT_FALSE(ViewManager::viewIsShow(ViewConst::WIN_HERO_USE_ITEM));
    EXPECT_TRUE(window()->cells().empty());

    ViewManager::showWin(ViewConst::WIN_HERO_USE_ITEM, true, nullptr, true);
    runFor(100);
    window()->close();
    ViewManager::showWin(ViewConst::WIN_HERO_USE_ITEM, true, nullptr, true);
    runFor(450);
    ASSERT_TRUE(window()->listContainer);
    EXPECT_EQ(window()->listContainer->numChildren(), 1u);  // one list, of this showing
    EXPECT_EQ(window()->cells().size(), 3u);
}

}  // namespace
