#include "UiFixture.h"

#include "engine/ui/PagePointBar.h"
#include "engine/ui/UISlideBox.h"
#include "platform/display/Shape.h"

#include <vector>

namespace {

// Pages of 200 pixels, each with a transparent pad over its whole size so that a press
// anywhere on a page reaches the box; the box lies in a holder at (100, 100).
class SlideBoxTest : public UiFixture {
protected:
    std::shared_ptr<UISlideBox> makeBox(int pages, int type = UISlideBox::TYPE_HORI) {
        holder = stage->addChild(qv::Container::create());
        holder->setPosition(100, 100);
        auto box = holder->addChild(UISlideBox::create(200, type));
        std::vector<std::shared_ptr<qv::DisplayObject>> list;
        for (int i = 0; i < pages; ++i) {
            auto page = qv::Shape::create();
            page->graphics().beginFill(0, 0);
            page->graphics().drawRect(0, 0, 200, 200);
            page->graphics().endFill();
            list.push_back(page);
        }
        box->addSlideList(list);
        dots = holder->addChild(PagePointBar::create(pages));
        box->addEventListener(UISlideBox::COMPLETE, [this, raw = box.get()](qv::Event&) {
            completions.push_back(raw->pageIndex);
            xAtCompletion = raw->x();
            dots->setPagePoint(raw->pageIndex, raw->maxIndex);
        });
        return box;
    }
    // Drags from x through each step in turn (stage coordinates, y 150), then releases.
    void swipe(double from, const std::vector<double>& steps) {
        press(from, 150);
        double at = from;
        for (double to : steps) move(at = to, 150);
        release(at, 150);
    }
    // A dot's fill alpha, read off its drawing.
    static double dotAlpha(qv::Shape& dot) {
        const qv::DrawableContent* content = dot.graphics().content();
        const auto& px = content->bitmap->pixels();
        return qv::PixelBuffer::alphaOf(px.at(px.width / 2, px.height / 2)) / 255.0;
    }

