/*
 * Follows screens and windows through ViewManager, using small test views that write their "init"
 * and "dispose" calls to a shared journal. enterView makes a screen current at once but adds it to
 * the screen layer 100 ms later, while showWin puts a window, and a mask if asked, on the window
 * layer immediately. The fixture fills the factory list, registers the views and then builds the
 * layers on the stage. The tests compare the layers, the records of shown views and the order of
 * the journal.
 */
#include "RuntimeFixture.h"

#include "engine/conf/LayerConst.h"
#include "engine/manager/ViewManager.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

#include <string>
#include <vector>

namespace {

// Lives at file level so that views made by the factories can write to it. The fixture empties it
// before each test.
std::vector<std::string> journal;

// A screen that builds its content in initInfo, so each entry builds it anew. The picture member
// keeps the bitmap data alive, letting a test ask whether it was disposed after the screen has
// lost its children. The dispose override only writes to the journal and removes nothing itself.
class TestScreen : public UIView {
public:
    explicit TestScreen(std::string name) : UIView(std::move(name)) {}
    void initInfo() override {
        journal.push_back("init " + viewName);
        picture = qv::BitmapData::create(2, 2, 0xFFFFFFFF);
        addChild(qv::Bitmap::create(picture));
    }
    void dispose() override { journal.push_back("dispose " + viewName); }
    std::shared_ptr<qv::BitmapData> picture;
};

// A window whose 200 x 100 panel gives it a known size for the centring checks. With closeAtOnce
// it closes from inside its own initInfo, while the call that shows it is still running.
class TestWindow : public UIWindow {
public:
    explicit TestWindow(std::string name, bool closeAtOnce = false)
        : UIWindow(std::move(name)), closeAtOnce_(closeAtOnce) {}
    void initInfo() override {
        journal.push_back("init " + viewName);
        // Comes before the first getUI, which is null again once a window has been closed.
        addUI();
        auto panel = qv::Shape::create();
        panel->graphics().beginFill(0x333333);
        panel->graphics().drawRect(0, 0, 200, 100);
        getUI()->addChild(panel);
        picture = qv::BitmapData::create(2, 2, 0xFFFFFFFF);
        getUI()->addChild(qv::Bitmap::create(picture));
        if (closeAtOnce_) close();
    }
    void dispose() override { journal.push_back("dispose " + viewName); }
    std::shared_ptr<qv::BitmapData> picture;

private:
    bool closeAtOnce_;
};

class ViewManagerTest : public RuntimeFixture {
protected:
    ViewManagerTest() {
        journal.clear();
        // The order of this list becomes the order of the keys in viewMap, and each view is
        // registered under the name it was built with.
        ViewManager::views = {
            [] { return std::make_shared<TestScreen>("InitView"); },
            [] { return std::make_shared<TestScreen>("MainView"); },
            [] { return std::make_shared<TestWindow>("PauseWin"); },
            [] { return std::make_shared<TestWindow>("DialogueView", true); },
        };
        ViewManager::initViews();
        ViewManager::initLayers(*stage);
    }
    // The factory list is static, so it is emptied rather than left to whatever test runs next.
    ~ViewManagerTest() override { ViewManager::views.clear(); }

