/*
 * Drives the pause window through ViewManager and checks its layout, its place among the windows
 * and the game status that each button leaves behind. The fixture puts one pause window and one
 * store window into the view map, so a test opens them by name and still asserts on the very
 * objects it holds. A test opens the window, lets time run past the zoom, and then reads
 * FightInfo::gameStatus and the window layer, directly or after a tap.
 */
#include "WindowsFixture.h"

#include "engine/ui/UIButton.h"
#include "game/view/win/PauseWin.h"

namespace {

class PauseTest : public WindowsFixture {
protected:
    // pause and store are declared further down, but their default initialisers run before this
    // body, so the map receives real objects and not null pointers.
    PauseTest() {
        ViewManager::viewMap.put(ViewConst::WIN_PAUSE, pause);
        ViewManager::viewMap.put(ViewConst::WIN_STORE, store);
    }
    void open(bool zoom = true) {
        ViewManager::showWin(ViewConst::WIN_PAUSE, true, nullptr, zoom);
        runFor(500);  // past the zoom-in
    }
    std::shared_ptr<PauseWin> pause = std::make_shared<PauseWin>();
    std::shared_ptr<StoreWin> store = std::make_shared<StoreWin>();
};

TEST_F(PauseTest, FourButtonsCentredOneBelowTheOther) {
    open();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE);
    EXPECT_EQ(pause->getUI()->height(), PauseWin::HEIGHT);
    const std::shared_ptr<UIButton> buttons[] = {pause->resumeBtn(), pause->restartBtn(), pause->storeBtn(),
                                                 pause->mainMenuBtn()};
    for (int i = 0; i < 4; ++i) {
        // The expected tops are 50, 150, 250 and 350.
        EXPECT_EQ(buttons[i]->y(), 50 + 100 * i);
        // Twice the left margin plus the button's width equals the window's width exactly when the
        // button is centred.
        EXPECT_DOUBLE_EQ(buttons[i]->x() * 2 + buttons[i]->width(), pause->getUI()->width());
        EXPECT_EQ(buttons[i]->btnType(), UIButton::TYPE_BTN);
    }
    // Opening again while open builds nothing new.
    const auto resume = pause->resumeBtn();
    ViewManager::showWin(ViewConst::WIN_PAUSE, true);
    EXPECT_EQ(pause->resumeBtn(), resume);
}

TEST_F(PauseTest, ResumeClosesAtOnceAndStartsTheFight) {
    for (bool zoom : {true, false}) {
        // The first round ends with START as well; setting it again keeps the second round
        // independent of what the first one left.
        FightInfo::gameStatus = GameConst::START;
        open(zoom);
        tapOn(pause->resumeBtn());
        EXPECT_FALSE(windowShown(ViewConst::WIN_PAUSE));  // no zoom-out
        EXPECT_EQ(windowLayerChildren(), 0u);
        EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    }
}

TEST_F(PauseTest, TheStoreOpensAboveAndClosingItComesBackPaused) {
    open();
    tapOn(pause->storeBtn());
    EXPECT_TRUE(windowShown(ViewConst::WIN_PAUSE));
    EXPECT_TRUE(windowShown(ViewConst::WIN_STORE));
    EXPECT_EQ(ViewManager::winLayer()->children().back(), store);
    store->close();
    EXPECT_TRUE(windowShown(ViewConst::WIN_PAUSE));
    EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE);
    // Five more seconds would expose a delayed resume set off by closing the store.
    runFor(5000);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE);
    tapOn(pause->resumeBtn());
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
}

TEST_F(PauseTest, MainMenuEndsTheBattleAndLoadsTheMainMenu) {
    GameInfo::gameInit = true;  // past the first start: the loading screen shows
    ViewManager::viewMap.put(ViewConst::VIEW_LOADING, std::make_shared<UIView>(ViewConst::VIEW_LOADING));
    open();
    tapOn(pause->mainMenuBtn());
    EXPECT_FALSE(windowShown(ViewConst::WIN_PAUSE));
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_EQ(traced("enter "), std::vector<std::string>{"enter LoadingView"});
    // This flag is static and outlives the test object, so it is put back by hand.
    GameInfo::gameInit = false;
}

}  // namespace
