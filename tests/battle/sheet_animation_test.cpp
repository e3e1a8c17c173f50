// The sheet animation of every battle object: where rows and combo segments start, the
// five steps of a tick, drawing from the frame cache, facing, visibility and clearing.

#include "BattleFixture.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/object/AnimationObj.h"
#include "engine/utils/SceneUtil.h"
#include "platform/loop/Timer.h"

#include <functional>
#include <optional>

namespace {

// A sheet object that notes what the tick asks of an actor. Its once-played rows hand
// the combo on the way an actor does.
class Probe : public GameObject {
public:
    static std::shared_ptr<Probe> make(std::vector<int> rows, std::optional<std::vector<int>> combo = std::nullopt,
                                       int sheetId = BattleFixture::kSheet) {
        auto probe = std::make_shared<Probe>();
        probe->initGameObj(*test_actors::sheet(sheetId, std::move(rows), std::move(combo)), RoleConst::RIGHT);
        return probe;
    }
    void drawDisplayBd(int index) override {
        drawn.push_back(index);
        GameObject::drawDisplayBd(index);
    }
    std::vector<int> drawn, hitFrames;
    std::vector<std::int64_t> endedAt;
    std::function<void()> atEnd;

protected:
    void onRowPlayedOnce() override {
        endedAt.push_back(qv::context().loop->nowMs());
        if (atEnd) return atEnd();
        if (pressAtkQueue.empty()) return;
        pressAtkQueue.erase(pressAtkQueue.begin());
        if (!pressAtkQueue.empty()) playAnima(currAction, PlayTypeConst::LOOP_NO);
    }
    void onComboHitFrame() override { hitFrames.push_back(frame); }
};

class SheetAnimationTest : public BattleFixture {};

struct RowCase {
    std::vector<int> rows;
    int action;
    int playType;
    int ticks;
    std::vector<int> drawn;           // frames drawn over those ticks
    std::optional<int> endsOnTick;    // the tick that ends a once-played row
};

TEST_F(SheetAnimationTest, RowsStartAfterThePreviousRowAndEndAsTheirPlayTypeSays) {
    const std::vector<RowCase> cases{
        {{4, 10, 16, 23, 38, 51}, 0, PlayTypeConst::LOOP_YES, 6, {0, 1, 2, 3, 4, 0}, {}},
        {{4, 10, 16, 23, 38, 51}, 1, PlayTypeConst::LOOP_YES, 7, {5, 6, 7, 8, 9, 10, 5}, {}},
        {{4, 10, 16, 23, 38, 51}, 3, PlayTypeConst::LOOP_NO, 9, {17, 18, 19, 20, 21, 22, 23}, 8},
        // The move row is absent: the hurt row starts after the standing row.
        {{4, 0, 10, 18, 32, 48}, 2, PlayTypeConst::LOOP_YES, 7, {5, 6, 7, 8, 9, 10, 5}, {}},
        {{0, 0, 2, 6}, 0, PlayTypeConst::LOOP_YES, 3, {0, 0, 0}, {}},
        {{0, 0, 2, 6}, 1, PlayTypeConst::LOOP_YES, 2, {0, 0}, {}},
        {{0, 0, 2, 6}, 2, PlayTypeConst::LOOP_NO, 3, {1, 2}, 3},
        {{0, 0, 2, 6}, 3, PlayTypeConst::LOOP_NO, 5, {3, 4, 5, 6}, 5},
        // A hurt row with entry 0: the first tick is already past its end.
        {{4, 10, 0, 23}, 2, PlayTypeConst::LOOP_NO, 2, {}, 1},
        // No entry at all for the action: its ticks do nothing.
        {{4, 10}, 5, PlayTypeConst::LOOP_YES, 3, {}, {}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.action) + " of a table of " + std::to_string(c.rows.size()));
        auto probe = Probe::make(c.rows);
        const std::int64_t start = clock.nowMs();
        probe->playAnima(c.action, c.playType);
        runFor(c.ticks * 100);
        EXPECT_EQ(probe->drawn, c.drawn);
        if (c.endsOnTick) {
            // Ticks keep ending the same way, with no picture drawn.
            ASSERT_FALSE(probe->endedAt.empty());
            EXPECT_EQ(probe->endedAt.front() - start, *c.endsOnTick * 100);
        } else {
            EXPECT_TRUE(probe->endedAt.empty());
        }
    }
}