    std::shared_ptr<qv::Container> screenLayer() { return ViewManager::viewLayer(); }
    std::shared_ptr<qv::Container> windowLayer() { return ViewManager::winLayer(); }
    // Gives null both for an unknown name and for a view that is not a TestScreen.
    std::shared_ptr<TestScreen> screen(const char* name) {
        return std::dynamic_pointer_cast<TestScreen>(ViewManager::getView(name));
    }
    std::shared_ptr<TestWindow> window(const char* name) {
        return std::dynamic_pointer_cast<TestWindow>(ViewManager::getView(name));
    }
};

TEST_F(ViewManagerTest, RegistersInOrderAndBuildsTwoLayers) {
    EXPECT_EQ(ViewManager::viewMap.getKeys(),
              (std::vector<std::string>{"InitView", "MainView", "PauseWin", "DialogueView"}));
    EXPECT_TRUE(journal.empty());  // constructors build nothing
    EXPECT_EQ(ViewManager::mainView()->childAt(LayerConst::LAYER_VIEW), screenLayer());
    EXPECT_EQ(ViewManager::mainView()->childAt(LayerConst::LAYER_WIN), windowLayer());
    EXPECT_EQ(ViewManager::getView("Nothing"), nullptr);
    EXPECT_EQ(ViewManager::addShowView("Nothing"), nullptr);
}

TEST_F(ViewManagerTest, EnteredScreenIsCurrentAtOnceAndShownAfter100Ms) {
    ViewManager::enterView("InitView");
    EXPECT_EQ(ViewManager::currViewName, "InitView");
    EXPECT_EQ(ViewManager::enterViewName, "InitView");
    // The record says shown from the moment of entry, although the layer stays empty for another
    // 100 ms.
    EXPECT_TRUE(ViewManager::viewIsShow("InitView"));
    EXPECT_EQ(journal, (std::vector<std::string>{"init InitView"}));
    // 99 ms and then 1 ms pin the delay to exactly 100.
    runFor(99);
    EXPECT_EQ(screenLayer()->numChildren(), 0u);
    runFor(1);
    ASSERT_EQ(screenLayer()->numChildren(), 1u);
    EXPECT_EQ(screenLayer()->childAt(0), screen("InitView"));
}

TEST_F(ViewManagerTest, LeavingAScreenKeepsItsPicturesAndDisposesIt) {
    ViewManager::enterView("InitView");
    runFor(100);
    auto logo = screen("InitView")->picture;
    ViewManager::enterView("MainView");
    EXPECT_FALSE(ViewManager::viewIsShow("InitView"));
    EXPECT_EQ(screenLayer()->numChildren(), 0u);
    EXPECT_EQ(screen("InitView")->numChildren(), 0u);
    // Leaving a screen empties it but spares its bitmap data; closing a window, tested further
    // down, disposes the pictures.
    EXPECT_FALSE(logo->disposed());
    // The old screen is disposed before the new one is initialised.
    EXPECT_EQ(journal, (std::vector<std::string>{"init InitView", "dispose InitView", "init MainView"}));
}

TEST_F(ViewManagerTest, ReenteringTheCurrentScreenRebuildsIt) {
    ViewManager::enterView("MainView");
    runFor(100);
    // Entering the current screen again is a full leave and entry: it is disposed, rebuilt and off
    // the layer until a new 100 ms have passed.
    ViewManager::enterView("MainView");
    EXPECT_EQ(journal, (std::vector<std::string>{"init MainView", "dispose MainView", "init MainView"}));
    EXPECT_EQ(screenLayer()->numChildren(), 0u);
    runFor(100);
    EXPECT_EQ(screenLayer()->numChildren(), 1u);
}

// Mend: the delayed addition belongs to its entry. As first designed, the addition of a
// screen left within 100 ms still ran and kept it under every later screen.
TEST_F(ViewManagerTest, ScreenLeftWithin100MsIsNeverAdded) {
    ViewManager::enterView("InitView");
    runFor(50);
    ViewManager::enterView("MainView");
    // Runs past both due times, 100 ms for InitView and 150 ms for MainView, so a stale addition
    // would show up as a second child.
    runFor(500);
    ASSERT_EQ(screenLayer()->numChildren(), 1u);
    EXPECT_EQ(screenLayer()->childAt(0), screen("MainView"));
    EXPECT_EQ(screen("InitView")->parent(), nullptr);

    ViewManager::enterView("InitView");  // its next entry waits its own 100 ms
    EXPECT_EQ(screenLayer()->numChildren(), 0u);
    runFor(100);
    EXPECT_EQ(screenLayer()->childAt(0), screen("InitView"));
}

TEST_F(ViewManagerTest, ReenteringWithin100MsLeavesTheLayerEmptyThenAddsOnce) {
    ViewManager::enterView("MainView");
    runFor(60);
    ViewManager::enterView("MainView");
    // The second entry came at 60 ms and is due at 160. This run ends at 159 and passes 100, when
    // the first entry was due, so an empty layer proves that the first addition lapsed.
    runFor(99);
    EXPECT_EQ(screenLayer()->numChildren(), 0u);
    runFor(1);
    EXPECT_EQ(screenLayer()->numChildren(), 1u);
    // Time for a late second addition to show itself.
    runFor(500);
    EXPECT_EQ(screenLayer()->numChildren(), 1u);
}

TEST_F(ViewManagerTest, UnregisteredNameClearsTheCurrentScreenAndShowsNothing) {
    ViewManager::enterView("InitView");
    runFor(100);
    ViewManager::enterView("NoSuchView");
    runFor(200);
    EXPECT_EQ(screenLayer()->numChildren(), 0u);
    // The old screen is off the layer, yet currViewName keeps the last registered name. It
    // therefore does not prove that a screen is visible.
    EXPECT_EQ(ViewManager::currViewName, "InitView");
    ViewManager::showWin("NoSuchWin", true);
    EXPECT_EQ(windowLayer()->numChildren(), 0u);
}

TEST_F(ViewManagerTest, WindowIsCentredOnceAndShownOnce) {
    ViewManager::showWin("PauseWin", true);
    auto pause = window("PauseWin");
    ASSERT_EQ(windowLayer()->numChildren(), 2u);  // mask, window
    EXPECT_EQ(windowLayer()->childAt(0), pause->getWinMask());
    EXPECT_EQ(windowLayer()->childAt(1), pause);
    // Half the screen less half the panel: 568 - 100 = 468 across, 320 - 50 = 270 down.
    EXPECT_DOUBLE_EQ(pause->x(), 1136 / 2.0 - 100);
    EXPECT_DOUBLE_EQ(pause->y(), 640 / 2.0 - 50);

    ViewManager::showWin("PauseWin", true);  // already shown: no second build, no second mask
    EXPECT_EQ(windowLayer()->numChildren(), 2u);
    EXPECT_EQ(journal, (std::vector<std::string>{"init PauseWin"}));
}

TEST_F(ViewManagerTest, ClosingReleasesTheWindowsPicturesAndAllowsAFreshShow) {
    ViewManager::showWin("PauseWin", true);
    auto pause = window("PauseWin");
    // Holding the old mask keeps its address in use, so the later inequality cannot fail just
    // because a new mask was given the same memory.
    auto firstMask = pause->getWinMask();
    auto picture = pause->picture;
    pause->close();
    EXPECT_EQ(windowLayer()->numChildren(), 0u);
    EXPECT_FALSE(ViewManager::viewIsShow("PauseWin"));
    EXPECT_EQ(pause->getUI(), nullptr);
    EXPECT_EQ(pause->getWinMask(), nullptr);
    // Closing disposes the bitmap data even though the window and this test still hold pointers to
    // it.
    EXPECT_TRUE(picture->disposed());
    ViewManager::showWin("PauseWin", true);
    EXPECT_NE(pause->getWinMask(), nullptr);
    EXPECT_NE(pause->getWinMask(), firstMask);
    EXPECT_EQ(journal, (std::vector<std::string>{"init PauseWin", "dispose PauseWin", "init PauseWin"}));
}

TEST_F(ViewManagerTest, ClosingWithEffectKeepsTheWindowFor400Ms) {
    ViewManager::showWin("PauseWin", true);
    auto pause = window("PauseWin");
    // With the effect, the window stays recorded and on its layer until the 400 ms are over, and
    // dispose comes only then. A show request in between is ignored because the name is still
    // recorded.
    pause->close(true);
    runFor(399);
    EXPECT_TRUE(ViewManager::viewIsShow("PauseWin"));
    EXPECT_EQ(pause->parent(), windowLayer().get());
    ViewManager::showWin("PauseWin", true);  // still recorded: nothing happens
    runFor(1);
    EXPECT_FALSE(ViewManager::viewIsShow("PauseWin"));
    EXPECT_EQ(windowLayer()->numChildren(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"init PauseWin", "dispose PauseWin"}));

