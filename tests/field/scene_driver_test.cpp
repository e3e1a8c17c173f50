/*
 * Runs the loop in 20 ms steps, one frame each, and checks what the scene's per-frame driver does
 * with the actors and the camera. The driver depends on the scene's own ENTER_FRAME listener, so
 * it stops when the scene leaves the tree, and FightInfo::gameStatus decides which part of its
 * work runs. The outcome is read from actor positions and from the map layer's scroll.
 */
#include "ArenaFixture.h"

#include "engine/event/EventManager.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/control/RoleControl.h"
#include "platform/loop/Timer.h"

namespace {

class SceneDriverTest : public ArenaFixture {
protected:
    SceneDriverTest() {
        scene->mapLayer->setScrollRect(qv::Rect{0, 0, 1980, 902});
        scene->backGroundLayer->setScrollRect(qv::Rect{0, 0, 1500, 270});
        runFor(0);  // the frame at 0: from here each 20 ms hold one frame
    }
    void scrollMapTo(double x) { scene->mapLayer->setScrollRect(qv::Rect{x, 0, 1980, 902}); }
    // An actor sprinting right: 15 px a driver frame at speed 5.
    std::shared_ptr<Character> sprinter(const std::string& key, int side, double x) {
        auto actor = fighter(key, 11100001, side, x, 500);
        actor->doSprint(RoleControl::getMoveObj({0, 0}, {1, 0}));
        return actor;
    }
    // The layer shifts its children by the negative of its scroll, so the sign is turned back to
    // give the scroll itself.
    double mapScroll() const { return -scene->mapLayer->childOffset().x; }
};

TEST_F(SceneDriverTest, ActorsAreSteppedOnlyInStartAndTheCameraInEveryStatusButPause) {
    auto hero = fighter("1" + std::to_string(kHeroId) + "0", kHeroId, RoleConst::PLAYER, 1000, 400);
    ASSERT_EQ(FightInfo::mainHero, hero);
    auto runner = sprinter("3111000011", RoleConst::NPC, 700);
    const struct {
        int status;
        bool stepped, camera;
    } cases[] = {
        {GameConst::PAUSE, false, false},
        {GameConst::REDEY, false, true},
        {GameConst::END, false, true},
        {GameConst::START, true, true},
    };
    for (const auto& c : cases) {
        FightInfo::gameStatus = c.status;
        // Going back to 0 makes sure that a scroll of 432 (hero at 1000, shown at screen x 568)
        // was set by this one frame and not left over from the row before.
        scrollMapTo(0);
        const double before = runner->x();
        runFor(20);  // one frame
        EXPECT_EQ(runner->x() - before, c.stepped ? 15 : 0) << c.status;
        EXPECT_EQ(mapScroll(), c.camera ? 1000 - 568 : 0) << c.status;
    }
}

TEST_F(SceneDriverTest, APlayerSteeredHeroInMoveIsLeftToTheStickARobotOneIsMoved) {
    auto hero = fighter("1" + std::to_string(kHeroId) + "0", kHeroId, RoleConst::PLAYER, 500, 500);
    auto enemy = fighter("3111000011", 11100001, RoleConst::NPC, 1200, 500);
    hero->effect = group(41000001, SkillConst::ONLY_HIT);
    hero->targetRole = enemy;
    hero->doMove();
    ASSERT_EQ(hero->status, RoleConst::MOVE);
    ASSERT_FALSE(hero->isRobot);
    // Five frames pass without a step; as a robot the same hero then gains 5 px in a single frame.
    runFor(100);
    EXPECT_EQ(hero->x(), 500);
    hero->isRobot = true;  // auto-battle
    runFor(20);
    EXPECT_EQ(hero->x(), 505);
}

TEST_F(SceneDriverTest, AnActorKilledEarlierInTheFrameIsNotSteppedOnePlacedDuringItIs) {
    // The first robot, in reach of its target, casts an area skill during its step; as the
    // skill's reach shows, the second sprinter (registered after it) is killed and a third
    // placed.
    auto caster = fighter("1" + std::to_string(kHeroId) + "0", kHeroId, RoleConst::PLAYER, 500, 500);
    auto target = fighter("3111000011", 11100001, RoleConst::NPC, 520, 500);
    caster->isRobot = true;
    caster->effect = group(41000001, SkillConst::BIGRANGE_HIT, 3);
    caster->roleVO->setSkillNor(41000001);
    caster->targetRole = target;
    caster->doMove();
    auto doomed = sprinter("3111000022", RoleConst::NPC, 700);
    std::shared_ptr<Character> late;
    // This fires inside the caster's own step, so the registry changes while the driver is still
    // going through the actors. The check of late makes it act once, as later additions to the
    // layer raise the same event.
    scene->itemLayer->addEventListener(qv::EventType::ADDED, [&](qv::Event&) {
        if (late) return;
        doomed->doHpInfo(RoleConst::HIT, 1000000);
        late = fighter("3111000033", 11100001, RoleConst::NPC, 900, 600);
        late->doSprint(RoleControl::getMoveObj({0, 0}, {1, 0}));
    });
    runFor(20);
    ASSERT_TRUE(late);
    EXPECT_EQ(doomed->status, RoleConst::DIE);
    EXPECT_EQ(doomed->x(), 700);
    // One sprint step of 15 px from 900: the newcomer moves in the very frame that placed it.
    EXPECT_EQ(late->x(), 915);
}

TEST_F(SceneDriverTest, BuildingTheSceneAgainKeepsOneDriverAndLeavingTheTreeEndsIt) {
    scene->init();
    scene->init();
    auto runner = sprinter("3111000011", RoleConst::NPC, 700);
    runFor(20);
    // One step of 15 px; a further driver added by each init() would have multiplied it.
    EXPECT_EQ(runner->x(), 715);  // not twice as fast
    game->removeChild(*scene);
    EXPECT_FALSE(scene->hasEventListener(EventManager::ENTER_FRAME));
    EXPECT_FALSE(scene->hasEventListener(qv::EventType::MOUSE_DOWN));
    runFor(20);
    EXPECT_EQ(runner->x(), 715);
}

}  // namespace
