#include "buffs/BuffFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class BuffCountdownTest : public BuffFixture {};

// A 3000 ms buff ends at the first tick after three seconds that counted; ticks in any
// status but START pass without counting.
TEST_F(BuffCountdownTest, TicksOutsideStartDoNotCount) {
    struct Case {
        int status, from, length, endMs;
    };
    const Case cases[] = {
        {GameConst::PAUSE, 1500, 2500, 7000},  // swallows the ticks at 2, 3 and 4 s
        {GameConst::PAUSE, 1200, 2500, 6000},  // the ticks at 2 and 3 s
        {GameConst::REDEY, 1500, 1000, 5000},
        {GameConst::END, 1500, 1000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status * 10000 + c.from);
        auto enemy = fighter("3110000011", 11000001, RoleConst::NPC);
        enemy->addBuff(GameBuff::MANGMU_BID);
        runFor(c.from);
        FightInfo::gameStatus = c.status;
        runFor(c.length);
        FightInfo::gameStatus = GameConst::START;
        runFor(c.endMs - c.from - c.length - 1);
        EXPECT_FALSE(enemy->isMayAttack);
        runFor(1);
        EXPECT_TRUE(enemy->isMayAttack);
        enemy->clearCharacter();
        runFor(2000);
    }
}

TEST_F(BuffCountdownTest, InEndABuffWaitsForItsFighterToBeCleared) {
    auto enemy = fighter("3110000011", 11000001, RoleConst::NPC);
    enemy->addBuff(GameBuff::WUSHUANG_BID);
    runFor(500);
    FightInfo::gameStatus = GameConst::END;
    runFor(20000);
    EXPECT_EQ(enemy->roleVO->getAtk(), 151);
    enemy->clearCharacter();
    runFor(499);
    EXPECT_EQ(enemy->roleVO->getAtk(), 151);
    runFor(1);
    EXPECT_EQ(enemy->roleVO->getAtk(), 101);
    EXPECT_EQ(enemy->roleBuffSet.getLength(), 0u);
}

TEST_F(BuffCountdownTest, AStartOutsideStartNeverEnds) {
    FightInfo::gameStatus = GameConst::REDEY;
    auto enemy = fighter("3110000011", 11000001, RoleConst::NPC);
    enemy->addBuff(GameBuff::MANGMU_BID);
    FightInfo::gameStatus = GameConst::START;
    runFor(30000);
    EXPECT_FALSE(enemy->isMayAttack);
    EXPECT_EQ(buffIds(*enemy), std::vector<std::string>{"82100009"});
}

// The end of a dead fighter's buff comes at its next tick; the chain holds the fighter
// until then, and no longer.
TEST_F(BuffCountdownTest, DeathEndsTheBuffAtTheNextTickWithTheAttackBack) {
    auto hero = fighter("1110000011", 11000001, RoleConst::PLAYER, 100);
    std::weak_ptr<Character> watched = hero;
    hero->addBuff(GameBuff::WUSHUANG_BID);
    runFor(1500);
    EXPECT_EQ(hero->roleVO->getAtk(), 150);
    hero->doHpInfo(RoleConst::HIT, 10000);
    ASSERT_EQ(hero->status, RoleConst::DIE);
    auto stats = hero->roleVO;
    hero.reset();
    runFor(499);
    EXPECT_EQ(stats->getAtk(), 150);
    runFor(1);
    EXPECT_EQ(stats->getAtk(), 100);
    runFor(2000);  // the death fade ends too
    EXPECT_TRUE(watched.expired());
}

TEST_F(BuffCountdownTest, TheSameIdAgainWhileItRunsIsDropped) {
    traceLines();
    auto enemy = fighter("3110000011", 11000001, RoleConst::NPC);
    enemy->addBuff(GameBuff::JIASUO_BID);
    runFor(2000);
    enemy->addBuff(GameBuff::JIASUO_BID);
    runFor(2999);
    EXPECT_FALSE(enemy->isMayAttack);
    runFor(1);
    EXPECT_TRUE(enemy->isMayAttack);
    EXPECT_EQ(tracedCount("buff start 82100001 3110000011"), 1);
}

