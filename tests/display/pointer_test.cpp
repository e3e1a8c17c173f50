// Pointer input on the stage: hit testing through transforms, clips and input
// switches, and the press, move, release, out and leave events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace qv;

namespace {

// The bitmap is opaque white, and its name is what targetAt and the event log report.
std::shared_ptr<Bitmap> box(const std::string& name, double x, double y, int w = 10, int h = 10) {
    auto b = Bitmap::create(BitmapData::create(w, h, 0xFFFFFFFF));
    b->setName(name);
    b->setPosition(x, y);
    return b;
}

// The stage is recognised by address, so the answer is "stage" even in tests that give it no name.
// The result is dereferenced, so a point over nothing must still yield the stage.
std::string targetAt(Stage& s, double x, double y) {
    auto t = s.pointerTargetAt({x, y});
    return t.get() == &s ? "stage" : t->name();
}

// Each test gets a fresh stage and an empty log, which the listeners made by record reach through
// the fixture pointer.
struct PointerFixture : ::testing::Test {
    std::shared_ptr<Stage> stage = Stage::create();
    std::vector<std::string> log;

    // The listener keeps a raw pointer because a shared one would make the object own itself
    // through its own listener. The type pointer is kept too, so its string must outlive the
    // listener.
    void record(const std::shared_ptr<DisplayObject>& o, const char* type) {
        DisplayObject* raw = o.get();
        o->addEventListener(type, [this, raw, type](Event& e) {
            // The entry names the target, not the object that heard it, so a bubbled event logs
            // the same text once for each recorded object on its path.
            if (e.currentObject() == raw) log.push_back(std::string(type) + ":" + e.targetObject()->name());
        });
    }
};

}  // namespace

TEST_F(PointerFixture, TopmostVisibleObjectUnderThePointWins) {
    auto low = stage->addChild(box("low", 0, 0, 20, 20));
    auto high = stage->addChild(box("high", 10, 10, 20, 20));
    // Both boxes cover (15, 15); the one added later lies on top and wins.
    EXPECT_EQ(targetAt(*stage, 15, 15), "high");
    EXPECT_EQ(targetAt(*stage, 5, 5), "low");
    EXPECT_EQ(targetAt(*stage, 100, 100), "stage");

    high->setAlpha(0);  // transparent but visible: still takes the touch
    EXPECT_EQ(targetAt(*stage, 15, 15), "high");
    high->setVisible(false);
    EXPECT_EQ(targetAt(*stage, 15, 15), "low");
    high->setVisible(true);
    high->setMouseEnabled(false);  // lets it through to what lies beneath
    EXPECT_EQ(targetAt(*stage, 15, 15), "low");
    // Only the disabled box covers (25, 25), so nothing is left beneath it but the stage.
    EXPECT_EQ(targetAt(*stage, 25, 25), "stage");
}

TEST_F(PointerFixture, HitTestingFollowsTransforms) {
    auto holder = stage->addChild(Container::create());
    holder->setPosition(200, 100);
    holder->setScale(2);
    auto b = holder->addChild(box("b", 0, 0, 10, 5));
    b->setRotation(90);  // covers x −5..0, y 0..10 in the holder: x 190..200, y 100..120 on stage
    // Undoing the holder gives (−2.5, 7.5), and undoing the turn gives (7.5, 2.5), inside the 10 ×
    // 5 bitmap.
    EXPECT_EQ(targetAt(*stage, 195, 115), "b");
    // This point would hit the box if its rotation were ignored.
    EXPECT_EQ(targetAt(*stage, 205, 105), "stage");
    b->setRotation(0);
    b->setScaleX(-1);  // mirrored: x −10..0 in the holder
    // The holder turns 185 into −7.5, and the mirror turns that into 7.5 within the bitmap's width
    // of 10.
    EXPECT_EQ(targetAt(*stage, 185, 105), "b");
    EXPECT_EQ(targetAt(*stage, 205, 105), "stage");
}

TEST_F(PointerFixture, ClipsAndScrollRectsCutInput) {
    auto view = stage->addChild(Container::create());
    view->setName("view");
    view->setPosition(100, 100);
    auto inside = view->addChild(box("inside", 0, 0, 50, 50));
    view->setClipRect(Rect{0, 0, 20, 20});
    EXPECT_EQ(targetAt(*stage, 110, 110), "inside");
    // The view is not a target either: outside its clip the point falls through to the stage.
    EXPECT_EQ(targetAt(*stage, 130, 130), "stage");  // the bitmap is there, but clipped away

    view->setScrollRect(Rect{40, 40, 20, 20});  // shows the bitmap's 40..50 corner at 100..110
    // The point is 5 inside the view, and the scroll adds 40: 45 still lies on the 50-wide bitmap.
    EXPECT_EQ(targetAt(*stage, 105, 105), "inside");
    // 15 + 40 = 55 is within the scroll window but past the bitmap's edge.
    EXPECT_EQ(targetAt(*stage, 115, 115), "stage");
}

