// Casting: which requests are accepted, the cooldown and MP tests, the order of a cast,
// teleports and the range circle, the sprint, a robot's choice of slot, and the lookups.

#include "SkillFixture.h"
#include "battle/HudCardOf.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/SkillBtnItem.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/control/SkillControl.h"
#include "game/control/HeroControl.h"
#include "game/view/game/ui/UILayer.h"
#include "engine/utils/SceneUtil.h"
#include "platform/display/Shape.h"

#include <optional>
#include <vector>

namespace {

constexpr int kAttack = 41000010, kFirst = 41000011, kSecond = 41000012, kSpecial = 41000013;

// Gives three units the same four skills, so a slot number means the same skill id whoever casts:
// slot 0 is the attack, 1 and 2 are the two skills, 3 is the special. Their costs and cooldowns
// differ, which makes a mixed-up slot show in the MP left or in the waiting time.
class SkillCastingTest : public SkillFixture {
protected:
    SkillCastingTest() {
        unit(kMainHero, kAttack, kFirst, kSecond, kSpecial);
        unit(kPartner, kAttack, kFirst, kSecond, kSpecial);
        unit(kEnemy, kAttack, kFirst, kSecond, kSpecial);
        skill(kAttack, {});
        // Cooldowns are in seconds while the clock runs in milliseconds: cd 5 ends after 5000 ms.
        skill(kFirst, {.cd = 5, .mp = 30});
        skill(kSecond, {.cd = 10, .mp = 40});
        skill(kSpecial, {.cd = 20, .mp = 60});
        // The hero at x 500 and the enemy at x 1200 are 700 px apart, outside the 600 px a
        // teleport searches. A test that needs a target within reach has to move the enemy.
        hero = fighter("1" + std::to_string(kMainHero) + "0", kMainHero, RoleConst::PLAYER, 500, 500);
        enemy = fighter("3" + std::to_string(kEnemy) + "1", kEnemy, RoleConst::NPC, 1200, 500, 1);
        rebuildHud(*game);  // for the main hero's unit record
    }
    // A cast is recognised by the release time stored under the skill's id. The entry stays after
    // the cast ends, so a test that casts the same skill twice must clear the map or compare the
    // times.
    static bool cast(const Character& role, int skillId) { return role.skillReleaseTimeSet.find(skillId) != nullptr; }
    // Reads the layer from the game at each call, so it gives null once a test has dropped the
    // HUD.
    std::shared_ptr<UILayer> hud() const { return game->uiLayer; }

    std::shared_ptr<Character> hero, enemy;
};

TEST_F(SkillCastingTest, ARequestIsAcceptedInAFightForAFreeRoleOrAnAttackDuringItsCombo) {
    struct Case {
        int battle, status, slot;
        bool queued, accepted;
    };
    // Where two rows differ in one value, that value decides: the two ATTACK rows for slot 0 are
    // alike except for the queue, and only the one with a queued press is accepted.
    const std::vector<Case> cases{
        {GameConst::START, RoleConst::NORMAL, 1, false, true},
        {GameConst::START, RoleConst::MOVE, 2, false, true},
        {GameConst::START, RoleConst::MOVE, 0, false, true},
        {GameConst::REDEY, RoleConst::NORMAL, 1, false, false},
        {GameConst::PAUSE, RoleConst::NORMAL, 1, false, false},
        {GameConst::END, RoleConst::NORMAL, 0, false, false},
        {GameConst::START, RoleConst::ATTACK, 1, true, false},  // a skill during the combo
        {GameConst::START, RoleConst::ATTACK, 0, true, true},   // the attack pressed again
        {GameConst::START, RoleConst::ATTACK, 0, false, false},
        {GameConst::START, RoleConst::HURT, 0, false, false},
        {GameConst::START, RoleConst::SKILL_ATTACK_1, 3, false, false},
        {GameConst::START, RoleConst::NORMAL, 5, false, false},  // no such slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("battle " + std::to_string(c.battle) + " role " + std::to_string(c.status) + " slot " +
                     std::to_string(c.slot));
        // A new role for each case starts without release times, so neither a cooldown nor an
        // earlier cast can leak into the result.
        auto role = fighter("1" + std::to_string(kPartner) + "1", kPartner, RoleConst::PLAYER, 300, 500, 1);
        role->status = c.status;
        if (c.queued) role->pressAtkQueue = {1};
        FightInfo::gameStatus = c.battle;
        SkillControl::onSkill(role, c.slot);
        // The battle state is global. Putting START back at once keeps a PAUSE or END row from
        // reaching the cases after it.
        FightInfo::gameStatus = GameConst::START;
        // A slot that does not exist gives id 0. The id != 0 test then counts the request as
        // refused without looking in the map.
        const int id = SkillControl::getSkillId(role->roleVO.get(), c.slot);
        EXPECT_EQ(id != 0 && cast(*role, id), c.accepted);
    }
    SkillControl::onSkill(nullptr, 1);  // no role: nothing
}

