/*
 * Takes one hero per table row through the same script: start the buff, read flags, figures,
 * buttons, aura and icons halfway through the first second, then check HP around the ticks and the
 * exact millisecond of the end. A row is the whole expectation for one buff id, so another kind
 * needs a row and no new code. The hero, the clock and the trace helpers come from the fixture.
 * The time steps add up to endMs, so changing one runFor shifts the checks after it.
 */
#include "buffs/BuffFixture.h"

#include <string>
#include <vector>

namespace {

class BuffKindsTest : public BuffFixture {};

// Each kind on the main hero (attack 101, defence 33, speed 5, HP 850 of 850) in a fight
// that runs without a break: what holds while it runs, its ticks, and its end one second
// after its last counted second, everything given back.
TEST_F(BuffKindsTest, EachKindActsWhileItRunsAndGivesEverythingBackAtItsEnd) {
    // The flags and figures are what must hold while the buff runs; after endMs the hero must be
    // back at the plain values whatever the row says. perTick times ticks is the whole HP change,
    // and both are 0 for a kind that leaves HP alone.
    struct Case {
        int id;
        bool attack, skill, move, hiding, immune, morph;
        int atk, def, speed;
        int perTick, ticks;  // HP change of each over-time tick
        bool record;         // aura, entry and icon
        int endMs;
    };
    // Halves are cut to whole numbers before they are applied: 50 of 101 and 16 of 33 give 151 and
    // 49 when added, 51 and 17 when taken away. The heaviest loss is 10 ticks of 40, which leaves
    // 450 of 850, so the hero outlives each row.
    const Case cases[] = {
        {82100000, 1, 1, 1, 1, 0, 0, 101, 33, 5, 0, 0, false, 11000},
        {82100001, 0, 0, 1, 0, 0, 0, 101, 33, 5, 0, 0, true, 5000},
        {82100002, 0, 0, 1, 0, 0, 0, 101, 33, 5, 0, 0, true, 5000},
        {82100003, 1, 1, 1, 0, 0, 0, 101, 33, 5, -100, 3, true, 4000},
        {82100004, 1, 1, 1, 0, 0, 0, 151, 49, 5, 0, 0, true, 11000},
        {82100005, 0, 0, 0, 0, 0, 0, 101, 33, 5, 0, 0, true, 3000},
        {82100006, 0, 1, 1, 0, 0, 0, 101, 33, 5, -30, 5, true, 6000},
        {82100007, 1, 1, 1, 0, 1, 0, 101, 33, 5, 0, 0, true, 4000},
        {82100008, 0, 0, 1, 0, 0, 0, 101, 33, 5, 0, 0, true, 4000},
        {82100009, 0, 1, 1, 0, 0, 0, 101, 33, 5, 0, 0, true, 4000},
        {82100010, 1, 1, 1, 0, 0, 0, 101, 33, 3, 0, 0, true, 4000},
        {82100011, 0, 0, 0, 0, 0, 0, 101, 33, 5, -20, 3, true, 4000},
        {82100012, 0, 0, 0, 0, 0, 0, 101, 33, 5, 0, 0, true, 4000},
        {82100013, 1, 1, 0, 0, 0, 0, 101, 33, 5, -60, 6, true, 7000},
        {82100014, 1, 1, 1, 0, 0, 0, 171, 33, 5, 0, 0, true, 8000},
        {82100015, 1, 1, 1, 0, 0, 0, 101, 33, 5, -8, 10, true, 11000},
        {82100016, 1, 1, 1, 0, 0, 0, 51, 17, 5, 0, 0, true, 9000},
        {82100017, 1, 1, 1, 0, 0, 0, 101, 33, 5, 17, 10, true, 11000},
        {82100018, 1, 1, 1, 0, 0, 0, 101, 33, 5, -40, 10, true, 11000},
        {82100019, 0, 0, 1, 0, 0, 1, 101, 33, 5, 0, 0, true, 6000},
    };
    traceLines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto hero = mainHero();
        const int hpBefore = c.perTick > 0 ? 100 : 850;  // room to heal
        hero->roleVO->setHp(hpBefore);
        game->uiLayer->btnView->checkGameBtnStat(*hero);  // as the scene's set-up does
        // The hero must already be moving when the buff starts, or the status check below could
        // not tell a kind that stops him from one that does not.
        hero->doMove();
        ASSERT_EQ(hero->status, RoleConst::MOVE);
        hero->addBuff(c.id);
        EXPECT_EQ(hero->status, c.move ? RoleConst::MOVE : RoleConst::NORMAL);  // held in place
        hero->doNormal();
        runFor(500);
        EXPECT_EQ(hero->isMayAttack, c.attack);
        EXPECT_EQ(hero->isMaySkill, c.skill);
        EXPECT_EQ(hero->isMayMove, c.move);
        EXPECT_EQ(hero->isHiding, c.hiding);
        EXPECT_DOUBLE_EQ(hero->alpha(), c.hiding ? 0.3 : 1);
        EXPECT_EQ(hero->isImmunity, c.immune);
        EXPECT_EQ(hero->isMorph, c.morph);
        EXPECT_EQ(avatarShown(*hero), !c.morph);
        EXPECT_EQ(hero->roleVO->getAtk(), c.atk);
        EXPECT_EQ(hero->roleVO->getDef(), c.def);
        EXPECT_EQ(hero->speed, c.speed);
        EXPECT_EQ(buttons().attack, c.attack);
        EXPECT_EQ(buttons().special, c.skill);
        EXPECT_EQ(buttons().sprint, c.move);
        EXPECT_EQ(buffIds(*hero), c.record ? std::vector<std::string>{std::to_string(c.id)} : std::vector<std::string>{});
        EXPECT_EQ(auraOf(*hero), c.record ? c.id : kNoAura);
        EXPECT_EQ(iconsOf(headRow()), c.record ? std::vector<std::string>{iconFile(c.id)} : std::vector<std::string>{});

        runFor(500);
        // The first tick is due at exactly 1000 ms: a perTick of -100 takes 850 to 750 here.
        EXPECT_EQ(hero->roleVO->getHp(), hpBefore + (c.ticks ? c.perTick : 0));
        // Stops 1 ms short of the end. With endMs 4000 this runs 2999 ms to reach 3999, where
        // three ticks of -100 have left 550 HP and the buff is still recorded.
        runFor(c.endMs - 1000 - 1);
        EXPECT_EQ(hero->roleVO->getHp(), hpBefore + c.perTick * c.ticks);
        EXPECT_EQ(hero->roleBuffSet.getLength(), c.record ? 1u : 0u);
        EXPECT_EQ(hero->isHiding, c.hiding);

        runFor(1);
        EXPECT_TRUE(hero->isMayAttack && hero->isMaySkill && hero->isMayMove);
        EXPECT_FALSE(hero->isHiding || hero->isImmunity || hero->isMorph);
        EXPECT_DOUBLE_EQ(hero->alpha(), 1);
        EXPECT_TRUE(avatarShown(*hero));
        EXPECT_EQ(hero->roleVO->getAtk(), 101);
        EXPECT_EQ(hero->roleVO->getDef(), 33);
        EXPECT_EQ(hero->speed, 5);
        EXPECT_EQ(hero->roleBuffSet.getLength(), 0u);
        EXPECT_EQ(auraOf(*hero), kNoAura);
        EXPECT_TRUE(iconsOf(headRow()).empty());
        EXPECT_TRUE(buttons().attack && buttons().sprint);
        // More time after the end shows that no late tick changes HP and, through the counts
        // below, that the buff neither starts nor ends twice.
        runFor(3000);
        EXPECT_EQ(hero->roleVO->getHp(), hpBefore + c.perTick * c.ticks);
        const std::string ids = std::to_string(c.id) + " 1110000300";
        EXPECT_EQ(tracedCount("buff start " + ids), 1);
        EXPECT_EQ(tracedCount("buff end " + ids), 1);
        hero->clearCharacter();
        GameInfo::roleList->remove(hero->objKey);
    }
}

}  // namespace
