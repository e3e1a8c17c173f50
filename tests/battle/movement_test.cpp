// The movement rules: bounds, one step along a stick report, and the timed walk to a point.

#include "BattleFixture.h"
#include "game/control/RoleControl.h"

#include <cmath>
#include <limits>

namespace {

// Drives a placed hero through RoleControl in two ways, one step for a stick report and a timed
// walk to a point, and checks position, facing and status after each. A stick step needs the hero
// in MOVE, so those tests call doMove first; a walk puts the hero in AUTO_MOVE itself and advances
// only as runFor moves the test clock. Both depend on shared state: the profile speed in UserInfo,
// set to 5 before each test, and for steps the battle status in FightInfo.
class MovementTest : public BattleFixture {
protected:
    MovementTest() { UserInfo::userVO->setSpeed(5); }

    std::shared_ptr<Character> walker(double x = 500, double y = 500) {
        return placed("1110000021", 11000002, RoleConst::PLAYER, x, y);
    }
    static JoyStickReport stick(double power, double dx, double dy) {
        JoyStickReport report;
        report.power = power;
        report.direction = Point{dx, dy};
        return report;
    }
};

TEST_F(MovementTest, BoundsMarginsAndStraightMoves) {
    // The three widths fit half the width in whole pixels, capped at 100: 300 gives 100 rather
    // than 150, 120 gives 60, and 81 gives 40.
    EXPECT_EQ(RoleControl::getMapOffsetW(300), 100);
    EXPECT_EQ(RoleControl::getMapOffsetW(120), 60);
    EXPECT_EQ(RoleControl::getMapOffsetW(81), 40);
    // The bounds' top edge is the background band's; the clamp's lies 50 px lower.
    EXPECT_TRUE(RoleControl::checkLocIsInMap(Point{500, 270}));
    EXPECT_FALSE(RoleControl::checkLocIsInMap(Point{500, 269}));
    EXPECT_FALSE(RoleControl::checkLocIsInMap(Point{500, MapConst::MAP_H - 119.0}));
    // A width of 80 makes a margin of 40, and the edge itself counts as inside: x = 40 passes, 39
    // does not.
    EXPECT_TRUE(RoleControl::checkLocIsInMap(Point{40, 400}, 80));
    EXPECT_FALSE(RoleControl::checkLocIsInMap(Point{39, 400}, 80));
    EXPECT_FALSE(RoleControl::checkLocIsInMap(std::nullopt));

    // The offset (3, 4) has length 5, so the direction is the unit vector (3/5, 4/5).
    const JoyStickReport move = RoleControl::getMoveObj(Point{0, 0}, Point{3, 4});
    EXPECT_DOUBLE_EQ(move.power, 1);
    EXPECT_DOUBLE_EQ(move.direction->x, 0.6);
    EXPECT_DOUBLE_EQ(move.direction->y, 0.8);
    // Equal points have distance 0; the result must be a zero direction, since dividing by that
    // length would give NaN.
    const JoyStickReport still = RoleControl::getMoveObj(Point{7, 7}, Point{7, 7});
    EXPECT_DOUBLE_EQ(still.direction->x, 0);
    EXPECT_DOUBLE_EQ(still.direction->y, 0);
    EXPECT_DOUBLE_EQ(*still.angle, 0);
}

TEST_F(MovementTest, AStepMovesBySpeedWhateverThePowerFacesByTheStepAndIsClamped) {
    auto hero = walker();
    hero->doMove();
    // Power 0.2 still moves the full 5 px; power matters only as zero or not.
    RoleControl::doCharacterMove(hero, stick(0.2, 1, 0));
    EXPECT_DOUBLE_EQ(hero->x(), 505);
    // The step is 5 × (-0.6, 0.8) = (-3, 4), taking the hero from (505, 500) to (502, 504).
    RoleControl::doCharacterMove(hero, stick(1, -0.6, 0.8));
    EXPECT_DOUBLE_EQ(hero->x(), 502);
    EXPECT_DOUBLE_EQ(hero->y(), 504);
    EXPECT_EQ(hero->direction(), RoleConst::LEFT);
    hero->behavior = RoleConst::BEHAVIOR_TIMID;  // backs away facing the other way
    RoleControl::doCharacterMove(hero, stick(1, -1, 0));
    EXPECT_EQ(hero->direction(), RoleConst::RIGHT);
    RoleControl::doCharacterMove(hero, stick(1, 0, 1));  // no horizontal step: facing kept
    EXPECT_EQ(hero->direction(), RoleConst::RIGHT);

    // From outside the bounds no step, but the clamp.
    hero->setPosition(500, 200);
    // y = 200 lies above the top edge of 270, so x stays at 500 while the clamp lifts y to 270 +
    // 50 = 320.
    RoleControl::doCharacterMove(hero, stick(1, 1, 0));
    EXPECT_DOUBLE_EQ(hero->x(), 500);
    EXPECT_DOUBLE_EQ(hero->y(), 320);

    // A direction that is no number steps nowhere.
    RoleControl::doCharacterMove(hero, stick(1, std::nan(""), std::numeric_limits<double>::infinity()));
    EXPECT_DOUBLE_EQ(hero->x(), 500);
    EXPECT_DOUBLE_EQ(hero->y(), 320);

    // Zero power ends MOVE, which is why the full-power report after it moves nothing.
    RoleControl::doCharacterMove(hero, stick(0, 1, 0));
    EXPECT_EQ(hero->status, RoleConst::NORMAL);
    RoleControl::doCharacterMove(hero, stick(1, 1, 0));  // only in MOVE
    EXPECT_DOUBLE_EQ(hero->x(), 500);
}

TEST_F(MovementTest, APausedBattleTakesNoStepButPowerZeroStillStandsTheHero) {
    auto hero = walker();
    hero->doMove();
    FightInfo::gameStatus = GameConst::PAUSE;
    RoleControl::doCharacterMove(hero, stick(1, 1, 0));
    EXPECT_DOUBLE_EQ(hero->x(), 500);
    EXPECT_EQ(hero->status, RoleConst::MOVE);
    RoleControl::doCharacterMove(hero, stick(0, 1, 0));
    EXPECT_EQ(hero->status, RoleConst::NORMAL);
    // Walking in END stays.
    FightInfo::gameStatus = GameConst::END;
    // The zero-power report left the hero in NORMAL, so it has to enter MOVE again before a step
    // can count.
    hero->doMove();
    RoleControl::doCharacterMove(hero, stick(1, 1, 0));
    EXPECT_DOUBLE_EQ(hero->x(), 505);
}

TEST_F(MovementTest, AWalkTakesThreeMsAPixelAndSlowerRolesLonger) {
    struct Case {
        int roleSpeed;
        int profileSpeed;
        int duration;
    };
    // The walk is 300 px, so 900 ms at 3 ms a pixel. A role at half the profile speed takes half
    // as long again, 1350 ms; a faster role gains nothing, and a profile speed of 0 leaves the
    // base time.
    for (const Case& c : std::vector<Case>{{5, 5, 900}, {5, 10, 1350}, {8, 5, 900}, {5, 0, 900}}) {
        UserInfo::userVO->setSpeed(c.profileSpeed);
        auto hero = walker();
        hero->speed = c.roleSpeed;
        int arrived = 0;
        RoleControl::roleMoveToTarget(hero, Point{800, 500}, [&] { ++arrived; });
        EXPECT_EQ(hero->status, RoleConst::AUTO_MOVE);
        // The tween ends on the first display frame (every 20 ms) at or after its length.
        runFor(c.duration - 1);
        EXPECT_EQ(arrived, 0) << c.profileSpeed;
        EXPECT_LT(hero->x(), 800);
        // Any 20 ms stretch holds a display frame, so this reaches the end even when the length,
        // such as 1350, is no multiple of 20.
        runFor(20);
        EXPECT_EQ(arrived, 1) << c.profileSpeed;
        EXPECT_DOUBLE_EQ(hero->x(), 800);
        EXPECT_EQ(hero->status, RoleConst::NORMAL);
    }
}

TEST_F(MovementTest, AHurtStopsTheWalkOnWholePixelsAndRunsItsEndHandling) {
    auto hero = walker();
    int arrived = 0;
    // The slanted path of about 328 px, roughly 984 ms, puts the hero on fractional coordinates
    // midway, so the whole-pixel checks below prove something.
    RoleControl::roleMoveToTarget(hero, Point{800, 633}, [&] { ++arrived; });
    runFor(310);
    hero->doHurt(nullptr, RoleConst::HIT, 10);
    runFor(20);
    // The callback also runs when a hurt cuts the walk short, so a caller can't take it as proof
    // of arrival.
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(hero->status, RoleConst::NORMAL);
    const double stoppedX = hero->x();
    EXPECT_DOUBLE_EQ(stoppedX, static_cast<int>(stoppedX));
    EXPECT_DOUBLE_EQ(hero->y(), static_cast<int>(hero->y()));
    runFor(1000);
    EXPECT_EQ(arrived, 1);
    EXPECT_LT(hero->x(), 800);
}

TEST_F(MovementTest, ASecondWalkReplacesTheFirstWithoutItsCallback) {
    auto hero = walker();
    int first = 0, second = 0;
    RoleControl::roleMoveToTarget(hero, Point{800, 500}, [&] { ++first; });
    runFor(300);
    // Unlike a hurt, a new walk drops the old callback. The way back is at most 400 px, or 1200
    // ms, well within the 2000 ms run.
    RoleControl::roleMoveToTarget(hero, Point{400, 500}, [&] { ++second; });
    EXPECT_EQ(hero->direction(), RoleConst::LEFT);
    runFor(2000);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_DOUBLE_EQ(hero->x(), 400);
}

TEST_F(MovementTest, APointOutsideTheBoundsOrAnUnableRoleIsRefusedUnlessForced) {
    auto hero = walker();
    int arrived = 0;
    // Neither refusal runs the callback, so a caller that waits for it gets no signal.
    RoleControl::roleMoveToTarget(hero, Point{800, 100}, [&] { ++arrived; });
    hero->isMayMove = false;
    RoleControl::roleMoveToTarget(hero, Point{800, 500}, [&] { ++arrived; });
    runFor(1000);
    EXPECT_EQ(arrived, 0);
    EXPECT_DOUBLE_EQ(hero->x(), 500);

    // Forced, it goes even off the field and even dead; a dead role's end still calls back.
    hero->status = RoleConst::DIE;
    // The force flag overrides the bounds, isMayMove (still false here) and death together.
    RoleControl::roleMoveToTarget(hero, Point{MapConst::MAP_W + 100.0, 500}, [&] { ++arrived; }, true);
    runFor(10000);
    EXPECT_EQ(arrived, 1);
    // The end of a walk puts a living hero in NORMAL but must leave DIE alone, or the dead would
    // stand up again.
    EXPECT_EQ(hero->status, RoleConst::DIE);
    EXPECT_GT(hero->x(), 500);
}

}  // namespace