// Stealth has no picture record: every start runs, each with its own countdown, and the
// first end shows the fighter again.
TEST_F(BuffCountdownTest, StealthStartedTwiceEndsTwiceAndTheFirstEndShowsTheFighter) {
    traceLines();
    auto hero = fighter("1110000011", 11000001, RoleConst::PLAYER);
    hero->addBuff(GameBuff::YINSHEN_BID);
    runFor(3000);
    hero->addBuff(GameBuff::YINSHEN_BID);
    runFor(7999);
    EXPECT_TRUE(hero->isHiding);
    runFor(1);
    EXPECT_FALSE(hero->isHiding);
    EXPECT_DOUBLE_EQ(hero->alpha(), 1);
    runFor(3000);
    EXPECT_FALSE(hero->isHiding);
    EXPECT_EQ(tracedCount("buff start 82100000 1110000011"), 2);
    EXPECT_EQ(tracedCount("buff end 82100000 1110000011"), 2);
}

// One over-time chain per fighter: the burn takes over from the poison, whose aura and
// icon stay to its own end.
TEST_F(BuffCountdownTest, ABurnReplacesThePoisonsTicksButNotItsEntry) {
    auto hero = mainHero();
    hero->addBuff(GameBuff::ZHONGDU_BID);
    runFor(2500);
    EXPECT_EQ(hero->roleVO->getHp(), 850 - 2 * 40);
    hero->addBuff(GameBuff::ZHUOSHAO_BID);
    runFor(1000);
    EXPECT_EQ(hero->roleVO->getHp(), 770 - 8);
    runFor(7499);  // 10999
    EXPECT_EQ(buffIds(*hero), (std::vector<std::string>{"82100018", "82100015"}));
    EXPECT_EQ(auraOf(*hero), GameBuff::ZHUOSHAO_BID);
    EXPECT_EQ(iconsOf(headRow()), (std::vector<std::string>{iconFile(82100018), iconFile(82100015)}));
    runFor(1);
    EXPECT_EQ(buffIds(*hero), std::vector<std::string>{"82100015"});
    EXPECT_EQ(iconsOf(headRow()), std::vector<std::string>{iconFile(82100015)});
    runFor(3000);
    EXPECT_EQ(hero->roleVO->getHp(), 770 - 10 * 8);
    EXPECT_EQ(hero->roleBuffSet.getLength(), 0u);
}

TEST_F(BuffCountdownTest, AnImmuneFighterStillBurns) {
    auto hero = fighter("1110000011", 11000001, RoleConst::PLAYER);
    hero->addBuff(GameBuff::ZHUOSHAO_BID);
    runFor(500);
    hero->addBuff(GameBuff::WUDI_BID);
    runFor(3000);
    EXPECT_TRUE(hero->isImmunity);
    EXPECT_EQ(hero->roleVO->getHp(), 850 - 3 * 8);
}

// The healing spreads over the living fighters of the bearer's side, each healed by its
// own maximum HP; the dead and the other side get nothing.
TEST_F(BuffCountdownTest, HealingReachesEveryLivingFighterOfTheSide) {
    traceLines();
    auto caster = fighter("1110000010", 11000001, RoleConst::PLAYER, 101, 33, 1000);
    auto poisoned = fighter("1110000021", 11000002, RoleConst::PLAYER, 101, 33, 500);
    auto dead = fighter("1110000032", 11000003, RoleConst::PLAYER, 101, 33, 500);
    auto enemy = fighter("3110000013", 11000001, RoleConst::NPC);
    for (const auto& actor : {caster, poisoned, dead, enemy}) actor->roleVO->setHp(300);
    dead->status = RoleConst::DIE;
    poisoned->addBuff(GameBuff::ZHONGDU_BID);
    runFor(1500);
    EXPECT_EQ(poisoned->roleVO->getHp(), 260);
    caster->addBuff(GameBuff::ZHILIAO_BID);
    EXPECT_EQ(buffIds(*poisoned), (std::vector<std::string>{"82100018", "82100017"}));
    EXPECT_EQ(auraOf(*poisoned), GameBuff::ZHILIAO_BID);
    runFor(10000);
    EXPECT_EQ(caster->roleVO->getHp(), 300 + 10 * 20);
    EXPECT_EQ(poisoned->roleVO->getHp(), 260 + 10 * 10);  // the poison's later ticks are gone
    EXPECT_EQ(dead->roleVO->getHp(), 300);
    EXPECT_EQ(enemy->roleVO->getHp(), 300);
    EXPECT_EQ(dead->roleBuffSet.getLength(), 0u);
    EXPECT_EQ(enemy->roleBuffSet.getLength(), 0u);
    EXPECT_EQ(tracedCount("buff start 82100017 1110000010"), 1);
    EXPECT_EQ(tracedCount("buff start 82100017 1110000021"), 1);
    EXPECT_EQ(tracedCount("buff start 82100017 1110000032"), 0);
    runFor(1000);
    EXPECT_EQ(tracedCount("buff end 82100017 1110000010"), 1);
    EXPECT_EQ(tracedCount("buff end 82100017 1110000021"), 1);
    EXPECT_EQ(caster->roleBuffSet.getLength(), 0u);
}

