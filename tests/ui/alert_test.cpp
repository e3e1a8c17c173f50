/*
 * Opens modal boxes and floating messages over the fixture's main view, answers the boxes with
 * taps at stage positions, and checks which callbacks ran and what is still on show. UIAlert is
 * used through static calls and keeps one box at a time, lying above a mask in the window layer.
 * An answer, or the end of a countdown, first removes box and mask and then runs the callback, so
 * a callback can open the next box. Time moves when a test calls runFor, which lets countdowns and
 * floats be stepped to the millisecond.
 */
#include "UiFixture.h"

#include "engine/ui/PopUpTip.h"
#include "engine/ui/UIAlert.h"
#include "engine/ui/UILabel.h"

#include <string>
#include <vector>

namespace {

class AlertTest : public UiFixture {
protected:
    // The alert's state is static and would carry over into the next test. This body runs before
    // the base fixture is torn down, so the layers and the stage still exist while the alert
    // resets.
    ~AlertTest() override { UIAlert::reset(); }

    // The box on show: the top of the window layer, over its mask.
    std::shared_ptr<qv::Container> box() const {
        const auto& layer = ViewManager::winLayer();
        if (layer->numChildren() == 0) return nullptr;
        return std::dynamic_pointer_cast<qv::Container>(layer->childAt(layer->numChildren() - 1));
    }
    // Searches depth first and tests a child before its descendants, so the first match in that
    // order wins. Returns null when no name matches.
    static std::shared_ptr<qv::DisplayObject> find(const qv::Container& in, const std::string& name) {
        for (const auto& child : in.children()) {
            if (child->name() == name) return child;
            if (const qv::Container* inner = child->asContainer())
                if (auto found = find(*inner, name)) return found;
        }
        return nullptr;
    }
    // Presses and releases the named button of the box where it shows.
    void answer(const std::string& name) {
        auto b = box();
        ASSERT_TRUE(b);
        auto button = find(*b, name);
        ASSERT_TRUE(button) << name;
        // The stage takes pointer positions in its own coordinates, so the button's centre is
        // converted through its parents. The tap therefore follows wherever the layout has put the
        // button.
        const qv::Point centre = button->localToGlobal({button->width() / 2, button->height() / 2});
        tap(centre.x, centre.y);
    }
    // The labels of the box, text first, then the countdown.
    std::vector<std::shared_ptr<UILabel>> labels() const {
        // Looks at direct children alone, so a label nested inside a button is not picked up and
        // the indices 0 and 1 stay with the text and the countdown.
        std::vector<std::shared_ptr<UILabel>> found;
        for (const auto& child : box()->children())
            if (auto label = std::dynamic_pointer_cast<UILabel>(child)) found.push_back(label);
        return found;
    }

