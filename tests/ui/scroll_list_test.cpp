/*
 * Exercises the scrolling container with simulated drags and stepped frames. Setters and added
 * children mark the list for a relayout, which runs once on the next frame, so makeList ends with
 * a frame and tests step one before they read sizes. A drag moves the content while the pointer is
 * down; the release turns the drag's average speed into a fling that the controller plays out
 * frame by frame, between a start and an end event. Content positions run from 0 at the top down
 * to viewport minus content height. The last test checks the scroll bar's thumb arithmetic alone.
 */
#include "UiFixture.h"

#include "mobile/ui/container/ScrollableContainer.h"
#include "mobile/ui/layout/ILayout.h"
#include "mobile/ui/support/ScrollBar.h"
#include "mobile/ui/support/ScrollControler.h"
#include "platform/display/Shape.h"

#include <string>
#include <vector>

using morvish::ScrollableContainer;

namespace {

// The store's way: vertical scrolling only, a 400 × 600 viewport at the stage's origin,
// one content container with a transparent pad of its full size behind its cells.
class ScrollListTest : public UiFixture {
protected:
    // The pad gives the content its measured size, since the cell alone reaches no further than
    // 110 pixels. Both listeners write to the fixture's events, so a test that makes a second list
    // clears them first.
    std::shared_ptr<ScrollableContainer> makeList(double contentHeight, double contentWidth = 400) {
        auto list = stage->addChild(ScrollableContainer::create());
        list->horizontalScrollEnabled(false);
        list->setWidth(400);
        list->setHeight(600);
        content = list->addChild(qv::Container::create());
        content->graphics().beginFill(0, 0);
        content->graphics().drawRect(0, 0, contentWidth, contentHeight);
        content->graphics().endFill();
        cell = content->addChild(qv::Shape::create());
        cell->graphics().beginFill(0x3366CC, 1);
        cell->graphics().drawRect(10, 10, 100, 100);
        cell->graphics().endFill();
        list->addEventListener(ScrollableContainer::START_SCROLL, [this](qv::Event&) { events.push_back("start"); });
        list->addEventListener(ScrollableContainer::END_SCROLL, [this](qv::Event&) { events.push_back("end"); });
        frame();  // the relayout runs before the redraw
        return list;
    }
    // A drag from (x, y) by (dx, dy) in `frames` equal steps, one frame apart, then a release.
    void drag(double x, double y, double dx, double dy, int frames) {
        press(x, y);
        move(x, y);  // the first move starts the drag
        for (int i = 1; i <= frames; ++i) {
            move(x + dx * i / frames, y + dy * i / frames);
            frame();
        }
        release(x + dx, y + dy);
    }
    // Content positions seen on each frame until the list rests (at most `limit` frames).
    std::vector<double> flingSteps(const ScrollableContainer& list, int limit = 100) {
        std::vector<double> ys;
        double last = list.contentGroup()->y();
        for (int i = 0; i < limit && list.controller().isWorking(); ++i) {
            frame();
            const double y = list.contentGroup()->y();
            if (y != last) ys.push_back(last - y);
            last = y;
        }
        return ys;
    }