    // Shown again without the zoom, it comes back whole rather than shrunk and faint.
    ViewManager::showWin("PauseWin", true);
    EXPECT_DOUBLE_EQ(pause->alpha(), 1);
    EXPECT_DOUBLE_EQ(pause->scaleX(), 1);
}

TEST_F(ViewManagerTest, ZoomGrowsTheWindowAboutTheScreenCentre) {
    // The null third argument has the window looked up by name; the fourth asks for the zoom.
    ViewManager::showWin("PauseWin", true, nullptr, true);
    auto pause = window("PauseWin");
    EXPECT_DOUBLE_EQ(pause->alpha(), 0.1);
    EXPECT_DOUBLE_EQ(pause->scaleX(), 0.3);
    // The window's origin sits at the screen centre and its content is moved back by half the
    // panel, so scaling spreads evenly to all sides. At full scale the panel starts at 568 - 100 =
    // 468, the same place as without the zoom.
    EXPECT_DOUBLE_EQ(pause->x(), 568);
    EXPECT_DOUBLE_EQ(pause->y(), 320);
    EXPECT_DOUBLE_EQ(pause->getUI()->x(), -100);
    EXPECT_DOUBLE_EQ(pause->getUI()->y(), -50);
    runFor(400);
    EXPECT_DOUBLE_EQ(pause->alpha(), 1);
    EXPECT_DOUBLE_EQ(pause->scaleY(), 1);
}

