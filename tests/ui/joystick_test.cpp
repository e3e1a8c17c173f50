/*
 * Feeds presses, moves and releases to a JoyStick and checks the reports that reach its callback,
 * along with its alpha, its ball position and whether it is held. Input by itself sends no report
 * while the stick is held: the frames do, so a test steps a frame before it reads the latest one.
 * A release reports at once, with power 0 and the last angle. Power is the distance from the
 * centre divided by the reach and capped at 1, and angles are in degrees with y pointing down, so
 * up is -90. The last test checks the direction classifier on bare vectors, without a stage.
 */
#include "UiFixture.h"

#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/ui/InputMode.h"
#include "engine/ui/JoyStick.h"
#include "platform/display/Bitmap.h"

#include <cmath>
#include <vector>

namespace {

// The battle's joystick: centre (160, 490), ball radius 50, move area 130, so the stick
// reaches 80 pixels; the whole screen is the active rectangle.
class JoyStickTest : public UiFixture {
protected:
    // The scales and the touch flag are globals that single tests change. Resetting them in the
    // destructor also covers a test that an ASSERT ended early.
    ~JoyStickTest() override {
        MainConst::appScaleX = MainConst::appScaleY = 1;
        InputMode::touchPoints = false;
    }
    std::shared_ptr<JoyStick> makeStick(bool follow = false, bool visible = true, bool autoHide = false) {
        // The stick lives in its own container, so a test can take the whole layer off the stage
        // through hud, as a closing battle screen would.
        hud = stage->addChild(qv::Container::create());
        auto stick = JoyStick::create(*hud, 50, 130, follow, visible, autoHide);
        stick->setBallTexture(GameRes::ball(), true);
        stick->setStickTexture(GameRes::stick());
        stick->setDockTexture(GameRes::dock(), false);
        stick->resetTexturePosition();
        stick->activeRectangle({0, 0, 1136, 640});
        // Collects the reports in order. The lambda writes into the fixture, so two sticks made in
        // one test would share the list.
        stick->callBackFunc([this](const JoyStickReport& r) { reports.push_back(r); });
        stick->setPosition(160, 490);
        return stick;
    }