TEST_F(SheetAnimationTest, ComboSegmentsCheckForHitsOnEvenFramesIncludingTheClosingTick) {
    auto probe = Probe::make({4, 10, 16, 45}, std::vector<int>{20, 26, 32, 40, 45});
    probe->pressAtkQueue = {1, 2};
    probe->playAnima(RoleConst::ATTACK, PlayTypeConst::LOOP_NO);
    runFor(700);
    EXPECT_EQ(probe->drawn, (std::vector<int>{21, 22, 23, 24, 25, 26}));
    EXPECT_EQ(probe->hitFrames, (std::vector<int>{22, 24, 26}));
    runFor(600);  // the closing tick hands on to segment 2, which starts at 27
    EXPECT_EQ(probe->pressAtkQueue, std::vector<int>{2});
    EXPECT_EQ(probe->drawn.back(), 32);
    EXPECT_EQ(probe->drawn[6], 27);

    auto last = Probe::make({4, 10, 16, 45}, std::vector<int>{20, 26, 32, 40, 45});
    last->pressAtkQueue = {4};
    last->playAnima(RoleConst::ATTACK, PlayTypeConst::LOOP_NO);
    runFor(600);
    EXPECT_EQ(last->drawn, (std::vector<int>{41, 42, 43, 44, 45}));
    EXPECT_EQ(last->hitFrames, (std::vector<int>{42, 44, 46}));
    EXPECT_EQ(last->endedAt.size(), 1u);

    // A segment the combo table lacks counts as an absent row.
    auto beyond = Probe::make({4, 10, 16, 45}, std::vector<int>{20, 26});
    beyond->pressAtkQueue = {5};
    beyond->playAnima(RoleConst::ATTACK, PlayTypeConst::LOOP_NO);
    runFor(300);
    EXPECT_TRUE(beyond->drawn.empty());
    EXPECT_TRUE(beyond->hitFrames.empty());
}

TEST_F(SheetAnimationTest, APauseFreezesTheRowWhichGoesOnFromTheNextFrame) {
    auto probe = Probe::make({4, 10});
    probe->playAnima(RoleConst::NORMAL, PlayTypeConst::LOOP_YES);
    runFor(200);
    FightInfo::gameStatus = GameConst::PAUSE;
    runFor(500);
    EXPECT_EQ(probe->drawn, (std::vector<int>{0, 1}));
    EXPECT_EQ(shownFrame(*probe), 1);
    FightInfo::gameStatus = GameConst::START;
    runFor(100);
    EXPECT_EQ(probe->drawn, (std::vector<int>{0, 1, 2}));
}

TEST_F(SheetAnimationTest, TheAvatarShowsTheCachedFrameAtItsTrimOffsetFromTheDrawCentre) {
    auto record = test_actors::sheet(kSheet, {4, 10}, std::nullopt, 100, 90);
    record->setCenterX(3);
    record->setCenterY(-2);
    auto object = std::make_shared<GameObject>();
    object->initGameObj(*record, RoleConst::RIGHT);
    object->drawDisplayBd(3);
    const auto& cached = (*BitmapInfo::resBdList.getValue(kSheet))[3].bitmap;
    EXPECT_EQ(object->avatar->bitmapData(), cached);  // the cache's own picture, never a copy
    EXPECT_DOUBLE_EQ(object->avatar->x(), -50 + 3 + 3);
    EXPECT_DOUBLE_EQ(object->avatar->y(), -90 + 6 - 2);

    // A frame the list lacks, or a sheet without a list, keeps the picture and the position.
    object->drawDisplayBd(60);
    object->drawDisplayBd(-1);
    EXPECT_EQ(shownFrame(*object), 3);
    auto unlisted = std::make_shared<GameObject>();
    unlisted->initGameObj(*test_actors::sheet(81009999, {4}), RoleConst::RIGHT);
    unlisted->drawDisplayBd(0);
    EXPECT_EQ(shownFrame(*unlisted), -1);

    // Children: shadow, animation container (avatar first), effect container; no input.
    ASSERT_EQ(object->numChildren(), 3u);
    EXPECT_EQ(object->childAt(0), object->shadow);
    EXPECT_EQ(object->childAt(1), object->animaContainer);
    EXPECT_EQ(object->childAt(2), object->effectContainer);
    EXPECT_EQ(object->animaContainer->childAt(0), object->avatar);
    EXPECT_FALSE(object->mouseEnabled() || object->animaContainer->mouseEnabled() ||
                 object->effectContainer->mouseEnabled());
    EXPECT_FALSE(object->animating());  // init starts no timer
}

TEST_F(SheetAnimationTest, AMissingLastFrameKeepsThePictureBeforeItAndTheRowsTiming) {
    cacheFrames(81000002, 4);  // frames 0 to 3 of a row that ends at 4
    auto probe = Probe::make({4, 10, 16, 23}, std::nullopt, 81000002);
    probe->playAnima(RoleConst::NORMAL, PlayTypeConst::LOOP_NO);
    runFor(500);
    EXPECT_EQ(shownFrame(*probe), 3);
    EXPECT_TRUE(probe->endedAt.empty());
    runFor(100);
    EXPECT_EQ(probe->endedAt.size(), 1u);
}