    std::shared_ptr<qv::Container> holder;
    std::shared_ptr<PagePointBar> dots;
    std::vector<int> completions;
    double xAtCompletion = 0;
};

TEST_F(SlideBoxTest, PagesArePlacedInARowAndTheBoxFollowsTheDragOneForOne) {
    auto box = makeBox(4);
    EXPECT_EQ(box->maxIndex, 4);
    EXPECT_DOUBLE_EQ(box->childAt(3)->x(), 600);
    press(250, 150);
    move(230, 150);
    move(150, 150);
    EXPECT_DOUBLE_EQ(box->x(), -100);
    move(151, 150);
    EXPECT_DOUBLE_EQ(box->x(), -99);
}

TEST_F(SlideBoxTest, ReleaseTurnsOnePageByTheLastStepAndTheEventComesBeforeTheGlideEnds) {
    auto box = makeBox(4);
    swipe(250, {200, 150});
    EXPECT_EQ(box->pageIndex, 1);
    ASSERT_EQ(completions, std::vector<int>{1});
    EXPECT_DOUBLE_EQ(xAtCompletion, -100);  // heard before the box has reached its page
    EXPECT_DOUBLE_EQ(dotAlpha(*dots->dots()[1]), 1);
    EXPECT_NEAR(dotAlpha(*dots->dots()[0]), 0.3, 0.01);
    runFor(300);
    EXPECT_GT(box->x(), -200);
    EXPECT_LT(box->x(), -100);
    runFor(300);
    EXPECT_DOUBLE_EQ(box->x(), -200);
}

TEST_F(SlideBoxTest, SlowDragOverTwoAndAHalfPagesStillTurnsOnlyOnePage) {
    auto box = makeBox(4);
    std::vector<double> steps;
    for (double x = 280; x >= -220; x -= 20) steps.push_back(x);  // 500 pixels, 20 at a time
    press(280, 150);
    for (double x : steps) move(x, 150);
    EXPECT_DOUBLE_EQ(box->x(), -500);
    release(steps.back(), 150);
    EXPECT_EQ(box->pageIndex, 1);
    runFor(600);
    EXPECT_DOUBLE_EQ(box->x(), -200);  // brought back to that page
}

TEST_F(SlideBoxTest, ReleaseCasesAtTheEndsAndWithoutTravel) {
    struct Case {
        const char* what;
        int startPage;
        std::vector<double> steps;  // from x 250
        int page;
        double boxX;  // where the box is left by the drag itself
    };
    const Case cases[] = {
        {"first page, last step rightwards", 0, {300, 320}, 0, 70},
        {"last page, last step leftwards", 3, {200, 150}, 3, -700},
        {"leftwards swipe ending with no horizontal travel", 2, {200, 150, 150}, 1, -500},
        {"single leftward jump of a whole page does not move the box", 1, {50}, 2, -200},
    };
    for (const Case& c : cases) {
        completions.clear();
        auto box = makeBox(4);
        box->pageIndex = c.startPage;
        box->setX(-200.0 * c.startPage);
        swipe(250, c.steps);
        EXPECT_EQ(box->pageIndex, c.page) << c.what;
        EXPECT_DOUBLE_EQ(xAtCompletion, c.boxX) << c.what;
        runFor(600);
        EXPECT_DOUBLE_EQ(box->x(), -200.0 * c.page) << c.what;
        EXPECT_EQ(completions.size(), 1u) << c.what;
        stage->removeChild(*holder);
    }
}

TEST_F(SlideBoxTest, TapIsAGestureMeasuredFromTheLastRecordedMove) {
    auto box = makeBox(4);
    tap(250, 150);  // no move yet: the last position is still (0, 0), left of the press
    EXPECT_EQ(box->pageIndex, 1);
    runFor(600);
    swipe(250, {240, 260});  // last step rightwards: back to page 0
    EXPECT_EQ(box->pageIndex, 0);
    runFor(600);
    tap(250, 150);  // the last move was rightwards from its press point
    EXPECT_EQ(box->pageIndex, 0);
    EXPECT_EQ(completions.size(), 3u);
}

TEST_F(SlideBoxTest, OnePageBoxAlwaysGlidesBackAndStillReports) {
    auto box = makeBox(1);
    swipe(250, {200, 160});
    EXPECT_EQ(box->pageIndex, 0);
    runFor(600);
    EXPECT_DOUBLE_EQ(box->x(), 0);
    EXPECT_EQ(completions, std::vector<int>{0});
}

TEST_F(SlideBoxTest, VerticalBoxWorksOnY) {
    auto box = makeBox(3, UISlideBox::TYPE_VERT);
    EXPECT_DOUBLE_EQ(box->childAt(2)->y(), 400);
    press(150, 250);
    move(150, 200);
    move(150, 180);
    release(150, 180);
    EXPECT_EQ(box->pageIndex, 1);
    runFor(600);
    EXPECT_DOUBLE_EQ(box->y(), -200);
    EXPECT_DOUBLE_EQ(box->x(), 0);
}

TEST_F(SlideBoxTest, DotsAreDrawnInARowAndOnlyTheFirstCountAreRedrawn) {
    auto bar = PagePointBar::create(4);
    EXPECT_DOUBLE_EQ(bar->width(), 100);
    EXPECT_DOUBLE_EQ(bar->height(), 10);
    bar->setPagePoint(2, 4);
    const double expected[] = {0.3, 0.3, 1, 0.3};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(dotAlpha(*bar->dots()[i]), expected[i], 0.01) << i;
    bar->setPagePoint(0, 2);  // the third dot keeps its look
    EXPECT_NEAR(dotAlpha(*bar->dots()[2]), 1, 0.01);
    EXPECT_NEAR(dotAlpha(*bar->dots()[0]), 1, 0.01);
    bar->setPagePoint(3, 9);  // more than there are: only those there are
    EXPECT_NEAR(dotAlpha(*bar->dots()[3]), 1, 0.01);
}

}  // namespace
