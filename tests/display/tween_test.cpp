// Tweens on the loop's frames and clock: timing, easing, takeover, zero duration,
// lifetimes and callbacks that change the tree or the tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Tweener.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/ManualClock.h"

using namespace qv;

namespace {

// The loop is built from the clock and the tweener from the loop, so the declaration order
// matters: members are built from top to bottom and destroyed in reverse.
struct TweenFixture : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    Tweener tweens{loop};
    std::shared_ptr<Bitmap> obj = Bitmap::create(BitmapData::create(4, 4));
};

}  // namespace

TEST(Easing, CurvesMeetTheirEndsAndShapes) {
    // A curve that missed 0 or 1 at its ends would make the object jump when it starts or stop
    // short of its goal.
    for (Easing e : {ease::linear, ease::quadOut, ease::backOut, ease::backIn}) {
        EXPECT_NEAR(e(0), 0, 1e-12);
        EXPECT_NEAR(e(1), 1, 1e-12);
    }
    // Quadratic ease-out is 1 − (1 − t)², so 0.5 gives 1 − 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(ease::quadOut(0.5), 0.75);
    EXPECT_GT(ease::backOut(0.8), 1.0);  // overshoots before settling
    EXPECT_LT(ease::backIn(0.2), 0.0);   // pulls back before leaving
    // The classic overshoot 1.70158 peaks at about 10 %.
    double peak = 0;
    // Sampling in steps of a thousandth comes close enough to the true peak for the tolerance of
    // 0.01.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, ease::backOut(i / 1000.0));
    EXPECT_NEAR(peak, 1.1, 0.01);
    EXPECT_EQ(ease::DEFAULT, ease::quadOut);
}

TEST_F(TweenFixture, EndsOnTheFirstFrameAtOrAfterItsDuration) {
    // Frames at 20, 40, ...; started at 10 ms, a 400 ms tween is due at 410: the frame at 420.
    loop.runUntil(10);
    std::vector<std::int64_t> updates;
    std::int64_t completedAt = -1;
    tweens.to(obj, 400, TweenTo().x(100),
              TweenOptions()
                  .easing(ease::linear)
                  .onComplete([&] { completedAt = loop.nowMs(); })
                  .onUpdate([&] { updates.push_back(loop.nowMs()); }));
    loop.runUntil(400);
    EXPECT_EQ(completedAt, -1);
    // Progress counts from the call at 10 ms, not from the first frame at 20, so the frame at 400
    // shows 390 ms of movement.
    EXPECT_NEAR(obj->x(), 100.0 * 390 / 400, 1e-9);
    loop.runUntil(1000);
    EXPECT_EQ(completedAt, 420);
    // At 420 the tween is 410 ms old. Progress stops at 1, so the value lands on the target and
    // not beyond it.
    EXPECT_DOUBLE_EQ(obj->x(), 100);
    EXPECT_EQ(updates.size(), 21u);  // frames 20..420, the last one included
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenFixture, AnimatesEveryPropertyWithTheDefaultEasing) {
    // A tween starts from the object's present values, so the alpha must be 0 before the call for
    // it to fade in.
    obj->setAlpha(0);
    tweens.to(obj, 100, TweenTo().position(10, 20).alpha(1).scaleX(3).scaleY(-1));
    loop.runUntil(40);  // 40 % in, quadratic ease-out: 64 %
    // 1 − 0.6² = 0.64, and 64 % of the way to 10 is 6.4.
    EXPECT_NEAR(obj->x(), 6.4, 1e-9);
    EXPECT_NEAR(obj->alpha(), 0.64, 1e-9);
    EXPECT_NEAR(obj->scaleX(), 1 + 2 * 0.64, 1e-9);
    // The scale runs from 1 to −1 and has already passed through 0 here: 1 − 1.28 = −0.28.
    EXPECT_NEAR(obj->scaleY(), 1 - 2 * 0.64, 1e-9);
    loop.runUntil(100);
    EXPECT_DOUBLE_EQ(obj->y(), 20);
    EXPECT_DOUBLE_EQ(obj->scaleY(), -1);
}