TEST_F(SkillCastingTest, TheCostIsTakenAtOnceAndTooLittleMpRefusesWithAMessageForTheMainHeroOnly) {
    // Exactly the cost of the first skill: 30 MP passes and leaves 0, so the MP test includes its
    // bound.
    hero->roleVO->setMag(30);
    // The bar starts at 30 as well, so the 0 read below shows that the cast itself updated it.
    hud()->headView->setMpBarValue(30);
    SkillControl::onSkill(hero, SkillConst::SKILL_EX1);
    EXPECT_TRUE(cast(*hero, kFirst));
    EXPECT_EQ(hero->roleVO->getMag(), 0);
    EXPECT_EQ(hud()->headView->mpBar->value(), 0);

    // The first cast left the role busy, and a busy role is refused whatever its MP. Freeing it
    // makes the missing point of MP (39 against 40) the only reason left.
    hero->status = RoleConst::NORMAL;
    hero->roleVO->setMag(39);
    SkillControl::onSkill(hero, SkillConst::SKILL_EX2);
    EXPECT_FALSE(cast(*hero, kSecond));
    EXPECT_EQ(hero->roleVO->getMag(), 39);
    EXPECT_EQ(popMessages("INFO_MP_INSUFFICIENT"), 1);

    auto partner = fighter("1" + std::to_string(kPartner) + "1", kPartner, RoleConst::PLAYER, 300, 500, 1);
    partner->roleVO->setMag(39);
    SkillControl::onSkill(partner, SkillConst::SKILL_EX2);
    EXPECT_FALSE(cast(*partner, kSecond));
    // The count still includes the hero's own message, so 1 means that the partner added none.
    EXPECT_EQ(popMessages("INFO_MP_INSUFFICIENT"), 1);
}

TEST_F(SkillCastingTest, ANeverUsedSkillIsReadyAndACoolingOneIsRefusedSilently) {
    // At 0 ms: a skill never used does not wait out its cooldown from the program's start.
    SkillControl::onSkill(hero, SkillConst::SKILL_SPL);
    ASSERT_TRUE(cast(*hero, kSpecial));
    EXPECT_EQ(hero->roleVO->getMag(), 40);
    // Copied out of the map, because a later cast of the same skill overwrites the entry.
    const std::int64_t usedAt = *hero->skillReleaseTimeSet.find(kSpecial);

    hero->status = RoleConst::NORMAL;
    hero->roleVO->setMag(100);
    runFor(19999);
    // With the role free and 100 MP in hand, only the cooldown can refuse: 19999 ms is one short
    // of the 20 s.
    hero->status = RoleConst::NORMAL;
    SkillControl::onSkill(hero, SkillConst::SKILL_SPL);
    EXPECT_EQ(*hero->skillReleaseTimeSet.find(kSpecial), usedAt);
    EXPECT_EQ(hero->roleVO->getMag(), 100);
    EXPECT_EQ(popMessages("INFO_MP_INSUFFICIENT"), 0);
    // The last millisecond completes the cooldown, and a cast at exactly 20000 ms is accepted. The
    // new release time shows that it took place, since cast() would be true from the first one.
    runFor(1);
    SkillControl::onSkill(hero, SkillConst::SKILL_SPL);
    EXPECT_EQ(*hero->skillReleaseTimeSet.find(kSpecial), usedAt + 20000);

    // The test compares the elapsed seconds as a fraction.
    HashMap<std::int64_t> book;
    // 2999 ms is 2.999 s and must fail against 3. Rounding to whole seconds would let it through.
    book.put(7, clock.nowMs() - 2999);
    EXPECT_FALSE(SkillControl::checkIsCdTime(book, 7, 3));
    book.put(7, clock.nowMs() - 3000);
    EXPECT_TRUE(SkillControl::checkIsCdTime(book, 7, 3));
    // Id 8 was never put in the map, and a missing entry counts as ready.
    EXPECT_TRUE(SkillControl::checkIsCdTime(book, 8, 3));
}

