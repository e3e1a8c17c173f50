/*
 * Checks the move, fade, zoom and tint helpers on bare containers, mostly in simulated time
 * advanced by runFor. The rule behind several tests is that a new tween takes the properties it
 * drives away from an older one on the same object.
 */
#include "RuntimeFixture.h"

#include "engine/utils/GameEffectUtil.h"
#include "platform/display/Container.h"

namespace {

class TweenHelpersTest : public RuntimeFixture {};

TEST_F(TweenHelpersTest, ZeroDurationMoveStopsARunningMoveWithoutItsCompletion) {
    auto actor = qv::Container::create();
    stage->addChild(actor);
    bool walkEnded = false, stopEnded = false;
    // 300 px in 1000 ms puts the actor near 150 after 500 ms, hence the bounds 100 and 200.
    GameEffectUtil::toMove(actor, {300, 0}, 1000, 1, true, [&] { walkEnded = true; });
    runFor(500);
    const double x = actor->x();
    EXPECT_GT(x, 100);
    EXPECT_LT(x, 200);
    // A zero duration completes inside the call. It takes the position over from the walk, whose
    // own completion then never comes.
    GameEffectUtil::toMove(actor, {actor->x(), actor->y()}, 0, 1, true, [&] { stopEnded = true; });
    EXPECT_TRUE(stopEnded);
    runFor(1000);
    EXPECT_FALSE(walkEnded);
    EXPECT_EQ(actor->x(), x);
}

TEST_F(TweenHelpersTest, NewTweenTakesOverOnlyItsOwnProperties) {
    auto window = qv::Container::create();
    bool zoomEnded = false;
    GameEffectUtil::toAlphaZoom(window, 1, 2, 400, qv::ease::backOut, [&] { zoomEnded = true; });
    GameEffectUtil::toAlpha(window, 0.5, 200);  // alpha is taken over, the scale goes on
    runFor(400);
    EXPECT_TRUE(zoomEnded);
    EXPECT_DOUBLE_EQ(window->scaleX(), 2);
    EXPECT_DOUBLE_EQ(window->alpha(), 0.5);
}

TEST_F(TweenHelpersTest, InstantTintAndAbsentObjects) {
    auto actor = qv::Container::create();
    GameEffectUtil::toChangeColor(actor, 0, 0xF63333, 0.6);
    EXPECT_EQ(actor->colorTransform(), qv::ColorTransform::tint(0xF63333, 0.6));
    GameEffectUtil::toChangeColor(actor, 0, 0, 0);
    EXPECT_TRUE(actor->colorTransform().isIdentity());

    bool called = false;
    // With no object there is no completion either, so callers cannot rely on the callback to
    // continue.
    GameEffectUtil::toAlpha(nullptr, 0, 0, [&] { called = true; });
    GameEffectUtil::toMove(nullptr, {1, 1}, 0, 1, true, [&] { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(TweenHelpersTest, MoveCallsItsUpdateOnEveryStep) {
    auto actor = qv::Container::create();
    int updates = 0;
    GameEffectUtil::toMove(actor, {100, 0}, 100, 1, true, nullptr, [&] { ++updates; });
    runFor(100);
    // Five updates in 100 ms is one per 20 ms on average; the count depends on the fixture's frame
    // step.
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(actor->x(), 100);
}

}  // namespace
