// The skill effect players: frames and passes on the player's own timer, the hit-check
// ticks of an effect on the caster, start delays, pauses, a hurt caster, sub-effects,
// disposal from inside a tick or callback, and how a container ends.

#include "BattleFixture.h"
#include "EffectFixtures.h"
#include "engine/utils/SceneUtil.h"
#include "game/model/skill/SkillEffectPlayer.h"
#include "platform/display/Event.h"

#include <vector>

namespace {

using test_effects::EffectShape;

// Plays effects built from small shape records on a layer of the stage and checks what each player
// shows, when it runs its hit check and when it is gone. With a period of 100 ms, tick n shows
// frame n - 1 and leaves the counter at n, so times in the tests can be read as tick numbers. A
// container ends after its main player and its sub-players have finished. The flight tests reuse
// the same setup but count in 20 ms frames.
constexpr int kEffectSheet = 82000001;
constexpr int kSubSheet = 82000002;

// Fixture that gives each test a fresh layer and 20 cached frames for both sheets. The effect
// collection is a single shared instance, so it is reset before and after each test to keep
// registered groups from reaching the next one.
class EffectPlayersTest : public BattleFixture {
protected:
    EffectPlayersTest() {
        SkillEffectCollectionInstance::getInstance().reset();
        cacheFrames(kEffectSheet, 20);
        cacheFrames(kSubSheet, 20);
        layer = qv::Container::create();
        stage->addChild(layer);
    }
    ~EffectPlayersTest() override { SkillEffectCollectionInstance::getInstance().reset(); }

    // A container for the effect on the layer, its hit checks noted by game time.
    std::shared_ptr<SkillEffectPlayer> onLayer(const EffectShape& shape, int direction = RoleConst::RIGHT,
                                               const std::vector<std::shared_ptr<SubEffectVO>>& subs = {}) {
        // The callback notes times relative to started, which is set here and not in play(), so a
        // test should call play() before it advances the clock. With two containers in one test,
        // both write to the same list and the later call sets the origin.
        auto player = SkillEffectPlayer::create(test_effects::effect(shape, subs), direction);
        player->mainPlayer()->callBack = [this] { checks.push_back(clock.nowMs() - started); };
        layer->addChild(player);
        started = clock.nowMs();
        return player;
    }
    // The cached frames differ in width, frame i being i + 1 wide, so the width tells which frame
    // is shown: 7 means frame 6. No picture gives 0.
    static int shownWidth(const SingleSkilEffectlPlayer& player) {
        return player.bitmapData() ? player.bitmapData()->width() : 0;
    }