    std::vector<std::string> ran;
    // The name is captured by value, because the callback runs long after the argument is gone.
    UIAlert::Callback record(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(AlertTest, YesAndNoRunTheirOwnCallbackAfterTheBoxHasGone) {
    for (const char* pressed : {"yesBtn", "noBtn"}) {
        ran.clear();
        // Both start with values the checks below reject, so a callback that never ran cannot pass
        // unnoticed.
        bool showingInCallback = true;
        std::size_t layerInCallback = 99;
        UIAlert::show("Reset the profile?", 1, [&] {
            ran.push_back("yes");
            showingInCallback = UIAlert::isShow();
            layerInCallback = ViewManager::winLayer()->numChildren();
        }, [&] {
            ran.push_back("no");
            showingInCallback = UIAlert::isShow();
            layerInCallback = ViewManager::winLayer()->numChildren();
        });
        EXPECT_TRUE(UIAlert::isShow());
        EXPECT_EQ(ViewManager::winLayer()->numChildren(), 2u);  // the mask and the box
        answer(pressed);
        EXPECT_EQ(ran, std::vector<std::string>{std::string(pressed) == "yesBtn" ? "yes" : "no"});
        EXPECT_FALSE(showingInCallback);
        EXPECT_EQ(layerInCallback, 0u);
        EXPECT_FALSE(UIAlert::isShow());
    }
}

TEST_F(AlertTest, OkRunsTheYesCallbackAndABoxWithoutCallbacksJustCloses) {
    // The second argument picks the buttons: 0 gives a single OK, 1 gives Yes and No. OK reports
    // through the first callback.
    UIAlert::show("Saved.", 0, record("yes"), record("no"));
    answer("okBtn");
    EXPECT_EQ(ran, std::vector<std::string>{"yes"});
    UIAlert::show("Saved.");
    answer("okBtn");
    EXPECT_FALSE(UIAlert::isShow());
    EXPECT_EQ(ViewManager::winLayer()->numChildren(), 0u);
}

TEST_F(AlertTest, BoxAskedForWhileOneShowsIsDroppedWhole) {
    UIAlert::show("First", 1, record("first yes"), record("first no"));
    auto first = box();
    UIAlert::show("Second", 1, record("second yes"), record("second no"), 2);
    EXPECT_EQ(box(), first);
    // Longer than the 2 seconds asked for by the second box. Had its countdown started, the box on
    // show would have been answered by now.
    runFor(3000);  // the dropped box's countdown never started
    EXPECT_TRUE(UIAlert::isShow());
    answer("noBtn");
    EXPECT_EQ(ran, std::vector<std::string>{"first no"});
}

TEST_F(AlertTest, CountdownShowsEachSecondAndAnswersNoAtZero) {
    UIAlert::show("Revive?", 1, record("yes"), record("no"), 3);
    // Holding the label keeps its text readable after the box has closed, which is how the final
    // "0" can be seen.
    auto countdown = labels().at(1);
    std::vector<std::string> shown{countdown->text()};
    for (int s = 0; s < 3; ++s) {
        // Stops one millisecond short of each second to show that the box is still open, then
        // crosses it. The label reads 2 at 1000 ms, 1 at 2000 ms and 0 at 3000 ms, the moment the
        // box closes.
        runFor(999);
        EXPECT_TRUE(UIAlert::isShow());
        runFor(1);
        shown.push_back(countdown->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_FALSE(UIAlert::isShow());
    EXPECT_EQ(ran, std::vector<std::string>{"no"});
    runFor(5000);
    EXPECT_EQ(ran.size(), 1u);

    UIAlert::show("Revive?", 1, record("yes"), nullptr, 1);  // no callback for No: closes, runs nothing
    runFor(1000);
    EXPECT_FALSE(UIAlert::isShow());
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(AlertTest, YesBeforeTheCountdownEndsStopsIt) {
    UIAlert::show("Switch heroes?", 1, record("yes"), record("no"), 3);
    // Halfway through the second second, so one tick has already passed. The next wait runs well
    // beyond the original 3 seconds.
    runFor(1500);
    answer("yesBtn");
    runFor(5000);
    EXPECT_EQ(ran, std::vector<std::string>{"yes"});
}

TEST_F(AlertTest, CallbackMayOpenAFollowUpBoxThatKeepsItsOwnCallbacks) {
    UIAlert::show("Not enough gold. Open the store?", 1, [this] {
        ran.push_back("first yes");
        // This works because the first box is gone before its callback runs. A box asked for while
        // another shows is dropped, so the reverse order would lose this one.
        UIAlert::show("The store is closed in battle.", 1, record("second yes"), record("second no"), 2);
    }, record("first no"));
    answer("yesBtn");
    ASSERT_TRUE(UIAlert::isShow());
    answer("yesBtn");
    EXPECT_EQ(ran, (std::vector<std::string>{"first yes", "second yes"}));

    // The follow-up's countdown runs on the shared timer too.
    ran.clear();
    UIAlert::show("Again?", 1, [this] {
        UIAlert::show("Sure?", 1, record("yes"), record("second no"), 2);
    });
    answer("yesBtn");
    runFor(2000);
    EXPECT_EQ(ran, std::vector<std::string>{"second no"});
}

TEST_F(AlertTest, PiecesArePlacedOnTheBoxWidthAndALongTextPushesTheButtonsDown) {
    ASSERT_TRUE(fontsOpen);
    UIAlert::show("Short", 1, nullptr, nullptr, 5, 800);
    auto text = labels().at(0);
    auto countdown = labels().at(1);
    // The text keeps 60 pixels free on both sides: 800 - 2 * 60 = 680. The countdown sits 70 from
    // the right edge, at 730.
    EXPECT_DOUBLE_EQ(text->fieldWidth(), 680);
    EXPECT_DOUBLE_EQ(text->x(), 60);
    EXPECT_DOUBLE_EQ(text->y(), 60);
    EXPECT_DOUBLE_EQ(countdown->x(), 730);
    EXPECT_DOUBLE_EQ(countdown->y(), 230);
    auto yes = find(*box(), "yesBtn");
    auto no = find(*box(), "noBtn");
    const double rowLeft = yes->boundsIn(box().get()).x;
    const double rowRight = no->boundsIn(box().get()).right();
    // The pair of buttons is centred as one row, so the middle of its outer edges is half the box
    // width.
    EXPECT_DOUBLE_EQ((rowLeft + rowRight) / 2, 400);
    EXPECT_DOUBLE_EQ(yes->boundsIn(box().get()).y, 210);
    // Closes the box, since the next show would otherwise be dropped.
    UIAlert::doClose(UIAlert::NO);

    std::string longText;
    for (int i = 0; i < 12; ++i) longText += "A long line of text that wraps. ";
    UIAlert::show(longText, 0);
    text = labels().at(0);
    // The row moves down once 60 + height - 90 exceeds its usual 210, which is at a height of 240.
    // Below that the checks that follow would not test the push. A text 300 high puts the buttons
    // at 270.
    ASSERT_GT(text->height(), 240);
    auto ok = find(*box(), "okBtn");
    EXPECT_GE(ok->boundsIn(box().get()).y, text->y() + text->height() - 90 + 1e-9 - 1);
    EXPECT_NEAR(ok->boundsIn(box().get()).y, 60 + text->height() - 90, 1e-9);
}

TEST_F(AlertTest, PopMessagesFloatUpOverEverythingAndRemoveThemselves) {
    UIAlert::show("Modal", 0);
    UIAlert::showPopMsg("+100 gold");
    const auto& mainView = ViewManager::mainView();
    // The newest message is the last child, in front of the rest of the main view.
    auto first = std::dynamic_pointer_cast<UILabel>(mainView->childAt(mainView->numChildren() - 1));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(), "+100 gold");
    EXPECT_DOUBLE_EQ(first->y(), 150);
    EXPECT_NEAR(first->x(), 568 - first->width() / 2, 1e-9);
    runFor(500);
    // Started 500 ms after the first but with half its running time, so both are halfway at the
    // same moment: the first after 1000 of 2000 ms, this one after 500 of 1000.
    UIAlert::showPopMsg("Level up", false, 1000);
    auto second = mainView->childAt(mainView->numChildren() - 1);
    runFor(500);
    EXPECT_NEAR(first->y(), 75, 1);  // halfway, linear
    EXPECT_NEAR(first->alpha(), 0.75, 0.02);
    EXPECT_NEAR(second->y(), 75, 1);
    runFor(1000);
    // The local pointers keep the labels alive, so their missing parent and final position can
    // still be read.
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(second->parent());
    EXPECT_DOUBLE_EQ(first->y(), 0);
    EXPECT_TRUE(UIAlert::isShow());  // the pop message left the box alone
}

TEST_F(AlertTest, DoCloseBeforeAnyBoxAndEmptyingTheTipQueueAreHarmless) {
    UIAlert::doClose(UIAlert::OK);
    EXPECT_FALSE(UIAlert::isShow());
    PopUpTip::clearAlertQueue();
    EXPECT_TRUE(PopUpTip::queue.empty());
}

}  // namespace