TEST_F(PointerFixture, InputSwitchesOfContainers) {
    auto button = stage->addChild(Container::create());
    button->setName("button");
    auto skin = button->addChild(box("skin", 0, 0, 30, 30));
    auto caption = button->addChild(box("caption", 5, 5, 20, 10));
    // The caption covers (10, 10) and lies above the skin, so it must be switched off for the skin
    // to be hit.
    caption->setMouseEnabled(false);
    EXPECT_EQ(targetAt(*stage, 10, 10), "skin");
    // The children still supply the area to hit, but the container is reported in their place.
    button->setMouseChildren(false);
    EXPECT_EQ(targetAt(*stage, 10, 10), "button");
    EXPECT_EQ(targetAt(*stage, 2, 2), "button");
    button->setMouseEnabled(false);  // neither it nor its children take input
    EXPECT_EQ(targetAt(*stage, 10, 10), "stage");
    (void)skin;
}

TEST_F(PointerFixture, ShapesHitByTheirFilledAreaEvenWhenTransparent) {
    auto pad = stage->addChild(Shape::create());
    pad->setName("pad");
    // Colour 0 with alpha 0 paints nothing, yet the fill still counts as area for hit testing.
    pad->graphics().beginFill(0, 0);
    pad->graphics().drawCircle(50, 50, 20);
    pad->graphics().endFill();
    EXPECT_EQ(pad->drawableContent(), nullptr);  // nothing to draw...
    EXPECT_EQ(targetAt(*stage, 50, 50), "pad");  // ...but it takes presses
    // The point is 17 from the centre on both axes, about 24 away, which is more than the radius
    // of 20.
    EXPECT_EQ(targetAt(*stage, 33, 33), "stage");  // inside the box, outside the circle
}

TEST_F(PointerFixture, PressMoveReleaseOutAndLeaveInOrder) {
    // The log prints target names, and the leave event has the stage itself as its target.
    stage->setName("stage");
    auto a = stage->addChild(box("a", 0, 0));
    auto b = stage->addChild(box("b", 20, 0));
    for (auto* type : {EventType::MOUSE_DOWN, EventType::MOUSE_UP, EventType::MOUSE_MOVE, EventType::MOUSE_OUT,
                       EventType::MOUSE_LEAVE}) {
        record(a, type);
        record(b, type);
        record(stage, type);
    }
    stage->handlePointer(PointerPhase::Press, 5, 5);
    // Crossing from one object to another sends the out event to the old one before the move event
    // to the new one.
    stage->handlePointer(PointerPhase::Move, 25, 5);
    stage->handlePointer(PointerPhase::Release, 25, 5);
    // The object under the pointer gets its out event first, then the stage gets a single leave.
    stage->handlePointerLeave();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "mouseDown:a", "mouseDown:a",            // a, then bubbled to the stage
                       "mouseOut:a", "mouseOut:a",              // moving off a...
                       "mouseMove:b", "mouseMove:b",            // ...onto b
                       "mouseUp:b", "mouseUp:b",                // released over b, wherever it began
                       "mouseOut:b", "mouseOut:b", "mouseLeave:stage"}));
    // Leaving does not reset the position; it stays where the pointer was last reported.
    EXPECT_DOUBLE_EQ(stage->pointerPosition().x, 25);
}

TEST_F(PointerFixture, PrimaryTouchAlsoActsAsMouse) {
    // The stage is not recorded here, so a bubbling event gives one entry, not two.
    auto a = stage->addChild(box("a", 0, 0));
    for (auto* type : {EventType::TOUCH_BEGIN, EventType::TOUCH_END, EventType::MOUSE_DOWN, EventType::MOUSE_UP,
                       EventType::MOUSE_OUT})
        record(a, type);
    stage->handlePointer(PointerPhase::Press, 5, 5, PointerSource::Touch, 1, true);
    // The last argument marks the primary touch. This second finger is not primary, so it sends
    // touch events without mouse ones.
    stage->handlePointer(PointerPhase::Press, 6, 6, PointerSource::Touch, 2, false);
    stage->handlePointer(PointerPhase::Release, 6, 6, PointerSource::Touch, 2, false);
    // A lifted finger is over nothing any more, so the primary release ends with an out event
    // after the mouse up.
    stage->handlePointer(PointerPhase::Release, 5, 5, PointerSource::Touch, 1, true);
    EXPECT_EQ(log, (std::vector<std::string>{"touchBegin:a", "mouseDown:a", "touchBegin:a", "touchEnd:a",
                                             "touchEnd:a", "mouseUp:a", "mouseOut:a"}));
}

TEST_F(PointerFixture, HandlerRemovingItsTargetDuringPressIsSafe) {
    std::weak_ptr<DisplayObject> watch;
    {
        // The block drops the local handle, which leaves the stage as the only owner of the box
        // during the press.
        auto a = stage->addChild(box("a", 0, 0));
        watch = a;
        a->addEventListener(EventType::MOUSE_DOWN, [](Event& e) { e.currentObject()->removeFromParent(); });
    }
    bool stageHeard = false;
    stage->addEventListener(EventType::MOUSE_DOWN, [&](Event&) { stageHeard = true; });
    stage->handlePointer(PointerPhase::Press, 5, 5);
    // The press still bubbles to the stage although its target left the tree in its own handler.
    EXPECT_TRUE(stageHeard);
    EXPECT_TRUE(watch.expired());
    stage->handlePointer(PointerPhase::Move, 50, 50);  // the pointer was over the dead object: no out to it
}
