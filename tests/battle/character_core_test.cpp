// A fighter's HP, its head bar and HUD reports, damage and healing over time, buffs, text
// pop-ups and the clamp to the walkable ground.

#include "battle/HudCardOf.h"
#include "game/view/game/ui/BossHpView.h"
#include "BattleFixture.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/ui/BloodBar.h"

namespace {

// Drives fighters through direct calls and a simulated clock, then compares the record, the
// display objects and the HUD after each step. Damage and healing enter through doHpInfo, whether
// called by the test or by the ticks of startContinuedBuff, and the new HP is read back from
// roleVO, the head bar and the card. The game status and view name are shared global state: the
// view name must be set before a fighter is built, while the status can change under a running
// chain.
class CharacterCoreTest : public BattleFixture {};

// A maximum of 300 makes the widths easy to trace: the full bar is 60 wide, and after 120 damage
// 180 / 300 * 60 gives 36. The next hit of 500 exceeds the remaining 180, so HP must stop at 0
// rather than reach -320. The later BUFF_HIT lands on a dead hero and must not trace a second
// death.
TEST_F(CharacterCoreTest, AHitBeyondTheRemainingHpKillsOnceEmptiesTheBarAndReportsZero) {
    traceLines();
    auto hero = placed("1110000010", 11000001, RoleConst::PLAYER, 500, 500, test_actors::sheet(),
                       test_actors::spawn(0, 11000001, 300));
    ASSERT_NE(hero->hpBlood, nullptr);
    auto card = hudCardOf(*game, *hero);
    ASSERT_TRUE(card);
    EXPECT_EQ(hero->hpBlood->bloodWidth(), 60);
    hero->doHpInfo(RoleConst::HIT, 120);
    EXPECT_EQ(hero->hpBlood->bloodWidth(), 36);
    hero->doHpInfo(RoleConst::CRIT, 500);
    hero->doHpInfo(RoleConst::BUFF_HIT, 10);
    EXPECT_EQ(hero->roleVO->getHp(), 0);
    EXPECT_EQ(hero->status, RoleConst::DIE);
    EXPECT_EQ(tracedCount("die 1110000010"), 1);
    EXPECT_FALSE(GameInfo::roleList->containsKey("1110000010"));
    EXPECT_EQ(hero->hpBlood->bloodWidth(), 0);
    EXPECT_EQ(card->hpBar->value(), 0);
    // A floating number for every result, the dodge included.
    hero->doHpInfo(RoleConst::DODGE, 0);
    // HIT, CRIT, BUFF_HIT and DODGE each add one row, including the two results that arrive after
    // the hero has died.
    EXPECT_EQ(numberRows(*hero).size(), 4u);
}

TEST_F(CharacterCoreTest, AHealIsCappedButItsNumberShowsTheFullAmount) {
    auto hero = placed("1110000010", 11000001, RoleConst::PLAYER, 500, 500, test_actors::sheet(),
                       test_actors::spawn(0, 11000001, 1000));
    auto card = hudCardOf(*game, *hero);
    // HP is lowered through the record, not through doHpInfo, so no number pops up and the heal's
    // row is the only one counted below.
    hero->roleVO->setHp(900);
    hero->doHpInfo(RoleConst::PLUS, 500);
    EXPECT_EQ(hero->roleVO->getHp(), 1000);
    // The sign and three digits.
    ASSERT_EQ(numberRows(*hero).size(), 1u);
    EXPECT_EQ(numberRows(*hero).back()->numChildren(), 4u);
    EXPECT_EQ(card->hpBar->value(), 1000);
}

TEST_F(CharacterCoreTest, OnlyPartyMembersAndBossesReportTheirHpAndAZeroMaximumGivesAnEmptyBar) {
    auto enemy = placed("3120000011", 12000001, RoleConst::NPC, 500, 500);
    auto boss = placed("3120000022", 12000002, RoleConst::NPC, 600, 500, test_actors::sheet(),
                       test_actors::spawn(2, 12000002, 1000, 100, 5, RoleConst::UNIT_BOSS));
    // The enemy stands as the party's partner on the HUD, yet an enemy's report reaches no card.
    auto card = hudCardOf(*game, *enemy);
    // The list receives a copy of the boss's record, so the damage dealt below does not change the
    // stored entry.
    ResInfo::getRoleVOList().put(boss->roleVO->getRoleId(), std::make_shared<RoleVO>(*boss->roleVO));
    FightControl::bossRoleList = {boss->roleLoad};
    game->uiLayer->addBossHpView(boss->roleLoad);
    auto bossBar = std::static_pointer_cast<BossHpView>(game->uiLayer->bossHpView->childAt(0));
    // The card's value is remembered instead of assumed, because the checks only need to show that
    // neither the enemy's hit nor the boss's hit moves it.
    const int shown = card->hpBar->value();
    enemy->doHpInfo(RoleConst::HIT, 10);
    EXPECT_EQ(card->hpBar->value(), shown);
    boss->doHpInfo(RoleConst::HIT, 10);
    EXPECT_EQ(bossBar->hpBar->value(), 990);
    EXPECT_EQ(card->hpBar->value(), shown);
    FightControl::bossRoleList.clear();

    // A zero or negative maximum has to be caught before the ratio is taken. With a valid one the
    // width is the share of 60, so 1 of 3 gives 20.
    EXPECT_EQ(Character::bloodWidthOf(5, 0), 0);
    EXPECT_EQ(Character::bloodWidthOf(5, -3), 0);
    EXPECT_EQ(Character::bloodWidthOf(1, 3), 20);
    auto empty = placed("3120000033", 12000001, RoleConst::NPC, 500, 500, test_actors::sheet(),
                        test_actors::spawn(3, 12000001, 0));
    EXPECT_EQ(empty->hpBlood->bloodWidth(), 0);
    // The bar sits over the head, no higher than 140 px.
    auto tall = placed("3120000044", 12000001, RoleConst::NPC, 500, 500,
                       test_actors::sheet(kSheet, {4}, std::nullopt, 300, 200));
    // The 200 px cell is capped at 140, while the 80 px cell of the other enemy puts its bar at
    // its full height. Up is negative y.
    EXPECT_DOUBLE_EQ(tall->hpBlood->y(), -140);
    EXPECT_DOUBLE_EQ(empty->hpBlood->y(), -80);
}

// The view name is changed before the fighter is built, since that is when the bar is created or
// left out. hpBlood then stays null, and doHpInfo must still take the 10 HP without it.
TEST_F(CharacterCoreTest, TheHeadBarExistsOnlyInTheBattleView) {
    ViewManager::currViewName = ViewConst::VIEW_MAIN;
    auto hero = test_actors::fighter("1110000010", 11000001);
    EXPECT_EQ(hero->hpBlood, nullptr);
    hero->doHpInfo(RoleConst::HIT, 10);
    EXPECT_EQ(hero->roleVO->getHp(), 990);
}

// A length of 3000 with a tick of 1000 gives three ticks of 10. One lands before the pause and two
// after it, so HP goes from 1000 to 990 and then to 970, although 5000 ms have passed on the
// clock. buffTid returns to 0 once the chain is used up.
TEST_F(CharacterCoreTest, TheOverTimeChainCountsOnlyRunningSecondsAndOneChainRunsPerActor) {
    auto enemy = placed("3120000011", 12000001, RoleConst::NPC, 500, 500);
    enemy->startContinuedBuff(3000, 1000, RoleConst::BUFF_HIT, 10);
    runFor(1000);
    EXPECT_EQ(enemy->roleVO->getHp(), 990);
    FightInfo::gameStatus = GameConst::PAUSE;  // a pause stretches the chain
    runFor(2000);
    EXPECT_EQ(enemy->roleVO->getHp(), 990);
    FightInfo::gameStatus = GameConst::START;
    runFor(2000);
    EXPECT_EQ(enemy->roleVO->getHp(), 970);
    runFor(3000);
    EXPECT_EQ(enemy->roleVO->getHp(), 970);
    EXPECT_EQ(enemy->buffTid, 0u);

    // A second chain cuts the first; either way the ticks stop with the actor's death.
    enemy->startContinuedBuff(5000, 1000, RoleConst::BUFF_HIT, 10);
    runFor(1000);
    // The first chain has ticked once, taking HP from 970 to 960. Its four remaining ticks must be
    // dropped here, or the two heals of 5 would not bring HP back to exactly 970.
    enemy->startContinuedBuff(2000, 1000, RoleConst::PLUS, 5);
    runFor(5000);
    EXPECT_EQ(enemy->roleVO->getHp(), 970);  // -10, then +5 +5 and nothing of the first
    enemy->startContinuedBuff(9000, 1000, RoleConst::BUFF_HIT, 10);
    runFor(1000);
    // Clearing the actor after one of nine ticks must cancel the rest, so HP stays at 960 and
    // buffTid is 0 again.
    enemy->clearCharacter();
    runFor(3000);
    EXPECT_EQ(enemy->roleVO->getHp(), 960);
    EXPECT_EQ(enemy->buffTid, 0u);

    // On a dead actor the chain clears it; a tick of no length and a chain out of START start nothing.
    auto other = placed("3120000022", 12000001, RoleConst::NPC, 500, 500);
    // With a zero interval the chain could never advance by time, so the call is refused. The next
    // call is refused because of the status, and a single check of buffTid covers both.
    other->startContinuedBuff(3000, 0, RoleConst::BUFF_HIT, 10);
    FightInfo::gameStatus = GameConst::END;
    other->startContinuedBuff(3000, 1000, RoleConst::BUFF_HIT, 10);
    EXPECT_EQ(other->buffTid, 0u);
    FightInfo::gameStatus = GameConst::START;
    other->status = RoleConst::DIE;
    // The missing parent shows that the dead actor was taken off the stage by this call, as
    // clearCharacter does.
    other->startContinuedBuff(3000, 1000, RoleConst::BUFF_HIT, 10);
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_EQ(other->buffTid, 0u);
}

// Unlike a chain requested in END, one already running when END begins keeps its timer. Its 2000
// ms never count down, so after 10000 ms buffTid is still set and HP is untouched. Only
// clearCharacter ends it.
TEST_F(CharacterCoreTest, InEndTheChainTicksWithoutEffectUntilTheActorIsCleared) {
    auto enemy = placed("3120000011", 12000001, RoleConst::NPC, 500, 500);
    // Counted before the chain starts, so an equal count at the end means the chain left no call
    // behind.
    const auto baseline = loop.pendingCallCount();
    enemy->startContinuedBuff(2000, 1000, RoleConst::BUFF_HIT, 10);
    FightInfo::gameStatus = GameConst::END;
    runFor(10000);
    EXPECT_EQ(enemy->roleVO->getHp(), 1000);
    EXPECT_NE(enemy->buffTid, 0u);
    enemy->clearCharacter();
    runFor(1000);
    EXPECT_EQ(loop.pendingCallCount(), baseline);
}

// isShowMsg works as the lock: the second call adds nothing while the first text is up. The text
// has left the stage and the flag has dropped by 1500 ms, after which a new message is accepted
// again.
TEST_F(CharacterCoreTest, OneTextPopUpAtATime) {
    auto hero = placed("1110000010", 11000001, RoleConst::PLAYER, 500, 500);
    const std::size_t before = stage->numChildren();
    hero->showPopUpMsg("INFO_MISS", 0xFFFFFF);
    hero->showPopUpMsg("INFO_MISS", 0xFFFFFF);
    EXPECT_EQ(stage->numChildren(), before + 1);  // into the actor's layer, not the actor
    EXPECT_TRUE(hero->isShowMsg);
    runFor(1500);
    EXPECT_FALSE(hero->isShowMsg);
    EXPECT_EQ(stage->numChildren(), before);
    hero->showPopUpMsg("INFO_MISS");
    EXPECT_EQ(stage->numChildren(), before + 1);
}

// The side margin is half the cell width, capped at 100: a 300 cell has 150 and is cut to 100, a
// 120 cell gets 60, and an 81 cell gets 40 because the half is rounded down. Vertically the range
// runs from 320 to the bottom limit, whatever the cell width, and values already inside it, such
// as 400, stay as they are.
TEST_F(CharacterCoreTest, TheClampKeepsHalfTheCellAtMost100FromTheEdgesExceptWhileGettingReady) {
    struct Case {
        int cellW;
        double x, y;
        double clampedX, clampedY;
    };
    const int right = MapConst::MAP_W;
    const double bottom = MapConst::MAP_H - MapConst::MOVE_PADDING_B;
    for (const Case& c : std::vector<Case>{{300, 10, 100, 100, 320},
                                           {300, right + 50.0, 2000, right - 100.0, bottom},
                                           {120, 10, 300, 60, 320},
                                           {120, right - 10.0, 400, right - 60.0, 400},
                                           {81, 10, 500, 40, 500}}) {
        auto actor = test_actors::fighter("1", 11000001, RoleConst::PLAYER, c.x, c.y,
                                          test_actors::sheet(kSheet, {4}, std::nullopt, c.cellW, 80));
        actor->checkisOutMap();
        EXPECT_DOUBLE_EQ(actor->x(), c.clampedX) << c.cellW;
        EXPECT_DOUBLE_EQ(actor->y(), c.clampedY) << c.cellW;
    }
    // In REDEY fighters may stand outside the walkable area, so a clamp here would pull the hero
    // from -50 to the margin at once.
    FightInfo::gameStatus = GameConst::REDEY;
    auto walkingIn = test_actors::fighter("1", 11000001, RoleConst::PLAYER, -50, 100);
    walkingIn->checkisOutMap();
    EXPECT_DOUBLE_EQ(walkingIn->x(), -50);
    EXPECT_DOUBLE_EQ(walkingIn->y(), 100);
}

TEST_F(CharacterCoreTest, BuffsStartOnceAndClearingThemRestoresTheAbilities) {
    withBuffs();
    auto hero = placed("1110000010", 11000001, RoleConst::PLAYER, 500, 500);
    hero->addBuff(0);
    auto aura = test_actors::sheet(82100002, {3});
    aura->setCenterX(4);
    aura->setCenterY(-30);
    // The aura's sheet carries the id 82100002, and showing it already counts that buff as active.
    // That is why the following addBuff with the same id changes nothing.
    hero->addBuffAnimation(aura);
    hero->addBuff(82100002);  // already active: not restarted
    EXPECT_TRUE(hero->isMayAttack && hero->isMaySkill);
    hero->addBuff(82100001);
    EXPECT_FALSE(hero->isMayAttack || hero->isMaySkill);
    ASSERT_NE(hero->buffAnimation, nullptr);
    EXPECT_EQ(hero->buffAnimation->parent(), hero->animaContainer.get());
    EXPECT_DOUBLE_EQ(hero->buffAnimation->y(), -30);
    EXPECT_EQ(hero->buffAnimation->shadow, nullptr);

    // These flags are set by hand because the buffs above do not cover them all. Clearing must
    // reset each one regardless of which buff set it, with isMorph as the exception that survives.
    hero->isMayMove = hero->isMayAttack = hero->isMaySkill = false;
    hero->isHiding = hero->isImmunity = hero->isMorph = true;
    hero->avatar->setVisible(false);
    // The hero drops its own pointer when the list is cleared, so this reference is needed to see
    // that the animation was also detached from its container.
    auto shown = hero->buffAnimation;
    hero->clearBuffList();
    EXPECT_EQ(hero->roleBuffSet.getLength(), 0u);
    EXPECT_EQ(hero->buffAnimation, nullptr);
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_TRUE(hero->isMayMove && hero->isMayAttack && hero->isMaySkill && hero->avatar->visible());
    EXPECT_FALSE(hero->isHiding || hero->isImmunity);
    EXPECT_TRUE(hero->isMorph);
}

}  // namespace
