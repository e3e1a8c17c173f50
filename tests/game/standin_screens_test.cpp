/*
 * Checks how the store window changes the game status when opened over the main screen instead of
 * a battle. The fixture installs the view list, creates the views, then puts the layers on the
 * stage.
 */
#include "engine/RuntimeFixture.h"

#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/model/FightInfo.h"
#include "game/view/ViewList.h"

namespace {

class StandInScreensTest : public RuntimeFixture {
protected:
    StandInScreensTest() {
        ViewList::install();
        ViewManager::initViews();
        ViewManager::initLayers(*stage);
    }
    ~StandInScreensTest() override {
        ViewManager::views.clear();
    }
};

TEST_F(StandInScreensTest, StoreWindowPausesAndEndsOutsideABattle) {
    ViewManager::enterView(ViewConst::VIEW_MAIN);
    ViewManager::showWin(ViewConst::WIN_STORE, true);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE);
    std::dynamic_pointer_cast<UIWindow>(ViewManager::getView(ViewConst::WIN_STORE))->close();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    // Closing leaves END in a static, and other tests expect REDEY.
    FightInfo::gameStatus = GameConst::REDEY;
}

}  // namespace
