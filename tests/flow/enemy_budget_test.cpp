// The stage's enemy budget: each enemy a scene places counts once, the first wave and the
// bosses included, and a fallen normal enemy is replaced while the count is below it.

#include "FlowFixture.h"

#include "engine/utils/MyNumberUtil.h"

namespace {

class EnemyBudgetTest : public FlowFixture {
protected:
    int placedEnemies() const { return tracedStarting("spawn 3"); }
    // Kills the first living normal enemy (the boss only when no other is left).
    static void killOne() {
        auto enemies = living(RoleConst::NPC);
        ASSERT_FALSE(enemies.empty());
        std::stable_partition(enemies.begin(), enemies.end(), [](const auto& enemy) {
            return enemy->roleLoad->getType() != RoleConst::UNIT_BOSS;
        });
        enemies.front()->doDie();
    }
};

TEST_F(EnemyBudgetTest, EveryEnemyOfASceneCountsOnceAndReplacementsStopAtTheBudget) {
    // Budget 5, two scenes, one boss: scene 1 places 2 and replaces 3 of the fallen; the
    // last scene places 2 and the boss and replaces at most 2.
    startBattle();
    EXPECT_EQ(placedEnemies(), 2);
    for (int kill = 0; kill < 5; ++kill) killOne();
    EXPECT_EQ(placedEnemies(), 2 + 3);
    EXPECT_EQ(FightControl::roleRefCount, 5);
    EXPECT_TRUE(living(RoleConst::NPC).empty());
    runFor(500);
    EXPECT_EQ(tracedCount("scene won"), 1);

    traced.clear();
    GameControl::enterNextScene();
    walkIn();
    EXPECT_EQ(placedEnemies(), 3);
    for (int kill = 0; kill < 6 && !living(RoleConst::NPC).empty(); ++kill) killOne();
    EXPECT_EQ(placedEnemies(), 3 + 2);
    EXPECT_EQ(tracedCount("scene won"), 1);  // the last boss, at once
}

TEST_F(EnemyBudgetTest, AFirstWaveAndBossesAtTheBudgetGetNoReplacement) {
    troop->setSceneCount(1);  // the first scene is the last: 1 normal enemy and the boss
    troop->setTroopCount(2);
    startBattle();
    EXPECT_EQ(placedEnemies(), 2);
    killOne();
    EXPECT_EQ(placedEnemies(), 2);
    EXPECT_EQ(living(RoleConst::NPC).size(), 1u);
}

TEST_F(EnemyBudgetTest, AReplacementIsACopyOfARandomKindAtARandomPointFacingLeftWithItsAiASecondLater) {
    startBattle();
    auto first = living(RoleConst::NPC).front();
    // The kind (the only one), then x from 200 to MAP_W − 200 and y from 320 to 717.
    MyNumberUtil::Scripted::give({0, 1780, 320});
    first->doDie();
    const auto placed = actor(key(3, kEnemy, 3));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->x(), 1780);
    EXPECT_EQ(placed->y(), 320);
    EXPECT_EQ(placed->direction(), RoleConst::LEFT);
    EXPECT_NE(placed->roleLoad, FightControl::npcRoleList[0]);  // a copy, numbered 3
    EXPECT_EQ(placed->roleLoad->getIndex(), 3);
    EXPECT_NE(placed->actionTid, 0u);
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
}

TEST_F(EnemyBudgetTest, ATroopOfBossesOnlyPlacesNoReplacement) {
    troop->getUnitList()->remove(kEnemy);
    troop->setSceneCount(1);
    startBattle();
    ASSERT_TRUE(FightControl::npcRoleList.empty());
    EXPECT_EQ(placedEnemies(), 1);
    FightControl::addNpcToScene();  // budget left, but no normal kind to copy
    EXPECT_EQ(placedEnemies(), 1);
    EXPECT_EQ(problems(), 0);
}

}  // namespace
