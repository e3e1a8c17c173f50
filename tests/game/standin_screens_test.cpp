#include "engine/RuntimeFixture.h"

#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/model/FightInfo.h"
#include "game/model/PlotInfo.h"
#include "game/view/ViewList.h"
#include "platform/text/TextField.h"

namespace {

PlotInfo::StoryList storyOf(std::initializer_list<const char*> lines) {
    PlotInfo::StoryList story;
    for (const char* line : lines) {
        story.push_back(std::make_shared<StoryVO>());
        story.back()->setContent(line);
    }
    return story;
}

class StandInScreensTest : public RuntimeFixture {
protected:
    StandInScreensTest() {
        ViewList::install();
        ViewManager::initViews();
        ViewManager::initLayers(*stage);
    }
    ~StandInScreensTest() override {
        ViewManager::views.clear();
        PlotInfo::openingStory.clear();
    }
};

TEST_F(StandInScreensTest, StoryShowsItsLinesOneAfterAnotherThenLoadsTheBattle) {
    PlotInfo::openingStory = storyOf({"first", "second"});
    ViewManager::enterView(ViewConst::VIEW_PLOT);
    auto plot = ViewManager::getView(ViewConst::VIEW_PLOT);
    auto shownLine = [&]() -> std::string {
        if (plot->numChildren() != 1) return "";
        auto field = std::dynamic_pointer_cast<qv::TextField>(plot->childAt(0));
        return field ? field->text() : "";
    };
    runFor(2000);  // fading in, then holding
    EXPECT_EQ(shownLine(), "first");
    EXPECT_DOUBLE_EQ(plot->childAt(0)->alpha(), 1);
    runFor(1600);  // 3500 ms a line, then the next
    EXPECT_EQ(shownLine(), "second");
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_PLOT);
    runFor(3500);
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_LOADING);
    EXPECT_TRUE(PlotInfo::openingStory.empty());
}

TEST_F(StandInScreensTest, StoryLeftMidwayStopsItsChain) {
    PlotInfo::openingStory = storyOf({"only"});
    ViewManager::enterView(ViewConst::VIEW_PLOT);
    runFor(1200);
    ViewManager::enterView(ViewConst::VIEW_MAIN);
    runFor(10000);
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_MAIN);
}

TEST_F(StandInScreensTest, StoreWindowPausesAndEndsOutsideABattle) {
    ViewManager::enterView(ViewConst::VIEW_MAIN);
    ViewManager::showWin(ViewConst::WIN_STORE, true);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE);
    std::dynamic_pointer_cast<UIWindow>(ViewManager::getView(ViewConst::WIN_STORE))->close();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    FightInfo::gameStatus = GameConst::REDEY;
}

}  // namespace