    std::shared_ptr<qv::Container> content;
    std::shared_ptr<qv::Shape> cell;
    std::vector<std::string> events;
};

TEST_F(ScrollListTest, ChangesAreGatheredIntoOneRelayoutBeforeTheRedraw) {
    auto list = makeList(1200);
    // One relayout, although makeList set two sizes and added a child before its frame.
    EXPECT_EQ(ScrollableContainer::TestAccess::relayoutCount(*list), 1);
    EXPECT_DOUBLE_EQ(list->contentHeight(), 1200);
    EXPECT_DOUBLE_EQ(list->contentWidth(), 400);
    EXPECT_DOUBLE_EQ(list->viewWidth(), 400);
    list->setWidth(400);  // the same value: no relayout
    frame();
    EXPECT_EQ(ScrollableContainer::TestAccess::relayoutCount(*list), 1);
    list->setStyle("bgAlpha", 0);
    list->setStyle("borderColor", 0x222222);
    // Two styles and a child are three changes, and the count rises by just one on the next frame.
    list->addChild(qv::Container::create());
    EXPECT_TRUE(list->updatePending());
    frame();
    EXPECT_EQ(ScrollableContainer::TestAccess::relayoutCount(*list), 2);
    EXPECT_FALSE(list->updatePending());
    EXPECT_EQ(*list->getStyle("borderColor"), 0x222222);
    EXPECT_FALSE(list->getStyle("nothing"));

    // Off the screen, or without a size, it waits with the flag set.
    auto waiting = ScrollableContainer::create();
    waiting->setWidth(100);
    waiting->setHeight(100);
    // Even an explicit validateNow does nothing off the stage. The flag stays set, so the first
    // frame after the list is added does the work.
    waiting->validateNow();
    EXPECT_TRUE(waiting->updatePending());
    stage->addChild(waiting);
    frame();
    EXPECT_FALSE(waiting->updatePending());
}

TEST_F(ScrollListTest, FlingAfterAQuickDragSlowsByOnePixelAFrame) {
    auto list = makeList(3000);
    drag(200, 550, 0, -300, 10);  // 300 pixels up in 200 ms
    // Average speed in pixels per frame: -300 over 10 frames. Negative means the content moves up.
    EXPECT_EQ(list->speedY(), -30);
    EXPECT_DOUBLE_EQ(list->contentGroup()->y(), -300);
    EXPECT_FALSE(list->contentGroup()->mouseChildren());  // the cells take no input meanwhile
    auto steps = flingSteps(*list);
    // The steps are 30, 29 and so on down to 4, which makes 27 of them, with the sum (30 + 4) * 27
    // / 2 = 459. The fling ends when the speed has fallen to 3. At -759 the content is still far
    // from its end at 600 - 3000 = -2400, so the slowing alone stops it.
    ASSERT_EQ(steps.size(), 27u);
    EXPECT_DOUBLE_EQ(steps.front(), 30);
    EXPECT_DOUBLE_EQ(steps.back(), 4);
    EXPECT_DOUBLE_EQ(list->contentGroup()->y(), -300 - 459);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(list->contentGroup()->mouseChildren());
    runFor(1000);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ScrollListTest, FlingStopsAtOnceAtTheEnd) {
    auto list = makeList(1000);
    drag(200, 550, 0, -300, 10);
    flingSteps(*list);
    // From -300 the steps 30, 29 and 28 lead to -387. The next one, 27, would pass the limit of
    // -400, so the content stops there and the speed drops to 0.
    EXPECT_DOUBLE_EQ(list->contentGroup()->y(), 600 - 1000);
    EXPECT_EQ(list->speedY(), 0);
    EXPECT_EQ(events.back(), "end");
}

TEST_F(ScrollListTest, SlowOrInstantDragsGiveNoFling) {
    struct Case {
        const char* what;
        int frames;  // 20 ms each
        double dy;
        int speed;
    };
    // The first case gives -300 / 100 = -3, a speed too low to fling. The second has no elapsed
    // time to divide by and has to yield 0. In the third the content is already at the top and
    // cannot follow the pointer, so there is no speed to carry on.
    const Case cases[] = {
        {"300 pixels in 2 seconds", 100, -300, -3},
        {"released in the same millisecond as the first move", 0, -300, 0},
        {"dragged down at the top", 10, 200, 0},
    };
    for (const Case& c : cases) {
        events.clear();
        auto list = makeList(3000);
        drag(200, 300, 0, c.dy, c.frames);
        EXPECT_EQ(list->speedY(), c.speed) << c.what;
        const double atRelease = list->contentGroup()->y();
        frame();
        EXPECT_DOUBLE_EQ(list->contentGroup()->y(), atRelease) << c.what;
        // A drag without a fling still sends both events, with the end by the first frame after
        // the release.
        EXPECT_EQ(events, (std::vector<std::string>{"start", "end"})) << c.what;
        if (c.dy > 0) {
            EXPECT_DOUBLE_EQ(atRelease, 0) << c.what;
        }
        // Removes this round's list, so that the next drag meets the new one alone.
        stage->removeChild(*list);
    }
}

TEST_F(ScrollListTest, ShortContentNeverMovesAndAHorizontalDragMovesOnlyVertically) {
    auto list = makeList(300, 900);
    // The drag starts at y 250, inside the content that is 300 tall. The content is 900 wide in a
    // 400 viewport, so it is the disabled axis and not a lack of room that keeps x at 0.
    drag(200, 250, -150, -150, 5);
    EXPECT_DOUBLE_EQ(list->contentGroup()->x(), 0);  // horizontal scrolling is off
    EXPECT_DOUBLE_EQ(list->contentGroup()->y(), 0);  // shorter than the viewport
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));

    events.clear();
    // Added later at the same place, this list lies above the first one and takes the drag.
    auto tall = makeList(3000, 900);
    drag(200, 500, -150, -150, 5);
    EXPECT_DOUBLE_EQ(tall->contentGroup()->x(), 0);
    EXPECT_DOUBLE_EQ(tall->contentGroup()->y(), -150);
    flingSteps(*tall);
    EXPECT_DOUBLE_EQ(tall->contentGroup()->x(), 0);
    EXPECT_LT(tall->contentGroup()->y(), -150);
}

