/*
 * Sends taps to the scene and follows what comes of them: a walk for the main hero, a marker in
 * the role layer and, for a robot in battle, a delayed restart of its AI. Whether a tap starts a
 * walk depends on the current view, the auto-battle flag, the game status and FightInfo::mainHero,
 * shared state that has to be set before tapAt(). Status and marker are checked right after the
 * tap, the position reached only after runFor(). The last test covers the timing that the white
 * ground restores.
 */
#include "ArenaFixture.h"

#include "engine/conf/ItemConst.h"
#include "engine/object/GameEffect.h"
#include "platform/loop/Timer.h"

namespace {

class TapTest : public ArenaFixture {
protected:
    TapTest() {
        // The way-point marker's sheet: three frames.
        auto marker = test_actors::sheet(ItemConst::RESID_WAY_POINT, {2});
        ResInfo::getObjsList().put(ItemConst::RESID_WAY_POINT, marker);
        sheetWithFigures(ItemConst::RESID_WAY_POINT, 3);
        scene->mapLayer->setScrollRect(qv::Rect{0, 0, 1980, 902});
    }
    // Left of the screen's middle, so the camera keeps the scroll at 0.
    std::shared_ptr<Character> mainHero(double x = 300, double y = 500) {
        return fighter("1" + std::to_string(kHeroId) + "0", kHeroId, RoleConst::PLAYER, x, y);
    }
    std::shared_ptr<GameEffect> marker() const {
        for (const auto& child : scene->roleLayer->children())
            if (auto effect = std::dynamic_pointer_cast<GameEffect>(child)) return effect;
        return nullptr;
    }
};

TEST_F(TapTest, ATapWalksTheMainHeroOnlyInTheMenuOrInAutoBattleWhileLive) {
    const struct {
        const char* name;
        const char* view;
        bool autoBattle;
        int status;
        bool mainHeroLives;
        bool walks;
    } cases[] = {
        {"battle, no auto-battle", ViewConst::VIEW_GAME, false, GameConst::START, true, false},
        {"auto-battle, getting ready", ViewConst::VIEW_GAME, true, GameConst::REDEY, true, false},
        {"auto-battle, paused", ViewConst::VIEW_GAME, true, GameConst::PAUSE, true, false},
        {"auto-battle, fighting", ViewConst::VIEW_GAME, true, GameConst::START, true, true},
        {"auto-battle, main hero down", ViewConst::VIEW_GAME, true, GameConst::START, false, false},
        {"main menu", ViewConst::VIEW_MAIN, false, GameConst::END, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Registry, main hero pointer and role layer each keep track of actors separately, so all
        // three are emptied to start every row with a single hero and no marker.
        GameInfo::roleList->clear();
        FightInfo::mainHero.reset();
        scene->roleLayer->removeChildren();
        auto hero = mainHero();
        // The hero stays registered and standing; only the pointer is gone, and that alone must
        // stop the walk.
        if (!c.mainHeroLives) FightInfo::mainHero.reset();
        ViewManager::currViewName = c.view;
        FightInfo::aotumaticBattle = c.autoBattle;
        FightInfo::gameStatus = c.status;
        tapAt(500, 500);
        EXPECT_EQ(hero->status, c.walks ? RoleConst::AUTO_MOVE : RoleConst::NORMAL);
        EXPECT_EQ(marker() != nullptr, c.walks);
        runFor(1000);
        EXPECT_EQ(hero->x(), c.walks ? 500 : 300);
    }
}

TEST_F(TapTest, TheTapPointCountsTheScrollAndAPointOffTheFieldStillShowsTheMarker) {
    FightInfo::aotumaticBattle = true;
    auto hero = mainHero(900, 400);
    scene->mapLayer->setScrollRect(qv::Rect{400, 0, 1980, 902});
    scene->setY(-80);
    tapAt(568, 320);
    auto shown = marker();
    ASSERT_TRUE(shown);
    // Scroll 400 plus tap 568 gives 968. The scene lies 80 px up, so the tap at 320 falls on field
    // height 400, where the hero walks, and the marker shows at 440.
    EXPECT_EQ(shown->x(), 968);
    EXPECT_EQ(shown->y(), 440);  // 40 px below the tap
    EXPECT_EQ(shown->drawTimer->period(), 50);
    runFor(300);
    EXPECT_EQ(hero->x(), 968);
    EXPECT_EQ(hero->y(), 400);
    // One pass of its three frames at 50 ms, and the marker has gone.
    EXPECT_FALSE(marker());

    // Above the walkable ground: the marker shows, nobody moves.
    scene->setY(0);
    tapAt(568, 100);
    EXPECT_TRUE(marker());
    EXPECT_EQ(hero->status, RoleConst::NORMAL);
    runFor(1000);
    EXPECT_EQ(hero->y(), 400);
}

TEST_F(TapTest, ARobotsAiRestartAfterTheWalkIsAFirstStepThatClearTidCancels) {
    FightInfo::aotumaticBattle = true;
    auto hero = mainHero(300, 500);
    hero->isRobot = true;
    hero->clearTid();  // its first decision after it was made is not what this watches
    // The baseline is taken with no AI step waiting for this hero, so the one extra pending call
    // after the walk is the restart.
    const std::size_t idle = loop.pendingCallCount();
    tapAt(400, 500);
    runFor(300);  // arrived
    EXPECT_NE(hero->actionTid, 0u);
    EXPECT_EQ(loop.pendingCallCount(), idle + 1);
    // Auto-battle switched off within 500 ms: the AI does not come back.
    hero->clearTid();
    EXPECT_EQ(loop.pendingCallCount(), idle);
    // In the menu nothing follows the walk.
    ViewManager::currViewName = ViewConst::VIEW_MAIN;
    FightInfo::gameStatus = GameConst::END;
    tapAt(500, 500);
    runFor(400);
    EXPECT_EQ(hero->x(), 500);
    EXPECT_EQ(hero->actionTid, 0u);
}

TEST_F(TapTest, TheWhiteGroundGivesBackTheFrameRateAndTheAnimationPace) {
    auto hero = mainHero();
    // The hero is slowed to 200 ms a picture and the loop to 25 by hand, so that 100 and 50
    // afterwards show the white ground's end resetting both.
    hero->setAminaDelay(2);
    loop.setFrameRate(25);
    scene->setOverEffect(3500);
    runFor(3499);
    EXPECT_EQ(hero->drawTimer->period(), 200);
    runFor(1);
    EXPECT_EQ(hero->drawTimer->period(), 100);
    EXPECT_EQ(loop.frameRate(), 50);
    // A registry gone meanwhile is skipped.
    scene->setOverEffect(100);
    // Resetting the animation pace needs the registered actors; with the registry gone, the end of
    // the effect must still remove the white.
    GameInfo::roleList.reset();
    runFor(100);
    EXPECT_EQ(scene->itemLayer->numChildren(), 0u);
}

}  // namespace