TEST_F(BuffCountdownTest, HealingCastAgainHealsAFighterThatCarriesItAnewOrNotAtAll) {
    traceLines();
    auto first = fighter("1110000010", 11000001, RoleConst::PLAYER, 101, 33, 1000);
    first->roleVO->setHp(100);
    first->addBuff(GameBuff::ZHILIAO_BID);
    runFor(2500);
    // A bearer casting it again: dropped, nobody heals anew.
    first->addBuff(GameBuff::ZHILIAO_BID);
    EXPECT_EQ(tracedCount("buff start 82100017 1110000010"), 1);
    // An ally without it casts: the first gets a new heal and a second countdown, but no
    // second entry.
    auto second = fighter("1110000021", 11000002, RoleConst::PLAYER, 101, 33, 1000);
    runFor(2500);  // 5000
    second->addBuff(GameBuff::ZHILIAO_BID);
    EXPECT_EQ(tracedCount("buff start 82100017 1110000010"), 2);
    EXPECT_EQ(buffIds(*first), std::vector<std::string>{"82100017"});
    runFor(6000);  // 11000: the first countdown takes the entry
    EXPECT_EQ(first->roleBuffSet.getLength(), 0u);
    runFor(5000);
    EXPECT_EQ(first->roleVO->getHp(), 100 + 15 * 20);  // 5 ticks of the first heal, 10 of the second
    EXPECT_EQ(tracedCount("buff end 82100017 1110000010"), 2);
}

// The walk-off after a won scene empties the buff set and resets the flags, but the
// countdowns run on: their ends come later and give back what each start added, also
// when the same kind was put on again in between.
TEST_F(BuffCountdownTest, AfterAWalkOffsClearingTheCountdownsStillEnd) {
    traceLines();
    auto hero = fighter("1110000010", 11000001, RoleConst::PLAYER, 100);
    hero->addBuff(GameBuff::WUSHUANG_BID);
    hero->addBuff(GameBuff::XUANYUN_BID);
    runFor(500);
    hero->clearBuffList();
    EXPECT_EQ(hero->roleBuffSet.getLength(), 0u);
    EXPECT_EQ(auraOf(*hero), kNoAura);
    EXPECT_TRUE(hero->isMayAttack && hero->isMaySkill && hero->isMayMove);
    EXPECT_EQ(hero->roleVO->getAtk(), 150);
    hero->addBuff(GameBuff::WUSHUANG_BID);  // the set no longer holds it
    EXPECT_EQ(hero->roleVO->getAtk(), 225);
    runFor(3500);  // the stun ends without an entry of its own
    EXPECT_EQ(tracedCount("buff end 82100012 1110000010"), 1);
    EXPECT_EQ(buffIds(*hero), std::vector<std::string>{"82100004"});
    EXPECT_EQ(auraOf(*hero), GameBuff::WUSHUANG_BID);
    runFor(6999);  // 10999
    EXPECT_EQ(hero->roleVO->getAtk(), 225);
    runFor(1);
    EXPECT_EQ(hero->roleVO->getAtk(), 175);
    runFor(500);
    EXPECT_EQ(hero->roleVO->getAtk(), 100);
    EXPECT_EQ(tracedCount("buff end 82100004 1110000010"), 2);
}