TEST_F(SheetAnimationTest, FacingMirrorsOnlyTheAnimationContainerKeepingItsScale) {
    auto object = std::make_shared<GameObject>();
    object->initGameObj(*test_actors::sheet(), RoleConst::RIGHT);
    object->animaContainer->setScaleX(1.5);
    object->direction(RoleConst::LEFT);
    EXPECT_DOUBLE_EQ(object->animaContainer->scaleX(), -1.5);
    object->direction(RoleConst::LEFT);
    EXPECT_DOUBLE_EQ(object->animaContainer->scaleX(), -1.5);
    object->direction(7);  // no facing: nothing changes
    EXPECT_DOUBLE_EQ(object->animaContainer->scaleX(), -1.5);
    object->direction(RoleConst::RIGHT);
    EXPECT_DOUBLE_EQ(object->animaContainer->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(object->effectContainer->scaleX(), 1);
    EXPECT_DOUBLE_EQ(object->shadow->scaleX(), 1);
}

TEST_F(SheetAnimationTest, VisibilityActsOnlyOnAChangeAndTheDelayRestartsThePeriod) {
    auto probe = Probe::make({4, 10});
    probe->playAnima(RoleConst::NORMAL, PlayTypeConst::LOOP_YES);
    runFor(250);
    probe->setVisible(true);  // no change: neither restarted nor rewound
    runFor(50);
    EXPECT_EQ(probe->drawn, (std::vector<int>{0, 1, 2}));
    probe->setVisible(false);
    EXPECT_FALSE(probe->animating());
    EXPECT_EQ(probe->frame, 0);
    runFor(300);
    EXPECT_EQ(probe->drawn.size(), 3u);
    probe->setVisible(true);
    runFor(100);
    EXPECT_EQ(probe->drawn.back(), 0);

    probe->setAminaDelay(2);
    EXPECT_DOUBLE_EQ(probe->drawTimer->period(), 200);
    runFor(199);
    EXPECT_EQ(probe->drawn.size(), 4u);
    runFor(1);
    EXPECT_EQ(probe->drawn.size(), 5u);
}

TEST_F(SheetAnimationTest, OverClearRemovesTheObjectOnceAndNoTickFollows) {
    auto layer = qv::Container::create();
    auto once = AnimationObj::create(test_actors::sheet(kSheet, {2}), false, PlayTypeConst::OVER_CLEAR);
    layer->addChild(once);
    std::weak_ptr<AnimationObj> watch = once;
    once.reset();  // only the layer holds it now
    runFor(300);
    EXPECT_EQ(layer->numChildren(), 1u);
    runFor(100);  // the fourth tick ends the row of three frames
    EXPECT_EQ(layer->numChildren(), 0u);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(loop.runningTimerCount(), 0u);
}

TEST_F(SheetAnimationTest, ATickWhoseCallClearsItsOwnObjectIsSafe) {
    auto layer = qv::Container::create();
    auto probe = Probe::make({1});
    std::weak_ptr<Probe> watch = probe;
    probe->atEnd = [raw = probe.get()] { raw->clearObject(); };
    layer->addChild(probe);
    probe->playAnima(RoleConst::NORMAL, PlayTypeConst::LOOP_NO);
    probe.reset();
    runFor(300);
    EXPECT_EQ(layer->numChildren(), 0u);
    EXPECT_TRUE(watch.expired());
}

TEST_F(SheetAnimationTest, ClearingASubtreeClearsTheSheetObjectsInIt) {
    auto layer = qv::Container::create();
    auto inner = layer->addChild(qv::Container::create());
    auto object = AnimationObj::create(test_actors::sheet());
    inner->addChild(object);
    EXPECT_TRUE(object->animating());
    SceneUtil::clearDisplayList(layer.get(), false);
    EXPECT_FALSE(object->animating());
    EXPECT_EQ(object->parent(), nullptr);
    EXPECT_EQ(object->avatar, nullptr);
    EXPECT_EQ(BitmapInfo::resBdList.getValue(kSheet)->front().bitmap->width(), 1);  // the cache keeps its pictures
}

TEST_F(SheetAnimationTest, AnAnimationObjectPlaysRowZeroFacingRightOrNothingWithoutARecord) {
    auto empty = AnimationObj::create(nullptr);
    EXPECT_EQ(empty->numChildren(), 0u);
    EXPECT_FALSE(empty->animating());
    EXPECT_FALSE(empty->mouseEnabled());

    auto aura = AnimationObj::create(test_actors::sheet(), false);
    EXPECT_EQ(aura->shadow, nullptr);
    EXPECT_EQ(aura->direction(), RoleConst::RIGHT);
    EXPECT_EQ(aura->playType, PlayTypeConst::LOOP_YES);
    EXPECT_EQ(aura->currAction, RoleConst::NORMAL);
    runFor(100);
    EXPECT_EQ(shownFrame(*aura), 0);
    EXPECT_NE(AnimationObj::create(test_actors::sheet())->shadow, nullptr);
}

}  // namespace