TEST_F(SkillCastingTest, ACastStartsTheSlotsAnimationWithItsSoundTakesTheBuffAndSweepsOnlyForTheMainHero) {
    withBuffs();
    // Registers the first skill again with a buff and a sound, keeping its cooldown and cost.
    skill(kFirst, {.cd = 5, .mp = 30, .buff = 82100003, .sound = 4});
    SkillControl::onSkill(hero, SkillConst::SKILL_EX1);
    EXPECT_EQ(hero->status, RoleConst::SKILL_ATTACK_1);
    EXPECT_EQ(tracedCount("buff start 82100003 " + hero->objKey), 1);
    SkillControl::onSkill(hero, SkillConst::SKILL_ATTACK);  // busy: refused
    // Frees the role so that the second press is accepted. The single attack cast counted below is
    // this one; the press before it left no trace.
    hero->status = RoleConst::NORMAL;
    SkillControl::onSkill(hero, SkillConst::SKILL_ATTACK);
    // The first skill's sweep; the attack has none.
    EXPECT_TRUE(hud()->btnView->item(SkillConst::SKILL_EX1)->sweeping());
    EXPECT_FALSE(hud()->btnView->item(SkillConst::SKILL_ATTACK)->sweeping());
    // The prefix count takes in sweeps of any slot, the next line only that of slot 1. Both being
    // 1 means that the attack started none.
    EXPECT_EQ(tracedStarting("cooldown "), 1);
    EXPECT_EQ(tracedCount("cooldown 1"), 1);
    EXPECT_EQ(tracedCount("cast " + std::to_string(kFirst) + " by " + hero->objKey), 1);
    EXPECT_EQ(tracedCount("cast " + std::to_string(kAttack) + " by " + hero->objKey), 1);

    auto partner = fighter("1" + std::to_string(kPartner) + "1", kPartner, RoleConst::PLAYER, 300, 500, 1);
    SkillControl::onSkill(partner, SkillConst::SKILL_EX1);
    EXPECT_TRUE(cast(*partner, kFirst));
    // Still the hero's one sweep: the partner's cast was accepted but did not touch the HUD.
    EXPECT_EQ(tracedStarting("cooldown "), 1);

    // With no HUD the cast goes on.
    game->uiLayer.reset();
    enemy->roleVO->setMag(100);
    SkillControl::onSkill(enemy, SkillConst::SKILL_EX1);
    EXPECT_TRUE(cast(*enemy, kFirst));
    // 100 − 30: an enemy pays the same cost as a hero, and the charge does not depend on a HUD
    // being there.
    EXPECT_EQ(enemy->roleVO->getMag(), 70);
}

TEST_F(SkillCastingTest, ATeleportLandsFivePixelsBehindTheNearestOpponentWithinSixHundredPixels) {
    skill(kFirst, {.mode = RoleConst::MOVE_TELEPORT});
    struct Case {
        int facing;
        double opponentX, landsX;
    };
    // Behind is the side the opponent faces away from. Facing left at x 900 puts the hero at 900 +
    // 5 = 905, facing right at 900 − 5 = 895.
    const std::vector<Case> cases{
        {RoleConst::LEFT, 900, 905},
        {RoleConst::RIGHT, 900, 895},
        {RoleConst::LEFT, 1100, 500},  // exactly 600 px away: not found, cast on the spot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opponentX);
        hero->setPosition(500, 500);
        hero->status = RoleConst::NORMAL;
        // Without this the second case would meet the cooldown of the first, and cast() would
        // report the old entry.
        hero->skillReleaseTimeSet.clear();
        enemy->setPosition(c.opponentX, 520);
        enemy->direction(c.facing);
        SkillControl::onSkill(hero, SkillConst::SKILL_EX1);
        EXPECT_TRUE(cast(*hero, kFirst));
        EXPECT_DOUBLE_EQ(hero->x(), c.landsX);
        // A landing also takes over the opponent's y of 520. With no target in reach both
        // coordinates stay at 500.
        EXPECT_DOUBLE_EQ(hero->y(), c.landsX == 500 ? 500 : 520);
    }
}