// Amounts come from the values at the start, cut toward zero, and each fighter gets back
// exactly what was added to it, whatever the order of the ends.
TEST_F(BuffCountdownTest, StatBuffsGiveBackExactlyWhatTheyAdded) {
    struct Step {
        int at;
        char who;
        int id;   // 0: a check of the attack
        int atk;
    };
    struct Case {
        int atkA, atkB;
        std::vector<Step> steps;
    };
    const int ws = GameBuff::WUSHUANG_BID, sq = GameBuff::SHAQI_BID;
    const Case cases[] = {
        {100, 50, {{0, 'A', ws, 0}, {100, 'A', 0, 150}, {500, 'A', sq, 0}, {600, 'A', 0, 255},
                   {8499, 'A', 0, 255}, {8500, 'A', 0, 150}, {11000, 'A', 0, 100}}},
        {100, 50, {{0, 'A', ws, 0}, {5000, 'A', sq, 0}, {5100, 'A', 0, 255}, {11000, 'A', 0, 205},
                   {13000, 'A', 0, 100}}},
        {200, 50, {{0, 'A', ws, 0}, {500, 'B', ws, 0}, {600, 'A', 0, 300}, {600, 'B', 0, 75},
                   {11000, 'A', 0, 200}, {11000, 'B', 0, 75}, {11500, 'B', 0, 50}}},
        {200, 50, {{0, 'B', ws, 0}, {500, 'A', ws, 0}, {11000, 'B', 0, 50}, {11000, 'A', 0, 300},
                   {11500, 'A', 0, 200}}},
        {101, 50, {{0, 'A', GameBuff::ZHANLI_BID, 0}, {100, 'A', 0, 51}, {9000, 'A', 0, 101}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        auto a = fighter("3110000011", 11000001, RoleConst::NPC, c.atkA);
        auto b = fighter("3110000012", 11000001, RoleConst::NPC, c.atkB);
        int now = 0;
        for (const Step& step : c.steps) {
            runFor(step.at - now);
            now = step.at;
            auto& actor = step.who == 'A' ? a : b;
            if (step.id) actor->addBuff(step.id);
            else EXPECT_EQ(actor->roleVO->getAtk(), step.atk) << step.at << step.who;
        }
        runFor(20000);
        EXPECT_EQ(a->roleVO->getAtk(), c.atkA);
        EXPECT_EQ(b->roleVO->getAtk(), c.atkB);
    }
}

// The paralysis gives back exactly the speed it took, so a boss placed one point faster
// than its unit comes out as fast as it went in.
TEST_F(BuffCountdownTest, ParalysisGivesBackTheSpeedItTook) {
    UserInfo::userVO->setSpeed(3);
    struct Case {
        int side, unitType, unitSpeed, placedSpeed, slowed;
    };
    const Case cases[] = {
        {RoleConst::PLAYER, RoleConst::UNIT_NORMAL, 5, 8, 4},
        {RoleConst::NPC, RoleConst::UNIT_NORMAL, 5, 5, 3},
        {RoleConst::NPC, RoleConst::UNIT_BOSS, 4, 5, 3},
        {RoleConst::NPC, RoleConst::UNIT_NORMAL, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placedSpeed * 10 + c.unitType);
        auto load = test_actors::spawn(0, 11000001, 850, 100, c.placedSpeed, c.unitType);
        auto actor = fighter(c.side == RoleConst::PLAYER ? "1110000010" : "3110000011", 11000001, c.side, 101, 33,
                             850, c.placedSpeed, load);
        actor->roleVO->setSpd(c.unitSpeed);
        EXPECT_EQ(actor->speed, c.placedSpeed);
        actor->addBuff(GameBuff::MABI_BID);
        EXPECT_EQ(actor->speed, c.slowed);
        runFor(4000);
        EXPECT_EQ(actor->speed, c.placedSpeed);
        actor->clearCharacter();
    }
}

}  // namespace