TEST_F(TweenFixture, TintMovesTheColourTransformTowardsTheTint) {
    obj->setAlpha(0.5);
    tweens.to(obj, 100, TweenTo().tint(0xFF0000, 0.6), TweenOptions().easing(ease::linear));
    loop.runUntil(60);
    // The amount itself grows: 60 % of 0.6 is 0.36, which leaves a multiplier of 0.64 and a red
    // offset of 91.8.
    EXPECT_NEAR(obj->colorTransform().redMultiplier, 1 - 0.6 * 0.6, 1e-9);
    EXPECT_NEAR(obj->colorTransform().redOffset, 0.6 * 0.6 * 255, 1e-9);
    loop.runUntil(100);
    EXPECT_EQ(obj->colorTransform(), ColorTransform::tint(0xFF0000, 0.6));
    // The object's alpha is kept apart from its colour transform, so tinting does not touch it.
    EXPECT_DOUBLE_EQ(obj->alpha(), 0.5);
    tweens.to(obj, 0, TweenTo().tint(0, 0));  // amount 0 removes the tint
    EXPECT_TRUE(obj->colorTransform().isIdentity());
}

TEST_F(TweenFixture, NewTweenTakesOverPropertiesAndEmptiedOneEndsSilently) {
    int firstDone = 0, secondDone = 0;
    tweens.to(obj, 200, TweenTo().x(100).alpha(0), TweenOptions().easing(ease::linear).onComplete([&] { ++firstDone; }));
    // The first tween is halfway: x is 50 and alpha is 0.5.
    loop.runUntil(100);
    // Only x changes hands. The new tween starts from the value x has now, so there is no jump.
    tweens.to(obj, 200, TweenTo().x(-50), TweenOptions().easing(ease::linear).onComplete([&] { ++secondDone; }));
    EXPECT_EQ(tweens.runningCount(), 2u);  // the first keeps its alpha
    loop.runUntil(200);
    EXPECT_DOUBLE_EQ(obj->alpha(), 0);
    EXPECT_EQ(firstDone, 1);  // ended with the one property left to it
    EXPECT_NEAR(obj->x(), 50 + (-50 - 50) * 0.5, 1e-9);  // from 50 at 100 ms, halfway at 200

    // A tween whose every property is taken over ends without its completion.
    tweens.to(obj, 0, TweenTo().x(obj->x()));
    // The zero-duration call took x, the one property the second tween had, so that tween is
    // dropped at once.
    EXPECT_EQ(tweens.runningCount(), 0u);
    loop.runUntil(600);
    EXPECT_EQ(secondDone, 0);
    // x was 50 − 50 = 0 when it was taken over at 200 ms, and it stays there instead of going on
    // to −50.
    EXPECT_DOUBLE_EQ(obj->x(), 0);
}

TEST_F(TweenFixture, ZeroDurationStopsARunningMoveAndCompletesAtOnce) {
    bool walkDone = false, stopDone = false;
    tweens.to(obj, 1000, TweenTo().position(300, 300),
              TweenOptions().easing(ease::linear).onComplete([&] { walkDone = true; }));
    loop.runUntil(100);
    // These are the values on the frame at 100 ms, a tenth of the way to 300. Passing them back
    // below pins the object where it stands.
    double x = obj->x(), y = obj->y();
    tweens.to(obj, 0, TweenTo().position(x, y).alpha(1), TweenOptions().onComplete([&] { stopDone = true; }));
    EXPECT_TRUE(stopDone);  // inside to(), before any frame
    // The walk lost both its properties to the new call, which itself was over before it returned.
    EXPECT_FALSE(tweens.isTweening(*obj));
    loop.runUntil(2000);
    EXPECT_FALSE(walkDone);
    // A walk still running would have reached 300 by now.
    EXPECT_DOUBLE_EQ(obj->x(), x);
}

TEST_F(TweenFixture, RunningTweenHoldsItsTargetUntilEndOrKill) {
    std::weak_ptr<Bitmap> watch = obj;
    tweens.to(obj, 100, TweenTo().alpha(0));
    // From here the tween is the only owner of the bitmap.
    obj.reset();
    loop.runUntil(60);
    EXPECT_FALSE(watch.expired());
    loop.runUntil(100);
    EXPECT_TRUE(watch.expired());

    auto other = Bitmap::create();
    std::weak_ptr<Bitmap> watchOther = other;
    tweens.to(other, 100, TweenTo().x(1));
    // The two tweens move different properties, so neither takes over from the other and the kill
    // has to end both.
    tweens.to(other, 100, TweenTo().y(1));
    tweens.killTweensOf(*other);
    other.reset();
    // Killing lets go of the target at once, without waiting for a frame.
    EXPECT_TRUE(watchOther.expired());
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenFixture, AbsentTargetDoesNothing) {
    bool called = false;
    // A zero duration would normally complete inside the call, but without a target there is no
    // completion and the returned id is 0.
    EXPECT_EQ(tweens.to(nullptr, 0, TweenTo().x(1), TweenOptions().onComplete([&] { called = true; })), 0u);
    EXPECT_FALSE(called);
}