TEST_F(SkillCastingTest, AnAreaSkillShowsItsReachForASecondUnlessItTeleports) {
    // Counts the shapes directly under the item layer and checks the size of each on the way. A
    // dist of 3 gives a radius of 150 px, so the expected width is 300 + 4 = 304, within 1 px.
    auto circles = [this] {
        int n = 0;
        for (const auto& child : scene->itemLayer->children())
            if (auto shape = std::dynamic_pointer_cast<qv::Shape>(child)) {
                ++n;
                EXPECT_NEAR(shape->width(), 2 * 3 * 50 + 4, 1);  // radius dist × 50, outlined 4 px
            }
        return n;
    };
    skill(kFirst, {.kind = SkillConst::BIGRANGE_HIT, .dist = 3});
    SkillControl::onSkill(hero, SkillConst::SKILL_EX1);
    EXPECT_EQ(circles(), 1);
    // The circle is still there at 999 ms and gone at 1000 ms.
    runFor(999);
    EXPECT_EQ(circles(), 1);
    runFor(1);
    EXPECT_EQ(circles(), 0);

    skill(kSecond, {.kind = SkillConst::BIGRANGE_HIT, .dist = 3, .mode = RoleConst::MOVE_TELEPORT});
    hero->status = RoleConst::NORMAL;
    SkillControl::onSkill(hero, SkillConst::SKILL_EX2);
    // Checked before the circles: a refused request would show none either, and the zero below
    // would prove nothing.
    EXPECT_TRUE(cast(*hero, kSecond));
    EXPECT_EQ(circles(), 0);
}