TEST_F(ScrollListTest, TapFromRestSendsNeitherEventAndAddingAnItemScrollsBackToTheTop) {
    auto list = makeList(3000);
    tap(200, 300);
    runFor(100);
    EXPECT_TRUE(events.empty());
    drag(200, 550, 0, -300, 10);
    flingSteps(*list);
    ASSERT_LT(list->contentGroup()->y(), 0);
    list->addChild(qv::Container::create());
    // Adding the child does not move the content at once; the jump to the top belongs to the
    // relayout on the next frame.
    EXPECT_LT(list->contentGroup()->y(), 0);
    frame();
    EXPECT_DOUBLE_EQ(list->contentGroup()->y(), 0);
}

TEST_F(ScrollListTest, PointerLeavingTheScreenEndsTheFollowAndTheListComesToRest) {
    auto list = makeList(3000);
    press(200, 500);
    // The first move starts the drag from y 500, so the next one, to 400, pulls the content up by
    // 100.
    move(200, 500);
    move(200, 400);
    frame();
    EXPECT_DOUBLE_EQ(list->contentGroup()->y(), -100);
    stage->handlePointerLeave();
    EXPECT_FALSE(list->controller().isFollowing());
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    // If the list were still following, this would pull the content to -400.
    move(200, 100);
    frame();
    EXPECT_DOUBLE_EQ(list->contentGroup()->y(), -100);  // no longer following
}

TEST_F(ScrollListTest, ContentIsClippedInsideAOnePixelInsetWhereverItScrolls) {
    auto list = makeList(3000);
    EXPECT_EQ(stage->pointerTargetAt({50, 50}), cell);
    // The pad is 3000 tall and would be hit here if the clipping did not also apply to pointer
    // targets.
    EXPECT_NE(stage->pointerTargetAt({200, 620}), content);  // below the viewport
    EXPECT_NE(stage->pointerTargetAt({0.5, 300}), content);   // in the inset
    drag(200, 550, 0, -300, 10);
    flingSteps(*list);
    EXPECT_NE(stage->pointerTargetAt({50, 50}), cell);  // scrolled away under the mask
    const auto clip = *list->contentGroup()->clipRect();
    // The clip rectangle is in the content's own coordinates, so it has to move against the
    // scroll: with the content at -759 its y is 760, which stays 1 on the screen. Its height is
    // 600 minus a pixel at either end.
    EXPECT_DOUBLE_EQ(clip.y + list->contentGroup()->y(), 1);
    EXPECT_DOUBLE_EQ(clip.height, 598);
}

TEST_F(ScrollListTest, VirtualScrollMovesOnlyTheVirtualPosition) {
    auto list = stage->addChild(ScrollableContainer::create(true));
    list->horizontalScrollEnabled(false);
    list->setWidth(400);
    list->setHeight(600);
    // Supplies the content size in place of real children. It is set before the frame because the
    // relayout there reads it.
    list->measureFunction = [] { return morvish::MeasuredSize{400, 3000}; };
    frame();
    EXPECT_DOUBLE_EQ(list->contentHeight(), 3000);
    drag(200, 550, 0, -300, 10);
    EXPECT_DOUBLE_EQ(list->virtualContentGroupY(), -300);
    EXPECT_DOUBLE_EQ(list->contentGroup()->y(), 0);
    flingSteps(*list);
    EXPECT_DOUBLE_EQ(list->contentGroup()->y(), 0);
}

TEST(ScrollBarTest, ThumbOfAContentTwiceTheViewportRunsAlongTheTrack) {
    const double h = 600;
    auto top = morvish::ScrollBar::thumbSpan(0, 2 * h, h);
    // The track is 600 - 20 = 580 long, with 10 free at either end. The viewport shows half of the
    // content, so the thumb is 290 long.
    EXPECT_DOUBLE_EQ(top.length, (h - 20) / 2);
    EXPECT_DOUBLE_EQ(top.start, 10);
    auto bottom = morvish::ScrollBar::thumbSpan(-h, 2 * h, h);
    // Scrolled to the end, the thumb starts at 600 - 10 - 290 = 300 and touches the lower end of
    // the track.
    EXPECT_DOUBLE_EQ(bottom.start, h - 10 - bottom.length);
    // Content pulled 100 pixels below its top position: the thumb keeps its start at 10 and gets
    // shorter instead of leaving the track.
    auto past = morvish::ScrollBar::thumbSpan(100, 2 * h, h);  // never beyond the track
    EXPECT_DOUBLE_EQ(past.start, 10);
    EXPECT_LT(past.length, top.length);
}

}  // namespace
