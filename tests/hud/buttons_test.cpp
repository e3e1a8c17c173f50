/*
 * Drives BtnView, the group of battle buttons, and its SkillBtnItem slots. playerSkillCd starts a
 * cooldown sweep on one slot, each frame() then adds the slot's step to its angle until the turn
 * is complete, and checkGameBtnStat carries the main hero's ability flags over to the buttons. The
 * hero's skill ids and the static skill registry supply icons and cooldowns, so the fixture fills
 * both before a view is created.
 */
#include "HudFixture.h"

#include "battle/TestActors.h"
#include "engine/conf/SkillConst.h"
#include "engine/event/EventManager.h"
#include "engine/ui/InputMode.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/object/skill/SkillVO.h"
#include "engine/ui/UIButton.h"
#include "game/model/FightInfo.h"
#include "game/model/role/Hero.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/SkillBtnItem.h"
#include "platform/core/Log.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kEx1 = 41000001, kEx2 = 41000002, kSpl = 41000003, kNor = 41000000;

class ButtonsTest : public HudFixture {
protected:
    ButtonsTest() {
        ResInfo::setSkillInfoList(ResInfo::Registry<SkillVO>{});
        auto hero = ResInfo::getRoleVOList().getValue(kHero);
        hero->setSkillNor(kNor);
        hero->setSkillEx1(kEx1);
        hero->setSkillEx2(kEx2);
        hero->setSkillSpl(kSpl);
        addSkill(kNor, 0);
        addSkill(kEx1, 4);
        addSkill(kEx2, 0);
        addSkill(kSpl, 10);
    }
    // HudFixture's destructor, which runs after this one, clears neither the skills nor the static
    // main hero.
    ~ButtonsTest() override {
        ResInfo::setSkillInfoList(ResInfo::Registry<SkillVO>{});
        FightInfo::mainHero.reset();
    }
    static std::shared_ptr<SkillVO> addSkill(int id, int cd) {
        auto skill = std::make_shared<SkillVO>();
        skill->setId(id);
        // Skill 41000001 gets icon 83000101, the picture that the wedge test registers.
        skill->setIcon(83000100 + id % 100);
        skill->setCd(cd);
        ResInfo::getSkillInfoList().put(id, skill);
        return skill;
    }
    // Sweeps advance only while the view is on the stage, so tests that run frames or tap start
    // here. Taps add the offset 936, 340 to a point inside the group.
    std::shared_ptr<BtnView> placedView() {
        auto view = BtnView::create();
        view->setPosition(936, 340);
        stage->addChild(view);
        return view;
    }
    // Frames until the sweep of the item ends (at most `limit`).
    int framesToEnd(SkillBtnItem& item, int limit = 1000) {
        int n = 0;
        // The limit turns a sweep that does not end into a failed count instead of a hang.
        while (item.sweeping() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
};

TEST_F(ButtonsTest, SkillTwoAndSpecialShowFromTheirLevels) {
    struct Case {
        int level;
        bool ex2, spl;
    };
    // The levels sit on both sides of each threshold: 4 and 5 for the second skill, 9 and 10 for
    // the special. A new view is created after each level change.
    for (const Case c : {Case{4, false, false}, Case{5, true, false}, Case{9, true, false}, Case{10, true, true}}) {
        setLevel(kHero, c.level);
        auto view = BtnView::create();
        EXPECT_TRUE(view->item(SkillConst::SKILL_ATTACK)->visible()) << c.level;
        EXPECT_TRUE(view->item(SkillConst::SKILL_SPRINT)->visible()) << c.level;
        EXPECT_TRUE(view->item(SkillConst::SKILL_EX1)->visible()) << c.level;
        EXPECT_EQ(view->item(SkillConst::SKILL_EX2)->visible(), c.ex2) << c.level;
        EXPECT_EQ(view->item(SkillConst::SKILL_SPL)->visible(), c.spl) << c.level;
    }
}

TEST_F(ButtonsTest, SweepOfAFourSecondCooldownTakesTwoHundredFrames) {
    traceLines();
    auto view = placedView();
    auto item = view->item(SkillConst::SKILL_EX1);
    view->playerSkillCd(SkillConst::SKILL_EX1);
    // A full turn in 4 s at 50 frames a second is 360 / 200 = 1.8 degrees a frame.
    EXPECT_DOUBLE_EQ(item->step(), 1.8);
    EXPECT_EQ(item->overlay()->parent(), item.get());
    EXPECT_DOUBLE_EQ(item->overlay()->alpha(), 0.7);
    // The button's centre is at (-20, 155) in the item, and the overlay starts 40 px up and left
    // of it.
    EXPECT_DOUBLE_EQ(item->overlay()->x(), -20 - 40);
    EXPECT_DOUBLE_EQ(item->overlay()->y(), 155 - 40);
    frame();
    EXPECT_NEAR(item->angle(), 1.8, 1e-9);
    // One of the 200 frames has already run above.
    EXPECT_EQ(framesToEnd(*item), 199);
    EXPECT_DOUBLE_EQ(item->angle(), 0);
    // A finished sweep takes its overlay off the item and sets the angle back to 0.
    EXPECT_EQ(item->overlay()->parent(), nullptr);
    // The log gets one line for the cast, not one for each frame.
    EXPECT_EQ(std::count(traced.begin(), traced.end(), "cooldown 1"), 1);
    // Attack and sprint never sweep; neither does an unknown kind.
    for (int kind : {SkillConst::SKILL_ATTACK, SkillConst::SKILL_SPRINT, 7, -1}) view->playerSkillCd(kind);
    EXPECT_FALSE(view->item(SkillConst::SKILL_ATTACK)->sweeping());
    EXPECT_FALSE(view->item(SkillConst::SKILL_SPRINT)->sweeping());
}

TEST_F(ButtonsTest, TheWedgeGrowsClockwiseFromTwelveOClockCentredOnTheButton) {
    assets.addPicture(AssetsUtil::getUrlByResourceId(83000101, "png"), qv::PixelBuffer(80, 80, 0xFF2050A0));
    auto view = placedView();
    auto item = view->item(SkillConst::SKILL_EX1);
    frame();  // the icon arrives
    ASSERT_EQ(item->skillBtn()->skinSp()->width(), 80);
    view->playerSkillCd(SkillConst::SKILL_EX1);
    // 50 frames × 1.8 degrees = 90.
    for (int i = 0; i < 50; ++i) frame();  // a quarter of the 4 s sweep
    ASSERT_NEAR(item->angle(), 90, 1e-6);
    // In the overlay, whose top-left is 40 px up and left of the button's centre.
    const qv::Graphics& wedge = item->overlay()->graphics();
    // The wedge's centre is at (40, 40) in overlay coordinates, so this point is 1 px right of it
    // and 37 px above, well inside the radius. The points below are read the same way: (70, 10) is
    // 30 px off on both axes, about 42.4 px away.
    EXPECT_TRUE(wedge.hitTest({41, 3}));    // just right of twelve o'clock
    EXPECT_TRUE(wedge.hitTest({77, 39}));   // just above three o'clock
    EXPECT_TRUE(wedge.hitTest({60, 20}));
    EXPECT_FALSE(wedge.hitTest({39, 3}));   // just left of twelve: not yet swept
    EXPECT_FALSE(wedge.hitTest({77, 41}));  // just below three
    EXPECT_FALSE(wedge.hitTest({20, 60}));
    EXPECT_FALSE(wedge.hitTest({70, 10}));  // beyond the radius of 40
}

TEST_F(ButtonsTest, ZeroAndNegativeCooldownsEndAtTheFirstFrame) {
    setLevel(kHero, 10);
    // The second skill already has a cooldown of 0, so the loop covers both zero and a negative
    // value.
    ResInfo::getSkillInfoList().getValue(kSpl)->setCd(-3);
    auto view = placedView();
    for (int kind : {SkillConst::SKILL_EX2, SkillConst::SKILL_SPL}) {
        view->playerSkillCd(kind);
        // The count is 1, not 0: the sweep does start, and its first frame completes it.
        EXPECT_EQ(framesToEnd(*view->item(kind)), 1) << kind;
    }
}

TEST_F(ButtonsTest, SecondCastCarriesOnFromTheRunningAngle) {
    setLevel(kHero, 10);
    auto view = placedView();
    auto item = view->item(SkillConst::SKILL_EX1);
    view->playerSkillCd(SkillConst::SKILL_EX1);
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_NEAR(item->angle(), 180, 1e-6);
    // The running sweep keeps its angle, and the new cooldown is picked up from the registry at
    // the next cast.
    ResInfo::getSkillInfoList().getValue(kEx1)->setCd(2);
    view->playerSkillCd(SkillConst::SKILL_EX1);
    EXPECT_NEAR(item->angle(), 180, 1e-6);
    // 360 / (2 s × 50 frames) = 3.6 degrees a frame. The 180 degrees still to go then take 50
    // frames, where a sweep from zero would take 100.
    EXPECT_DOUBLE_EQ(item->step(), 3.6);
    EXPECT_EQ(framesToEnd(*item), 50);
}

TEST_F(ButtonsTest, SweepRunsHiddenAndGreyedButStopsOnceTheViewLeaves) {
    FightInfo::mainHero = test_actors::hero("main", kHero);
    auto view = placedView();
    auto item = view->item(SkillConst::SKILL_EX1);
    view->playerSkillCd(SkillConst::SKILL_EX1);
    view->setVisible(false);
    FightInfo::mainHero->isMaySkill = false;
    view->checkGameBtnStat(*FightInfo::mainHero);
    for (int i = 0; i < 10; ++i) frame();
    // 10 frames × 1.8 = 18 degrees, although the view is hidden and its skills are disabled.
    EXPECT_NEAR(item->angle(), 18, 1e-9);
    stage->removeChild(*view);
    for (int i = 0; i < 10; ++i) frame();
    // Off the stage the angle freezes where it was; it is not reset.
    EXPECT_NEAR(item->angle(), 18, 1e-9);
}

TEST_F(ButtonsTest, AbilityFlagsOfTheMainHeroAloneSetTheButtons) {
    auto main = test_actors::hero("main", kHero);
    auto partner = test_actors::hero("partner", kPartnerA);
    auto view = BtnView::create();
    auto enabled = [&](int kind) { return view->item(kind)->skillBtn()->isEnabled(); };
    main->isMaySkill = false;
    view->checkGameBtnStat(*main);  // no main hero set: nothing
    EXPECT_TRUE(enabled(SkillConst::SKILL_EX1));

    FightInfo::mainHero = main;
    // isMaySkill is still false from above, so with both flags off the skills and the sprint go
    // grey, while attack, which follows isMayAttack, stays enabled.
    main->isMayMove = false;
    view->checkGameBtnStat(*main);
    EXPECT_TRUE(enabled(SkillConst::SKILL_ATTACK));
    for (int kind : {SkillConst::SKILL_EX1, SkillConst::SKILL_EX2, SkillConst::SKILL_SPL})
        EXPECT_FALSE(enabled(kind)) << kind;
    EXPECT_FALSE(enabled(SkillConst::SKILL_SPRINT));
    EXPECT_FALSE(view->item(SkillConst::SKILL_SPL)->visible());  // hidden stays hidden

    // The partner's flag must not reach the buttons: they belong to the hero held in
    // FightInfo::mainHero.
    partner->isMayAttack = false;
    view->checkGameBtnStat(*partner);
    EXPECT_TRUE(enabled(SkillConst::SKILL_ATTACK));
    main->isMaySkill = true;
    main->isMayMove = true;
    main->isMayAttack = false;
    view->checkGameBtnStat(*main);
    EXPECT_FALSE(enabled(SkillConst::SKILL_ATTACK));
    EXPECT_TRUE(enabled(SkillConst::SKILL_EX1));
    EXPECT_TRUE(enabled(SkillConst::SKILL_SPRINT));
}

TEST_F(ButtonsTest, TouchesBetweenTheButtonsStopAtTheGroup) {
    // The battlefield under the group, taking every press that reaches it.
    auto field = stage->addChild(qv::Shape::create());
    field->graphics().beginFill(0x204020, 1);
    field->graphics().drawRect(0, 0, 1136, 640);
    field->graphics().endFill();
    int fieldPresses = 0;
    EventManager::registerEventListener(field, InputMode::press(), [&](qv::Event&) { ++fieldPresses; });
    // Placed after the field, so the group lies above it and gets the presses first.
    placedView();
    // Inside the group's pad, clear of every button's square.
    for (auto [x, y] : {std::pair{180.0, 260.0}, std::pair{170.0, 130.0}, std::pair{60.0, 60.0}}) {
        tap(936 + x, 340 + y);
        EXPECT_EQ(fieldPresses, 0) << x << ", " << y;
    }
    tap(936 - 100, 340);  // left of the group: the field has it
    EXPECT_EQ(fieldPresses, 1);
}

TEST_F(ButtonsTest, SlotWithoutASkillHasNoPictureAndNeverSweeps) {
    // No skill is registered under id 0, and the id is set before the view is created.
    ResInfo::getRoleVOList().getValue(kHero)->setSkillEx1(0);
    auto view = placedView();
    auto item = view->item(SkillConst::SKILL_EX1);
    EXPECT_EQ(item->skillBtn()->skinSp()->numChildren(), 0u);
    view->playerSkillCd(SkillConst::SKILL_EX1);
    EXPECT_FALSE(item->sweeping());
}

}  // namespace
