// Actors cleared while their delayed calls, over-time ticks and walks are pending, and
// the trace lines of the battle status and of deaths.

#include "BattleFixture.h"
#include "game/control/RoleControl.h"

namespace {

class ActorLifetimeTest : public BattleFixture {
protected:
    std::shared_ptr<Character> enemy(const std::string& key, double x) {
        return placed(key, 12000001, RoleConst::NPC, x, 500, test_actors::sheet(kSheet, {4, 10, 12, 23}));
    }
};

TEST_F(ActorLifetimeTest, ClearedActorsLeavePendingCallsHarmlessAndReleaseEverything) {
    const std::size_t baseline = loop.pendingCallCount();
    auto hurt = enemy("3120000011", 900);
    auto dying = enemy("3120000022", 1000);
    auto burning = enemy("3120000033", 1100);
    auto walking = placed("1110000021", 11000002, RoleConst::PLAYER, 500, 500);
    hurt->doHurt(nullptr, RoleConst::HIT, 10);             // its end at 400, a resume at 1300
    dying->doHurt(nullptr, RoleConst::HIT, 5000);          // its fade from 700
    burning->startContinuedBuff(9000, 1000, RoleConst::BUFF_HIT, 10);
    int arrived = 0;
    RoleControl::roleMoveToTarget(walking, Point{1500, 500}, [&] { ++arrived; });
    runFor(350);

    // The scene is cleared and a new one placed under the same keys.
    std::vector<std::weak_ptr<Character>> old;
    for (auto* actor : {&hurt, &dying, &burning, &walking}) {
        (*actor)->clearCharacter();
        old.push_back(*actor);
    }
    GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
    auto fresh = enemy("3120000011", 900);
    auto freshHero = placed("1110000021", 11000002, RoleConst::PLAYER, 500, 500);
    freshHero->clearTid();  // the new robot's own decisions are not what this watches
    hurt.reset();
    dying.reset();
    burning.reset();
    walking.reset();

    runFor(11000);
    EXPECT_EQ(arrived, 1);  // a walk's end still calls its caller back
    EXPECT_EQ(GameInfo::roleList->getLength(), 2u);
    EXPECT_EQ(fresh->status, RoleConst::NORMAL);
    EXPECT_EQ(fresh->roleVO->getHp(), 1000);
    EXPECT_DOUBLE_EQ(freshHero->x(), 500);
    EXPECT_EQ(loop.pendingCallCount(), baseline);
    EXPECT_EQ(tweens.runningCount(), 0u);
    for (const auto& watch : old) EXPECT_TRUE(watch.expired());
}

TEST_F(ActorLifetimeTest, ClearingTwiceAndClearingInsideItsOwnTickAreHarmless) {
    auto foe = enemy("3120000011", 900);
    foe->clearCharacter();
    foe->clearCharacter();
    EXPECT_EQ(foe->status, RoleConst::DIE);
    EXPECT_EQ(foe->parent(), nullptr);

    // A once-then-remove row clears the actor from inside its tick.
    auto once = enemy("3120000022", 1000);
    std::weak_ptr<Character> watch = once;
    once->playAnima(RoleConst::NORMAL, PlayTypeConst::OVER_CLEAR);
    once.reset();
    GameInfo::roleList->remove("3120000022");  // only the stage holds it now
    runFor(700);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ActorLifetimeTest, TheStatusAndEachDeathAreTracedFromOnePlace) {
    traceLines();
    FightInfo::gameStatus = GameConst::PAUSE;
    FightInfo::gameStatus = GameConst::PAUSE;  // no change, no line
    FightInfo::gameStatus = GameConst::START;
    FightInfo::gameStatus = GameConst::END;
    FightInfo::gameStatus = GameConst::REDEY;
    FightInfo::gameStatus = GameConst::START;
    auto hero = placed("1110000010", 11000001, RoleConst::PLAYER, 500, 500);
    auto foe = enemy("3120000011", 900);
    hero->doHpInfo(RoleConst::HIT, 5000);
    foe->doDie();
    foe->doDie();
    // The hero was the whole party: its death loses the scene.
    EXPECT_EQ(traced, (std::vector<std::string>{"status PAUSE", "status START", "status END", "status REDEY",
                                               "status START", "die 1110000010", "status END", "scene lost",
                                               "die 3120000011"}));
}

}  // namespace