    std::shared_ptr<qv::Container> layer;
    std::vector<std::int64_t> checks;
    std::int64_t started = 0;
};

// A pass has lastFrame + 1 ticks, and a check falls on counters 4, 6 and so on, but not on the
// tick that ends the pass. With lastFrame 7 the checks come at 400 and 600, and tick 8 ends the
// pass at 800. With lastFrame 5 the sixth tick is already the end, so only 400 remains. A second
// pass repeats the pattern 800 ms later.
TEST_F(EffectPlayersTest, HitChecksFollowTheEvenCountersAboveThreeInEveryPass) {
    struct Case {
        int lastFrame, loop, phase;
        std::vector<std::int64_t> checks;
        std::int64_t endsAt;
    };
    const std::vector<Case> cases{
        {7, 1, SkillConst::START, {400, 600}, 800},
        {4, 1, SkillConst::START, {400}, 500},
        {5, 1, SkillConst::START, {400}, 600},
        {3, 1, SkillConst::START, {}, 400},
        {7, 2, SkillConst::START, {400, 600, 1200, 1400}, 1600},
        // Only an effect on the caster checks.
        {7, 1, SkillConst::HIT, {}, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("effectFrame " + std::to_string(c.lastFrame) + " loop " + std::to_string(c.loop));
        checks.clear();
        auto player = onLayer({.lastFrame = c.lastFrame, .loop = c.loop, .phase = c.phase});
        player->play();
        // Stopping 1 ms early and then stepping over the end pins the disposal to the exact tick.
        runFor(c.endsAt - 1);
        EXPECT_NE(player->parent(), nullptr);
        runFor(1);
        EXPECT_EQ(checks, c.checks);
        EXPECT_TRUE(player->disposed());
        EXPECT_EQ(player->parent(), nullptr);
        runFor(1000);
        EXPECT_EQ(checks, c.checks);
    }
}

// The picture's position is the offset, minus half the cell width or the full cell height, plus
// the frame's own trim. For frame 3 that is 10 - 50 + 3 = -37 and -5 - 90 + 6 = -89.
TEST_F(EffectPlayersTest, FramesShowAtTheirTrimOffsetAndAMissingFrameKeepsThePreviousPicture) {
    cacheFrames(kEffectSheet, 7);  // one frame short of effectFrame 7
    auto& list = *BitmapInfo::resBdList.getValue(kEffectSheet);
    list[0].bitmap = nullptr;  // a blank first cell
    auto player = onLayer({.lastFrame = 7, .offsetX = 10, .offsetY = -5, .cellW = 100, .cellH = 90},
                          RoleConst::RIGHT);
    player->play(PlayTypeConst::LOOP_YES);
    const auto& main = *player->mainPlayer();
    runFor(100);
    EXPECT_EQ(main.bitmapData(), nullptr);
    runFor(300);  // frames 1 to 3
    EXPECT_EQ(main.bitmapData(), list[3].bitmap);  // the cache's own picture
    EXPECT_DOUBLE_EQ(main.x(), 10 - 50 + 3);
    EXPECT_DOUBLE_EQ(main.y(), -5 - 90 + 6);
    // The eighth tick asks for frame 7, which the shortened sheet lacks. It still completes the
    // pass, so passes() is 1, while frame 6 stays on show.
    runFor(400);  // frames 4 to 6 and a tick past the sheet's end
    EXPECT_EQ(shownWidth(main), 7);
    EXPECT_EQ(main.passes(), 1);
    EXPECT_EQ(player->mainSource(), list[6].bitmap);
}

// The delay is added once before the timer starts: 600 + 4 * 50 = 800, so nothing may be noted at
// 799.
TEST_F(EffectPlayersTest, AStartDelayPutsTheFirstCheckFourPeriodsAfterIt) {
    auto player = onLayer({.lastFrame = 7, .speed = 50, .delay = 600});
    player->play();
    runFor(799);
    EXPECT_TRUE(checks.empty());
    runFor(1);
    EXPECT_EQ(checks, std::vector<std::int64_t>{800});
}

TEST_F(EffectPlayersTest, APlayerDisposedInItsStartDelayStartsNothingAndThenOnlyReportsCompletion) {
    auto player = onLayer({.delay = 300});
    // The container lets go of its players when disposed, so the test keeps its own reference to
    // examine the main player afterwards.
    auto main = player->mainPlayer();
    player->play();
    runFor(100);
    player->dispose();
    EXPECT_EQ(player->mainSource(), nullptr);
    runFor(2000);
    EXPECT_EQ(main->bitmapData(), nullptr);
    EXPECT_TRUE(checks.empty());

    int completions = 0;
    main->addEventListener(SingleSkilEffectlPlayer::COMPLETE, [&](qv::Event&) { ++completions; });
    // Playing a disposed player must still send COMPLETE exactly once, so that a listener waiting
    // for the end is not left hanging, but it may show no picture.
    main->play();
    runFor(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(main->bitmapData(), nullptr);
}

// The counter stands at 3 when the pause begins, so the check due on 4 comes one period after
// resuming: 300 + 2000 + 100 = 2400. Paused time is left in the noted value because the clock
// itself keeps running.
TEST_F(EffectPlayersTest, APauseFreezesTheEffectWhichGoesOnWhereItStood) {
    auto player = onLayer({.lastFrame = 7});
    player->play();
    runFor(300);
    FightInfo::gameStatus = GameConst::PAUSE;
    runFor(2000);
    EXPECT_EQ(player->mainPlayer()->counter(), 3);
    EXPECT_TRUE(checks.empty());
    FightInfo::gameStatus = GameConst::START;
    runFor(100);
    EXPECT_EQ(checks, std::vector<std::int64_t>{2400});
}

// Left alone, the ten ticks would bring further checks at 600 and 800. The caster's status is
// looked at on each tick, so the hurt at 400 takes effect at 500 and only the first check remains.
TEST_F(EffectPlayersTest, AHurtCasterEndsTheWholeEffectAtTheNextTick) {
    auto caster = placed("1110", 11000001, RoleConst::PLAYER, 500, 500);
    auto player = onLayer({.lastFrame = 9}, RoleConst::RIGHT, {});
    player->mainPlayer()->srcCharacter = caster;
    player->play();
    runFor(400);
    EXPECT_EQ(checks.size(), 1u);
    caster->status = RoleConst::HURT;
    runFor(100);
    EXPECT_TRUE(player->disposed());
    EXPECT_EQ(player->parent(), nullptr);
    runFor(1000);
    EXPECT_EQ(checks.size(), 1u);
}

// The second entry names a group that holds no HIT effect, and building stops there. The third
// entry would be valid on its own but is never reached, which leaves one sub-player. That one
// takes its sheet from the named effect, but its delay and offsets from the entry.
TEST_F(EffectPlayersTest, SubEffectsBorrowTheNamedHitEffectsAndBuildingStopsAtAMissingOne) {
    const int named = 41000001, noHit = 41000002;
    test_effects::group(named, SkillConst::ONLY_HIT,
                        {test_effects::effect({.sheet = kSubSheet, .lastFrame = 2, .phase = SkillConst::HIT})});
    test_effects::group(noHit, SkillConst::ONLY_HIT, {test_effects::effect({.phase = SkillConst::START})});
    auto player = onLayer({.lastFrame = 3}, RoleConst::LEFT,
                          {test_effects::sub(named, 250, 30, -20), test_effects::sub(noHit),
                           test_effects::sub(named)});
    ASSERT_EQ(player->subPlayers().size(), 1u);
    const auto sub = player->subPlayers()[0];
    EXPECT_EQ(sub->effect()->getId(), kSubSheet);
    EXPECT_EQ(sub->effect()->getStartDelay(), 250);
    EXPECT_EQ(sub->effect()->getOffsetX(), 30);
    EXPECT_EQ(player->childIndex(*sub), 1);  // above the main player
    EXPECT_DOUBLE_EQ(player->scaleX(), -1);  // a caster facing left mirrors the container

    player->play();
    // The sub-player ticks at 350, 450 and 550. At 500 it has made two ticks and shows frame 1,
    // which is 2 wide, and the container must wait for it although the main player ended at 400.
    runFor(500);  // the main player's four ticks end it; the sub-player still runs
    EXPECT_FALSE(player->disposed());
    EXPECT_EQ(shownWidth(*sub), 2);
    runFor(50);  // its third tick, 250 + 300 ms in, ends it and the container
    EXPECT_TRUE(player->disposed());
    EXPECT_TRUE(sub->disposed());
}

TEST_F(EffectPlayersTest, APlayerDisposedInsideItsOwnTickOrCallbackStopsThere) {
    // From the hit check.
    auto first = onLayer({.lastFrame = 9});
    // The lambda captures by reference, since a copied pointer inside the container's own player
    // would make the container keep itself alive. The variable outlives the run below.
    first->mainPlayer()->callBack = [&first] { first->dispose(); };
    first->play();
    runFor(500);
    EXPECT_TRUE(first->disposed());
    EXPECT_EQ(first->mainPlayer(), nullptr);
    // From the end of its last pass, with nothing else holding it.
    std::weak_ptr<SkillEffectPlayer> gone;
    {
        auto second = onLayer({.lastFrame = 1}, RoleConst::RIGHT);
        gone = second;
        second->play();
    }
    runFor(200);
    EXPECT_TRUE(gone.expired());
    // The single player's own end callback disposing it.
    auto single = SingleSkilEffectlPlayer::create(test_effects::record({.lastFrame = 1}));
    layer->addChild(single);
    single->endCallBack = [single] { single->dispose(); };
    single->play();
    runFor(500);
    EXPECT_TRUE(single->disposed());
}

// With LOOP_NO the end of the pass does not dispose the container, unlike the default play(). It
// stays on the layer with frame 3, the last of the pass.
TEST_F(EffectPlayersTest, AnotherPlayTypeKeepsTheContainerShowingItsLastPictures) {
    auto player = onLayer({.lastFrame = 3});
    player->play(PlayTypeConst::LOOP_NO);
    runFor(2000);
    EXPECT_FALSE(player->disposed());
    EXPECT_EQ(player->parent(), layer.get());
    EXPECT_EQ(player->mainSource(), (*BitmapInfo::resBdList.getValue(kEffectSheet))[3].bitmap);
}

TEST_F(EffectPlayersTest, ALayerClearedUnderRunningEffectsTakesThemAlong) {
    auto waiting = onLayer({.delay = 500});
    auto running = onLayer({.lastFrame = 9, .loop = 0});
    waiting->play();
    running->play();
    runFor(400);
    std::weak_ptr<SkillEffectPlayer> weakWaiting = waiting, weakRunning = running;
    waiting.reset();
    running.reset();
    // Only the layer still owns the two containers at this point, so clearing it must destroy
    // both, one within its start delay and one between ticks. The run afterwards passes the 500 ms
    // delay to show that no leftover timer fires.
    SceneUtil::clearDisplayList(layer.get(), false);
    EXPECT_TRUE(weakWaiting.expired());
    EXPECT_TRUE(weakRunning.expired());
    runFor(2000);
    EXPECT_EQ(checks.size(), 1u);  // the running one's single check before the clearing
}

}  // namespace

namespace {

// Fixture for projectiles. The flight moves the container itself, 15 px per 20 ms frame,
// separately from the picture timer that play() starts.
class FlightTest : public EffectPlayersTest {
protected:
    static constexpr int kFrameMs = 20;
    // A projectile of a caster at the point, flying in the direction.
    std::shared_ptr<SkillEffectPlayer> launched(double x, int direction) {
        caster = placed("1110", 11000001, RoleConst::PLAYER, x, 500);
        auto player = SkillEffectPlayer::create(test_effects::effect({.loop = 0, .phase = SkillConst::FLY}), direction);
        player->mainPlayer()->srcCharacter = caster;
        player->setPosition(x, 500);
        layer->addChild(player);
        player->play();
        player->startFlySkill();
        return player;
    }
    std::shared_ptr<Character> caster;
};

// Fifty moves of 15 px make 750. The flight is still on after the fiftieth and is ended by frame
// 51 without another move, so x stays at 1050.
TEST_F(FlightTest, AProjectileFlies750PixelsInFiftyFramesAndEndsOnTheNext) {
    auto projectile = launched(300, RoleConst::RIGHT);
    runFor(50 * kFrameMs);
    EXPECT_DOUBLE_EQ(projectile->x(), 300 + 750);
    EXPECT_TRUE(projectile->flying());
    runFor(kFrameMs);
    EXPECT_FALSE(projectile->flying());
    EXPECT_TRUE(projectile->disposed());
    EXPECT_DOUBLE_EQ(projectile->x(), 300 + 750);
}

// The first move goes from 10 to -5, and the position is judged only on the following frame. The
// projectile is therefore still flying while already outside.
TEST_F(FlightTest, ALaunchNearTheEdgeLeavesTheFieldWithItsFirstMoveAndEndsOnTheSecondFrame) {
    auto projectile = launched(10, RoleConst::LEFT);
    runFor(kFrameMs);
    EXPECT_DOUBLE_EQ(projectile->x(), -5);
    EXPECT_TRUE(projectile->flying());
    runFor(kFrameMs);
    EXPECT_TRUE(projectile->disposed());
}

// Ten frames before the pause give 150 px and forty after it the other 600. The hundred paused
// frames count neither as distance nor towards the limit of fifty.
TEST_F(FlightTest, APausedProjectileNeitherMovesNorCountsItsFrames) {
    auto projectile = launched(300, RoleConst::RIGHT);
    runFor(10 * kFrameMs);
    FightInfo::gameStatus = GameConst::PAUSE;
    runFor(100 * kFrameMs);
    EXPECT_DOUBLE_EQ(projectile->x(), 300 + 150);
    FightInfo::gameStatus = GameConst::START;
    runFor(40 * kFrameMs);
    EXPECT_TRUE(projectile->flying());
    runFor(kFrameMs);
    EXPECT_FALSE(projectile->flying());
    EXPECT_DOUBLE_EQ(projectile->x(), 300 + 750);
}

TEST_F(FlightTest, AProjectileHoldsItsCasterUntilTheFlightEnds) {
    auto projectile = launched(300, RoleConst::RIGHT);
    std::weak_ptr<Character> weakCaster = caster;
    // The role list, the actor's own loops and the fixture's member each hold the caster, so all
    // three are released first. What keeps it alive then is the projectile.
    GameInfo::roleList->remove("1110");
    caster->clearCharacter();  // its own loops let go of it
    caster.reset();
    runFor(10 * kFrameMs);
    EXPECT_FALSE(weakCaster.expired());
    // Frame 51 ends the flight. The test still holds the projectile here, so the caster is
    // released by the end of the flight and not by the projectile's destruction.
    runFor(41 * kFrameMs);
    EXPECT_TRUE(weakCaster.expired());
}

}  // namespace