    std::shared_ptr<qv::Container> hud;
    std::vector<JoyStickReport> reports;
};

TEST_F(JoyStickTest, ReportsEveryFrameWhileHeldAndOnceWithPowerZeroOnAReleaseOutside) {
    auto stick = makeStick();
    EXPECT_DOUBLE_EQ(stick->alpha(), 0.5);
    press(200, 490);  // 40 pixels right of the centre: half the reach
    EXPECT_TRUE(reports.empty());  // reports come with the frames
    EXPECT_DOUBLE_EQ(stick->alpha(), 1);
    frame();
    frame();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_DOUBLE_EQ(reports[0].power, 0.5);
    EXPECT_DOUBLE_EQ(*reports[0].angle, 0);
    EXPECT_DOUBLE_EQ(reports[0].direction->x, 1);

    // The pointer is 200 pixels above the centre, beyond the reach of 80, so power stops at 1 and
    // the ball at y -80 instead of following the pointer.
    move(160, 290);  // far above: full power, the ball at the edge of its reach
    frame();
    EXPECT_DOUBLE_EQ(reports.back().power, 1);
    EXPECT_DOUBLE_EQ(*reports.back().angle, -90);
    EXPECT_NEAR(reports.back().direction->y, -1, 1e-12);
    EXPECT_NEAR(stick->ballLayer()->y(), -80, 1e-9);
    EXPECT_NEAR(stick->ballLayer()->x(), 0, 1e-9);

    // 20 pixels left of the centre: 20 / 80 = 0.25.
    move(140, 490);  // to the other side in one step: power and angle in the same report
    frame();
    EXPECT_DOUBLE_EQ(reports.back().power, 0.25);
    EXPECT_DOUBLE_EQ(*reports.back().angle, 180);

    // Counted before the move and the release together, so held + 1 also shows that the move added
    // no report of its own.
    const std::size_t held = reports.size();
    move(900, 100);
    release(900, 100);  // far outside the stick
    ASSERT_EQ(reports.size(), held + 1);
    EXPECT_DOUBLE_EQ(reports.back().power, 0);
    // Measured from the centre (160, 490) to the release point (900, 100): 740 right and 390 up,
    // about -27.8 degrees. The final report keeps a direction although its power is 0.
    EXPECT_DOUBLE_EQ(*reports.back().angle, std::atan2(-390, 740) * 180 / M_PI);
    runFor(200);
    EXPECT_EQ(reports.size(), held + 1);  // nothing follows it
    EXPECT_DOUBLE_EQ(stick->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(stick->ballLayer()->x(), 0);
    EXPECT_FALSE(stick->isHeld());
}

TEST_F(JoyStickTest, PressAtTheCentreAndStopTimerBeforeAnyPress) {
    auto stick = makeStick();
    // Stopping still sends the closing report. No press has given a direction yet, so direction
    // and angle are empty, and a receiver has to check them before use.
    stick->stopTimer();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_DOUBLE_EQ(reports[0].power, 0);
    EXPECT_FALSE(reports[0].direction);
    EXPECT_FALSE(reports[0].angle);

    press(160, 490);
    frame();
    EXPECT_DOUBLE_EQ(reports.back().power, 0);
    // At zero distance there is no direction to measure, yet the report is filled in: angle 0 with
    // its matching vector (1, 0), unlike the empty fields above.
    EXPECT_DOUBLE_EQ(*reports.back().angle, 0);
    EXPECT_DOUBLE_EQ(reports.back().direction->x, 1);
    EXPECT_DOUBLE_EQ(reports.back().direction->y, 0);
}

TEST_F(JoyStickTest, PressesThatAreNotTaken) {
    struct Case {
        const char* what;
        qv::Rect active;
        double x, y;
        bool hidden;
    };
    // The second case presses 40 pixels from the centre, well within the stick, but at x 200,
    // where the active rectangle ends: the edge itself does not count as inside. The third presses
    // the very centre, so being hidden is the sole reason for refusal.
    const Case cases[] = {
        {"outside the press area and the dock", {0, 0, 1136, 640}, 600, 300, false},
        {"on the active rectangle's edge", {0, 0, 200, 640}, 200, 490, false},
        {"on a hidden joystick", {0, 0, 1136, 640}, 160, 490, true},
    };
    for (const Case& c : cases) {
        reports.clear();
        auto stick = makeStick(false, !c.hidden);
        stick->activeRectangle(c.active);
        press(c.x, c.y);
        frame();
        EXPECT_TRUE(reports.empty()) << c.what;
        EXPECT_FALSE(stick->isHeld()) << c.what;
        release(c.x, c.y);
        // Takes this round's stick off the stage, so it cannot answer the press of the next round.
        stage->removeChild(*hud);
    }
}

TEST_F(JoyStickTest, FollowTouchMovesTheCentreToThePressSoTheFirstReportIsAtRest) {
    auto stick = makeStick(true);
    // 114 pixels from the original centre. Had the stick stayed there, the first report would show
    // full power; with the centre moved under the pointer the distance is 0.
    press(250, 420);
    EXPECT_DOUBLE_EQ(stick->x(), 250);
    EXPECT_DOUBLE_EQ(stick->y(), 420);
    frame();
    EXPECT_DOUBLE_EQ(reports.at(0).power, 0);
}

TEST_F(JoyStickTest, ScreenDistancesAreScaledToDesignOnceAndAnEmptyReachGivesNoNaN) {
    auto stick = makeStick();
    MainConst::appScaleX = 2;  // a stretched screen: one screen pixel is two design pixels
    press(180, 490);
    frame();
    // 20 screen pixels become 40 design pixels, and 40 / 80 = 0.5. Without scaling this would be
    // 0.25, and with scaling applied twice 1.
    EXPECT_DOUBLE_EQ(reports.back().power, 0.5);
    release(180, 490);

    // Makes the reach 0, where distance / reach would divide by zero. Power has to come out as 0
    // and the ball has to stay at the centre.
    stick->MoveArea_Radius = stick->Ball_Radius;
    press(200, 490);
    frame();
    EXPECT_DOUBLE_EQ(reports.back().power, 0);
    EXPECT_FALSE(std::isnan(reports.back().power));
    EXPECT_NEAR(stick->ballLayer()->x(), 0, 1e-12);
}

TEST_F(JoyStickTest, LeavingTheTreeWhileHeldEndsTheReportsAndTheTouchsEndSendsOneMore) {
    auto stick = makeStick();
    press(200, 490);
    frame();
    stage->removeChild(*hud);
    // One report came from the frame and one from the removal itself, with power 0, so the
    // receiver is told to stop even though the finger is still down.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_DOUBLE_EQ(reports[1].power, 0);
    runFor(100);
    EXPECT_EQ(reports.size(), 2u);
    release(200, 490);
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_DOUBLE_EQ(reports[2].power, 0);
}

TEST_F(JoyStickTest, ReceiverMayRemoveAndDropTheJoystick) {
    auto stick = makeStick();
    std::weak_ptr<JoyStick> watch = stick;
    // Drops the test's handle in the middle of a report. The later release and frames carry no
    // assertion: they check that nothing still reaches for the destroyed stick.
    stick->callBackFunc([&](const JoyStickReport&) {
        stick->removeFromParent();
        stick.reset();
    });
    press(200, 490);
    frame();
    EXPECT_TRUE(watch.expired());
    release(200, 490);
    runFor(100);
}

TEST_F(JoyStickTest, OnATouchScreenOnlyTheTrackedTouchSteers) {
    InputMode::touchPoints = true;
    auto stick = makeStick();
    auto touch = [&](qv::PointerPhase phase, double x, double y, int id) {
        stage->handlePointer(phase, x, y, qv::PointerSource::Touch, id, id == 1);
    };
    touch(qv::PointerPhase::Press, 200, 490, 1);
    touch(qv::PointerPhase::Press, 120, 490, 2);   // a second finger on the stick: ignored
    touch(qv::PointerPhase::Move, 160, 410, 2);
    frame();
    // The second finger went to 80 pixels above the centre. Had it steered, this would be power 1
    // at -90 degrees.
    EXPECT_DOUBLE_EQ(reports.back().power, 0.5);
    EXPECT_DOUBLE_EQ(*reports.back().angle, 0);
    touch(qv::PointerPhase::Release, 120, 490, 2);
    EXPECT_TRUE(stick->isHeld());
    touch(qv::PointerPhase::Move, 160, 530, 1);
    touch(qv::PointerPhase::Release, 160, 530, 1);
    EXPECT_DOUBLE_EQ(reports.back().power, 0);
    // The tracked finger ended 40 pixels below the centre, which is +90 because y points down.
    EXPECT_DOUBLE_EQ(*reports.back().angle, 90);
    EXPECT_FALSE(stick->isHeld());
}

TEST(JoyStickDirectionTest, ClassifiesVectorsWithTheTolerance) {
    const struct {
        Point p;
        int id;
    } cases[] = {
        {{1, 0}, JoyStick::RIGHT},      {{0, -1}, JoyStick::UP},        {{0.7, 0.1}, JoyStick::RIGHT},
        {{0.3, 0.3}, JoyStick::DOWN_RIGHT}, {{0.3, -0.3}, JoyStick::UP_RIGHT}, {{0, 0}, JoyStick::CENTER},
        {{-1, 0}, JoyStick::LEFT},      {{0, 1}, JoyStick::DOWN},       {{-0.5, -0.6}, JoyStick::UP_LEFT},
        {{-0.6, 0.5}, JoyStick::DOWN_LEFT}, {{5, 5}, JoyStick::DOWN_RIGHT}, {{5, 1}, JoyStick::CENTER},
    };
    for (const auto& c : cases) EXPECT_EQ(JoyStick::getDirectionID(c.p), c.id) << c.p.x << "," << c.p.y;
    // The border between RIGHT and DOWN_RIGHT for a unit vector lies between 24 and 25 degrees.
    // These two checks pin it, so a change to the tolerance shows up here.
    EXPECT_EQ(JoyStick::getDirectionID({std::cos(24.0 * M_PI / 180), std::sin(24.0 * M_PI / 180)}), JoyStick::RIGHT);
    EXPECT_EQ(JoyStick::getDirectionID({std::cos(25.0 * M_PI / 180), std::sin(25.0 * M_PI / 180)}),
              JoyStick::DOWN_RIGHT);
}

}  // namespace
