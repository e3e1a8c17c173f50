/*
 * Checks that showing the store window over the main view sets the game status to PAUSE and that
 * closing it leaves END, on a fixture that installs the views and clears them again after the
 * test.
 */
#include "engine/RuntimeFixture.h"

#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/model/FightInfo.h"
#include "game/view/ViewList.h"

namespace {

class StoreWindowTest : public RuntimeFixture {
protected:
    StoreWindowTest() {
        ViewList::install();
        ViewManager::initViews();
        ViewManager::initLayers(*stage);
    }
    ~StoreWindowTest() override {
        ViewManager::views.clear();
    }
};

TEST_F(StoreWindowTest, StoreWindowPausesAndEndsOutsideABattle) {
    ViewManager::enterView(ViewConst::VIEW_MAIN);
    ViewManager::showWin(ViewConst::WIN_STORE, true);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE);
    std::dynamic_pointer_cast<UIWindow>(ViewManager::getView(ViewConst::WIN_STORE))->close();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    // gameStatus is static and the fixture resets only the views, so END would otherwise carry
    // over into later tests.
    FightInfo::gameStatus = GameConst::REDEY;
}

}  // namespace