TEST_F(TweenFixture, CompletionMayRemoveTheTargetAndItsParentAndStartAnotherTween) {
    auto parent = Container::create();
    auto root = Container::create();
    root->addChild(parent);
    parent->addChild(obj);
    std::weak_ptr<Container> watchParent = parent;
    std::weak_ptr<Bitmap> watchObj = obj;
    bool chained = false;
    // The callback works with raw pointers so that it does not prolong the lives the test
    // measures. The tweens hold the bitmap, and the root holds the parent until the callback
    // removes it.
    Bitmap* raw = obj.get();
    tweens.to(obj, 40, TweenTo().alpha(0), TweenOptions().onComplete([this, raw, p = parent.get()] {
        raw->removeFromParent();  // the tween's own target, and then its parent
        p->removeFromParent();
        // The fade has just ended at 0, so this gives the chained tween a start of 1 to fall from.
        raw->setAlpha(1);
        // The tweener needs an owning pointer, which the raw one can supply because the bitmap is
        // still owned while its callback runs.
        tweens.to(std::static_pointer_cast<Bitmap>(raw->shared_from_this()), 20, TweenTo().alpha(0.5));
    }));
    // This tween moves x alone, so it runs beside the fade and outlives it by one frame.
    tweens.to(obj, 60, TweenTo().x(5), TweenOptions().onComplete([&] { chained = true; }));
    parent.reset();
    obj.reset();
    loop.runUntil(40);
    EXPECT_TRUE(watchParent.expired());
    EXPECT_FALSE(watchObj.expired());  // the chained tween and the x tween hold it
    loop.runUntil(100);
    // The flag is set by the x tween at 60 ms; the tween started in the callback has no completion
    // of its own.
    EXPECT_TRUE(chained);
    EXPECT_TRUE(watchObj.expired());
}

TEST_F(TweenFixture, UpdateCallbackMayKillItsOwnTween) {
    int updates = 0;
    TweenId id = 0;
    // The callback reads the id by reference. That works because a tween with a duration first
    // updates on a later frame, after the id has been assigned.
    id = tweens.to(obj, 200, TweenTo().x(10), TweenOptions().onUpdate([&] {
        ++updates;
        tweens.kill(id);
    }));
    loop.runUntil(200);
    // The kill takes effect from inside the callback, so the remaining frames up to 200 bring no
    // further update.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenFixture, ACallbackThatThrowsStopsNeitherTheOtherTweensNorItsOwnEnd) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be taken out again before the test ends.
    log::setSink([&](std::string_view line) { lines.emplace_back(line); });
    auto other = Bitmap::create(BitmapData::create(4, 4));
    std::int64_t otherDoneAt = -1;
    bool updatedAfterThrow = false;
    tweens.to(obj, 40, TweenTo().x(10), TweenOptions().onComplete([] { throw std::runtime_error("bad completion"); }));
    tweens.to(other, 40, TweenTo().x(10), TweenOptions()
                                              .onUpdate([&] {
                                                  // It throws on the first frame only, so an update at
                                                  // 40 shows that the tween went on running.
                                                  if (loop.nowMs() == 20) throw std::runtime_error("bad update");
                                                  updatedAfterThrow = true;
                                              })
                                              .onComplete([&] { otherDoneAt = loop.nowMs(); }));
    loop.runUntil(40);
    log::setSink({});
    EXPECT_EQ(otherDoneAt, 40);   // on the frame where the first one threw
    EXPECT_TRUE(updatedAfterThrow);
    // The value was set before the completion threw, and the tween still counts as ended.
    EXPECT_DOUBLE_EQ(obj->x(), 10);
    EXPECT_EQ(tweens.runningCount(), 0u);
    // The update fails at 20 ms and the completion at 40, so the lines come in that order, each
    // with the exception's own text.
    EXPECT_EQ(lines, (std::vector<std::string>{"quorvane: a tween's update failed: bad update",
                                               "quorvane: a tween's completion failed: bad completion"}));
}
