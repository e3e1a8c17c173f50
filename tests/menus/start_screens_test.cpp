// The logo, the loading screen and the opening story.

#include "MenusFixture.h"

#include "engine/conf/SettingsConfig.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/ResourceUtil.h"
#include "game/model/PlotInfo.h"
#include "game/view/main/InitView.h"
#include "game/view/main/LoadingView.h"
#include "game/view/plot/PlotView.h"
#include "platform/display/Bitmap.h"

#include <map>
#include <set>

namespace {

class StartScreensTest : public MenusFixture {
protected:
    // The story and the language are static. StoryWithoutLinesLoadsStageOneAtOnce relies on
    // finding the story empty, so each test here has to leave it so.
    ~StartScreensTest() override {
        PlotInfo::openingStory.clear();
        SettingsConfig::setLangueString("zh");
    }
    // Wraps each string in its own StoryVO, in the order given. A line break inside a string stays
    // within that one record and does not start a new one.
    static PlotInfo::StoryList storyOf(std::initializer_list<const char*> lines) {
        PlotInfo::StoryList story;
        for (const char* line : lines) {
            story.push_back(std::make_shared<StoryVO>());
            story.back()->setContent(line);
        }
        return story;
    }
    std::shared_ptr<PlotView> plot() {
        return std::dynamic_pointer_cast<PlotView>(ViewManager::getView(ViewConst::VIEW_PLOT));
    }
};

TEST_F(StartScreensTest, LogoOfEachLanguageIsCentredAtItsSize) {
    // Point serves as width and height here. The English logo at 632 by 88 belongs at x (1136 -
    // 632) / 2 = 252 and y (640 - 88) / 2 = 276; the other two at 143 and 107.5.
    const std::map<std::string, Point> sizes{{"en", {632, 88}}, {"zh", {850, 425}}, {"tw", {850, 425}}};
    for (const auto& [code, size] : sizes) {
        SCOPED_TRACE(code);
        SettingsConfig::setLangueString(code);
        auto view = std::make_shared<InitView>();
        view->createView();
        ASSERT_EQ(view->numChildren(), 1u);
        const auto& skin = view->logo->skin();
        EXPECT_DOUBLE_EQ(skin->width(), size.x);
        EXPECT_DOUBLE_EQ(skin->height(), size.y);
        EXPECT_DOUBLE_EQ(view->logo->x(), (1136 - size.x) / 2);
        EXPECT_DOUBLE_EQ(view->logo->y(), (640 - size.y) / 2);
        EXPECT_DOUBLE_EQ(view->logo->alpha(), 1);
    }
}

TEST_F(StartScreensTest, LoadingScreenDrawsEachTipAfreshFromTheSeededSource) {
    std::set<std::string> seen;
    bool repeated = false;
    std::string last;
    for (int entry = 0; entry < 40; ++entry) {
        auto view = std::make_shared<LoadingView>();
        view->createView();
        ASSERT_EQ(view->tipsList.size(), 4u);
        const std::string tip = view->tipsTxt->text();
        // Compares with the tip of the entry just before. A draw that avoided the previous tip, or
        // dealt the four out in rounds, could still show all four, so a direct repeat is asked for
        // as well.
        repeated = repeated || tip == last;
        last = tip;
        seen.insert(tip);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(repeated);

    // Scripts the next draw. The value is a zero-based index, so 2 picks the third tip,
    // TIPS_INFO_3.
    MyNumberUtil::Scripted::give({2});
    auto shown = std::make_shared<LoadingView>();
    LoadingView& view = *shown;
    view.createView();
    EXPECT_EQ(view.tipsTxt->text(),
              ResourceUtil::getLanguageStr("TXT_TIPS") + "\xEF\xBC\x9A" + ResourceUtil::getLanguageStr("TIPS_INFO_3"));
    EXPECT_EQ(view.tipsTxt->formatFont().size, 20);
    EXPECT_EQ(view.tipsTxt->formatFont().color, 0xFFFF00u);
    EXPECT_DOUBLE_EQ(view.tipsTxt->y(), 50);
    EXPECT_EQ(view.loadingInfo->formatFont().size, 30);
    EXPECT_TRUE(view.loadingInfo->format().bold);
    EXPECT_DOUBLE_EQ(view.loadingInfo->y(), 540);
    // The text is centred by its measured width around 1136 / 2 = 568, with half a pixel allowed
    // either way.
    EXPECT_NEAR(view.loadingInfo->x() + view.loadingInfo->textWidth() / 2.0, 568, 0.5);
    EXPECT_EQ(view.numChildren(), 2u);  // no background, no progress figure
}

TEST_F(StartScreensTest, StoryPlaysEachLineForThreeAndAHalfSecondsThenLoadsStageOne) {
    // Two stages exist so that the id check at the end tells stage one from a wrong choice.
    addStages(2);
    traceLines();
    PlotInfo::openingStory = storyOf({"one", "two", "three", "four"});
    ViewManager::enterView(ViewConst::VIEW_PLOT);
    runFor(500);
    EXPECT_EQ(plot()->storyTxt->text(), "one");
    EXPECT_GT(plot()->storyTxt->alpha(), 0);  // fading in
    EXPECT_LT(plot()->storyTxt->alpha(), 1);
    runFor(1000);  // 1500: holding
    EXPECT_DOUBLE_EQ(plot()->storyTxt->alpha(), 1);
    runFor(2100);  // 3600: the next line fading in
    EXPECT_EQ(plot()->storyTxt->text(), "two");
    // A line leaves the list when it is shown, not when it has faded out: with "two" on screen,
    // two of the four are left.
    EXPECT_EQ(PlotInfo::openingStory.size(), 2u);  // consumed from the front
    // Four lines of 3500 ms end at 14000. This stops at 13999, where the story must still be
    // running and no stage chosen; the single millisecond after it makes the change.
    runFor(13999 - 3600);
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_PLOT);
    EXPECT_FALSE(GameInfo::currTroopVO);
    runFor(1);
    EXPECT_TRUE(tracedHas("enter LoadingView"));
    ASSERT_TRUE(GameInfo::currTroopVO);
    EXPECT_EQ(GameInfo::currTroopVO->getId(), 1);
}

TEST_F(StartScreensTest, StoryWithoutLinesLoadsStageOneAtOnce) {
    addStages(1);
    traceLines();
    // No time is run after this call, so the loading screen has to be entered within it.
    ViewManager::enterView(ViewConst::VIEW_PLOT);
    EXPECT_TRUE(tracedHas("enter LoadingView"));
    ASSERT_TRUE(GameInfo::currTroopVO);
    EXPECT_EQ(GameInfo::currTroopVO->getId(), 1);
}

TEST_F(StartScreensTest, StoryLineWithABreakIsALeftAlignedBlockCentredWithItsTopAt300) {
    PlotInfo::openingStory = storyOf({"a short line\nand a much longer second line"});
    ViewManager::enterView(ViewConst::VIEW_PLOT);
    runFor(1500);
    const auto& text = plot()->storyTxt;
    // With word wrap off, the two lines can come only from the break in the text. Left alignment
    // applies inside the block, while the block as a whole is centred by its widest line.
    EXPECT_EQ(text->numLines(), 2);
    EXPECT_EQ(text->format().align, qv::TextAlign::Left);
    EXPECT_FALSE(text->wordWrap());
    EXPECT_FALSE(text->format().bold);
    EXPECT_EQ(text->formatFont().size, 30);
    EXPECT_DOUBLE_EQ(text->y(), 300);
    EXPECT_NEAR(text->x() + text->textWidth() / 2.0, 568, 0.5);
}

TEST_F(StartScreensTest, StoryIgnoresTapsAndStopsWhenLeft) {
    // A stage has to exist, or a tap that wrongly skipped the story would have nothing to load.
    addStages(1);
    PlotInfo::openingStory = storyOf({"one"});
    ViewManager::enterView(ViewConst::VIEW_PLOT);
    runFor(200);
    for (int i = 0; i < 5; ++i) tap(568, 320);
    runFor(3000);  // 3300: fading out, still the first line
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_PLOT);
    EXPECT_EQ(plot()->storyTxt->text(), "one");

    // Left while fading in: no later step of that showing runs.
    PlotInfo::openingStory = storyOf({"again"});
    ViewManager::enterView(ViewConst::VIEW_PLOT);
    runFor(500);
    ViewManager::enterView(ViewConst::VIEW_MAIN);
    // Far beyond the 3500 ms one line takes, so a step left over from the abandoned showing would
    // have had time to load the stage and change the view.
    runFor(10000);
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_MAIN);
}

}  // namespace