TEST_F(SkillCastingTest, ASprintCostsFiftyMpOnceASecondAndGoesTheLastWayTheStickPointed) {
    // For the calls that hand the report over directly instead of leaving it in joyObj.
    const JoyStickReport right{1, Point{1, 0}, 0};
    // The last report is static and outlives a test, so one left behind by another test must go
    // first.
    SkillControl::joyObj.reset();
    SkillControl::onSkill(hero, SkillConst::SKILL_SPRINT);  // no report yet: nothing
    EXPECT_EQ(hero->status, RoleConst::NORMAL);

    // The release report keeps the last direction.
    SkillControl::joyObj = JoyStickReport{0, Point{-1, 0}, 180};
    // 50 MP is exactly the price of a sprint and leaves 0.
    hero->roleVO->setMag(50);
    hud()->headView->setMpBarValue(50);
    SkillControl::onSkill(hero, SkillConst::SKILL_SPRINT);
    EXPECT_EQ(hero->status, RoleConst::SPRINT);
    EXPECT_EQ(hero->direction(), RoleConst::LEFT);
    EXPECT_EQ(hero->roleVO->getMag(), 0);
    EXPECT_EQ(hud()->headView->mpBar->value(), 0);
    EXPECT_EQ(soundsNamed(SoundManager::sprintSound), 1);

    struct Case {
        const char* what;
        int mp;
        std::int64_t after;  // ms since the last sprint
        bool morphed;
        bool sprints;
        int messages;
    };
    // A refusing row breaks one condition only. At 49 MP the last sprint is 5 s back, and the
    // morphed role has both the time and the MP. Only the lack of MP sends a message.
    const std::vector<Case> cases{
        {"within a second", 100, 999, false, false, 0},
        {"a second later", 100, 1000, false, true, 0},
        {"49 MP", 49, 5000, false, false, 1},
        {"morphed", 100, 5000, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages and view are emptied before each case, so the count below belongs to that case
        // alone.
        UIAlert::reset();
        SceneUtil::clearDisplayList(ViewManager::mainView().get(), false);
        ViewManager::initLayers(*stage);
        hero->status = RoleConst::NORMAL;
        // The sprint's release time sits in the same map as those of the skills, under the slot
        // constant instead of a skill id.
        hero->skillReleaseTimeSet.put(SkillConst::SKILL_SPRINT, clock.nowMs() - c.after);
        hero->roleVO->setMag(c.mp);
        hero->isMorph = c.morphed;
        SkillControl::doCharacterSprint(hero, SkillConst::SKILL_SPRINT, right);
        EXPECT_EQ(hero->status == RoleConst::SPRINT, c.sprints);
        EXPECT_EQ(popMessages("INFO_MP_INSUFFICIENT"), c.messages);
    }
    // Any role short of MP is told; auto-battle or a role that may not move sends none.
    hero->isMorph = false;
    // The last case left no message, so the 1 below is the enemy's. A skill refused for lack of MP
    // tells only the main hero; a sprint tells an enemy too.
    enemy->roleVO->setMag(10);
    SkillControl::doCharacterSprint(enemy, SkillConst::SKILL_SPRINT, right);
    EXPECT_EQ(popMessages("INFO_MP_INSUFFICIENT"), 1);
    FightInfo::aotumaticBattle = true;
    hero->status = RoleConst::NORMAL;
    // The hero is free, has 100 MP, last sprinted 5 s ago, and joyObj still holds the release
    // report. Only the auto-battle flag is left to refuse the sprint.
    hero->roleVO->setMag(100);
    SkillControl::onSkill(hero, SkillConst::SKILL_SPRINT);
    EXPECT_EQ(hero->status, RoleConst::NORMAL);
}

TEST_F(SkillCastingTest, ARobotPicksItsSlotByItsAbilitiesHpMpAndCooldowns) {
    struct Case {
        const char* what;
        int side;
        bool mayAttack, maySkill;
        int hp;  // of 1000
        int mp;
        // The random numbers handed out, in order. An empty list means that the rules must settle
        // the slot without drawing.
        std::vector<int> draws;
        int pick;
    };
    // An enemy that may do both attacks without drawing while above 90 % of its HP: 910 of 1000
    // does, 900 does not. A party role draws even at full HP, and so does an enemy that may not
    // attack. With 49 MP the drawn slot 2 turns into the attack although that skill costs 40, so
    // this test is stricter than the cost.
    const std::vector<Case> cases{
        {"may not attack", RoleConst::NPC, false, true, 1000, 100, {3}, 3},
        {"may not use skills", RoleConst::NPC, true, false, 500, 100, {}, 0},
        {"enemy above 90 %", RoleConst::NPC, true, true, 910, 100, {}, 0},
        {"enemy at 90 %", RoleConst::NPC, true, true, 900, 100, {1}, 1},
        {"enemy at 70 %", RoleConst::NPC, true, true, 700, 100, {3}, 3},
        {"enemy at 30 %", RoleConst::NPC, true, true, 300, 100, {1}, 1},
        {"enemy at 30 %, the special", RoleConst::NPC, true, true, 300, 100, {3}, 3},
        {"enemy with 49 MP", RoleConst::NPC, true, true, 300, 49, {2}, 0},
        {"party role", RoleConst::PLAYER, true, true, 1000, 100, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto role = c.side == RoleConst::NPC ? enemy : hero;
        role->isMayAttack = c.mayAttack;
        role->isMaySkill = c.maySkill;
        role->roleVO->setMaxHp(1000);
        role->roleVO->setHp(c.hp);
        role->roleVO->setMag(c.mp);
        MyNumberUtil::Scripted::give(c.draws);
        SkillControl::setCharacterCurrSkill(role);
        // Nothing left over shows that the choice drew as many numbers as the case expects.
        EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
        EXPECT_EQ(role->currSkillType, c.pick);
        // The slot and its effect must change together, or the robot would act on one skill with
        // the data of another.
        EXPECT_EQ(role->effect, SkillControl::getSkillEffect(role->roleVO.get(), c.pick));
        // The hero and enemy are shared by the cases and used again after the loop, so the flags
        // are restored.
        role->isMayAttack = role->isMaySkill = true;
    }
    // A maximum of 0 counts as no HP left.
    enemy->roleVO->setMaxHp(0);
    enemy->roleVO->setMag(100);
    MyNumberUtil::Scripted::give({1});
    SkillControl::setCharacterCurrSkill(enemy);
    EXPECT_EQ(enemy->currSkillType, 1);
    // A cooling skill becomes the attack.
    enemy->skillReleaseTimeSet.put(kSecond, clock.nowMs());
    MyNumberUtil::Scripted::give({2});
    SkillControl::setCharacterCurrSkill(enemy);
    EXPECT_EQ(enemy->currSkillType, 0);
}

TEST_F(SkillCastingTest, APartyRobotBelowASlotsLevelRepicksAmongTheFirstTwoAfterTheMpTest) {
    // Level 4 is below the 5 that slot 2 asks for and the 10 of slot 3, so either draw is turned
    // down and a second number chooses again.
    HeroControl::setHeroInfo(kMainHero, 4, 0);
    for (int drawn : {2, 3}) {
        MyNumberUtil::Scripted::give({drawn, 1});
        SkillControl::setCharacterCurrSkill(hero);
        EXPECT_EQ(hero->currSkillType, 1);
    }
    // The repick follows the MP test, so it may name the first skill with too little MP.
    hero->roleVO->setMag(20);
    // One number is enough here: the MP test turns 1 into slot 0, which level 4 allows, so no
    // second draw follows.
    MyNumberUtil::Scripted::give({1});
    SkillControl::setCharacterCurrSkill(hero);
    EXPECT_EQ(hero->currSkillType, 0);  // 20 MP: the attack, unlocked at level 1
    // Level 10 is just what slot 3 asks for, so the drawn 3 stands.
    HeroControl::setHeroInfo(kMainHero, 10, 0);
    hero->roleVO->setMag(100);
    MyNumberUtil::Scripted::give({3});
    SkillControl::setCharacterCurrSkill(hero);
    EXPECT_EQ(hero->currSkillType, 3);

    // A slot without a skill record keeps its pick, and has no group.
    unit(kPartner, kAttack, kFirst, 0, 0);
    auto partner = fighter("1" + std::to_string(kPartner) + "1", kPartner, RoleConst::PLAYER, 300, 500, 1);
    // Level 1 would be too low for slot 3, but its skill id is 0, so there is no record whose
    // level could turn the pick down.
    HeroControl::setHeroInfo(kPartner, 1, 0);
    MyNumberUtil::Scripted::give({3});
    SkillControl::setCharacterCurrSkill(partner);
    EXPECT_EQ(partner->currSkillType, 3);
    EXPECT_EQ(partner->effect, nullptr);
}

TEST_F(SkillCastingTest, LookupsReadTheTemplateAndNameEachGroupKind) {
    // Slots 0 to 3 open at levels 1, 1, 5 and 10. Slot 4 holds no skill and gives 0.
    EXPECT_EQ((std::vector<int>{SkillControl::getSkillUnlockLv(0), SkillControl::getSkillUnlockLv(1),
                                SkillControl::getSkillUnlockLv(2), SkillControl::getSkillUnlockLv(3),
                                SkillControl::getSkillUnlockLv(4)}),
              (std::vector<int>{1, 1, 5, 10, 0}));
    hero->roleVO->setSkillEx1(kSpecial);  // the live copy changes; the template does not
    EXPECT_EQ(SkillControl::getSkillVO(kMainHero, 1)->getId(), kFirst);
    EXPECT_EQ(SkillControl::getSkillVO(kMainHero, 4), nullptr);
    EXPECT_EQ(SkillControl::getSkillVO(12345678, 1), nullptr);
    // The live record now holds the special in slots 1 and 3, and the lower slot is the answer.
    EXPECT_EQ(SkillControl::getSkillType(hero->roleVO.get(), kSpecial), 1);

    const std::vector<std::pair<int, const char*>> kinds{{SkillConst::ONLY_HIT, "TXT_MELEE_ATTACK"},
                                                         {SkillConst::FLY_HIT, "TXT_FLIGHT_PROPS"},
                                                         {SkillConst::REMOTE_HIT, "TXT_REMOTE_ATTACK"},
                                                         {SkillConst::BIGRANGE_HIT, "TXT_RANGE_ATTACK"}};
    for (const auto& [kind, key] : kinds) {
        // Registering the second skill again replaces its kind, and the name must follow the new
        // record.
        skill(kSecond, {.kind = kind});
        EXPECT_EQ(SkillControl::getEffectTypeName(hero->roleVO.get(), 2), ResourceUtil::getLanguageStr(key));
    }
    // A kind without a name gives no value rather than an empty text, and so does a slot without a
    // skill.
    skill(kSecond, {.kind = 9});
    EXPECT_EQ(SkillControl::getEffectTypeName(hero->roleVO.get(), 2), std::nullopt);
    EXPECT_EQ(SkillControl::getEffectTypeName(hero->roleVO.get(), 4), std::nullopt);
}

}  // namespace