// Mend: as first designed, a window that closed itself inside initInfo was added back
// onto the window layer, unrecorded, for good.
TEST_F(ViewManagerTest, WindowClosedByItsOwnInitInfoStaysClosed) {
    ViewManager::showWin("DialogueView", true);
    EXPECT_EQ(windowLayer()->numChildren(), 0u);
    EXPECT_FALSE(ViewManager::viewIsShow("DialogueView"));
    // The view stays registered after closing itself, so a second show runs initInfo again and the
    // journal holds two init and dispose pairs.
    ViewManager::showWin("DialogueView");  // the next scene shows it again
    EXPECT_EQ(journal, (std::vector<std::string>{"init DialogueView", "dispose DialogueView", "init DialogueView",
                                                 "dispose DialogueView"}));
}

TEST_F(ViewManagerTest, MessageBoxOverThePauseWindowBringsItsOwnMask) {
    ViewManager::showWin("PauseWin", true);
    auto box = std::make_shared<TestWindow>("");
    // The box comes in as an object, so its empty name is not needed to find it.
    ViewManager::showWin("", true, box);
    auto pause = window("PauseWin");
    ASSERT_EQ(windowLayer()->numChildren(), 4u);
    EXPECT_EQ(windowLayer()->childAt(0), pause->getWinMask());
    EXPECT_EQ(windowLayer()->childAt(1), pause);
    EXPECT_EQ(windowLayer()->childAt(2), box->getWinMask());
    EXPECT_EQ(windowLayer()->childAt(3), box);
    EXPECT_EQ(ViewManager::showViews.getLength(), 1u);  // the box is nameless
    box->close();
    // Closing the box takes away only the box and its own mask; the pause window and its mask
    // remain.
    EXPECT_EQ(windowLayer()->numChildren(), 2u);
}

TEST_F(ViewManagerTest, WindowsStayOverAnEnteredScreen) {
    ViewManager::showWin("PauseWin");
    ViewManager::enterView("MainView");
    runFor(100);
    // One child only: showWin without its second argument adds no mask, and entering a screen
    // leaves the window layer alone.
    EXPECT_EQ(windowLayer()->numChildren(), 1u);
    EXPECT_TRUE(ViewManager::viewIsShow("PauseWin"));
}

TEST_F(ViewManagerTest, VerboseTraceNamesScreensAndWindows) {
    std::vector<std::string> lines;
    qv::log::setSink([&](std::string_view line) { lines.emplace_back(line); });
    qv::log::setVerbose(true);
    ViewManager::enterView("InitView");
    ViewManager::showWin("PauseWin", true);
    window("PauseWin")->close();
    auto box = std::make_shared<TestWindow>("");
    ViewManager::showWin("", true, box);
    box->close();
    qv::log::setVerbose(false);
    // Removed before lines goes out of scope, since the sink refers to it.
    qv::log::setSink(nullptr);
    // One line for each of the five steps: enter, show, close, show, close. The nameless box is
    // traced as UIAlert.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("] enter InitView"), std::string::npos);
    EXPECT_NE(lines[1].find("] show PauseWin"), std::string::npos);
    EXPECT_NE(lines[2].find("] close PauseWin"), std::string::npos);
    EXPECT_NE(lines[3].find("] show UIAlert"), std::string::npos);
    EXPECT_NE(lines[4].find("] close UIAlert"), std::string::npos);
}

}  // namespace
