// The settlement of a stage (GameControl::setOverRewardInfo) and the party's experience
// (setRoleExp): stars, score, experience and gold, the stage's records, the stages opened,
// the heroes unlocked at fixed stages, the item rewards, and a defeat.

#include "FlowFixture.h"

#include "engine/conf/ItemConst.h"
#include "engine/ui/UIAlert.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/ItemInfo.h"

namespace {

// Settles stages directly instead of waiting for the result window, so a test can fix the kills,
// the time and the outcome itself. Each test starts a battle first, because the settlement looks
// at the heroes standing in it as well as at the reward record.
class SettlementTest : public FlowFixture {
protected:
    // A won stage, settled: `kills` enemies down in a minute of fighting.
    void settleWin(int kills = 4) {
        UserInfo::rewardVO->killCount = kills;
        UserInfo::rewardVO->gameTime = 60000;
        // This status picks the branch: STAT_VICTORY pays out, STAT_FAILURE is the defeat tested
        // further down. It has to be set before the call, which settles at once.
        FightInfo::fightStatus = GameConst::STAT_VICTORY;
        GameControl::setOverRewardInfo();
    }
    static int stars() { return UserInfo::rewardVO->evaluate; }
};

TEST_F(SettlementTest, StarsCountTheMainHerosDeathsAndWhetherThisBattlesPartyStandsWhole) {
    struct Case {
        const char* what;
        std::vector<int> partners;
        bool partnerFalls, mainFallsAndIsRevived, mainFallsForGood, partnerJoinsAfterLoad;
        int stars;
    };
    // Within this table a win loses one of 3 stars if the main hero has died and one if this
    // battle's party is not whole at the end. Fell and revived gives 3 - 1 = 2; fell for good
    // fails on both counts and gives 1.
    const std::vector<Case> cases{
        {"no partners, never fell", {}, false, false, false, false, 3},
        {"a partner fallen", {kPartner, kSecond}, true, false, false, false, 2},
        {"fell once, revived, all standing", {kPartner}, false, true, false, false, 2},
        {"fell and not revived", {kPartner}, false, false, true, false, 1},
        // The replay after stage 1's first win: the profile has a partner this battle lacks.
        {"a partner added after the load", {}, false, false, false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case paid out experience and may have added a partner; either would change
        // the hero's 600 HP or the party, so each case gets a fresh profile.
        UserInfo::userVO = UserInfo::newProfile();
        // 5000 covers the 3000 a revival costs; with 0 the fall stays final.
        UserInfo::userVO->setGold(c.mainFallsAndIsRevived ? 5000 : 0);
        for (int id : c.partners) UserInfo::userVO->getPartnerHeros().put(id, id);
        startBattle();
        if (c.partnerFalls) actor(key(1, kPartner, 1))->doDie();
        if (c.mainFallsAndIsRevived) {
            FightInfo::mainHero->doDie();
            UIAlert::doClose(UIAlert::YES);
        }
        if (c.mainFallsForGood) FightInfo::mainHero->doDie();
        // Added only after the load, this partner never entered the battle, so he must not count
        // as missing from it.
        if (c.partnerJoinsAfterLoad) UserInfo::userVO->getPartnerHeros().put(kPartner, kPartner);
        // A hero who fell for good leaves mainHero null, hence the guard here and the 0 % below.
        if (FightInfo::mainHero) FightInfo::mainHero->roleVO->setHp(300);  // 300 of 600: 50 %
        settleWin();
        EXPECT_EQ(stars(), c.stars);
        const int hpPercent = c.mainFallsForGood ? 0 : 50;
        // Four kills and half the HP give 200 + 500 + 1000 = 1700, or 1200 with the main hero
        // gone. The stars do not enter the score but multiply the experience: 240 for three, 80
        // for one.
        EXPECT_EQ(UserInfo::rewardVO->score, 4 * 50 + hpPercent * 10 + 1000);
        EXPECT_EQ(UserInfo::rewardVO->exp, c.stars * 1 * 2 * 4 * 10);
        GameControl::exitGame();
        UIAlert::reset();
        // The win opened stage 2 and stored its stars and score; all of it is put back so that the
        // next case is a first win again, with no earlier best.
        GameInfo::levelOpenId = 1;
        troop->setEvaluate(0);
        troop->setScore(0);
    }
}

TEST_F(SettlementTest, AWinAddsExperienceAndGoldKeepsTheBestAndOpensTheNextStage) {
    startBattle();
    const int gold = UserInfo::userVO->getGold();
    settleWin(0);
    // No kills: no experience, and the gold of the stars all the same.
    EXPECT_EQ(stars(), 3);
    EXPECT_EQ(UserInfo::rewardVO->exp, 0);
    EXPECT_EQ(UserInfo::rewardVO->gold, 3 * 1 * 120);
    EXPECT_EQ(UserInfo::userVO->getGold(), gold + 360);
    EXPECT_EQ(tracedCount("settle stage 1 won: 3 stars, score " + std::to_string(UserInfo::rewardVO->score) +
                          ", exp 0, gold 360"),
              1);
    EXPECT_EQ(GameInfo::levelOpenId, 2);
    EXPECT_EQ(tracedCount("stage 2 opened"), 1);
    EXPECT_TRUE(troop->getIsOpen());
    const int best = UserInfo::rewardVO->score;
    // The records are keyed by the stage id as text and hold the stars first, then the score.
    EXPECT_EQ(GameInfo::levelStatSet["1"], (nlohmann::ordered_json{3, best}));

    // A lower replay keeps the best stars and score; the stage stays the second open.
    GameControl::reStartGame();
    walkIn();
    // Without gold the lone hero's fall loses the scene at once, with no revival box left waiting.
    UserInfo::userVO->setGold(0);
    FightInfo::mainHero->doDie();
    UserInfo::rewardVO->dieCount = 1;
    // settleWin sets only the fight status, so the game status is put back by hand after the
    // defeat that the fall brought.
    FightInfo::gameStatus = GameConst::START;
    settleWin(0);
    EXPECT_EQ(stars(), 2);
    EXPECT_LT(UserInfo::rewardVO->score, best);
    EXPECT_EQ(UserInfo::rewardVO->bestScore, best);
    EXPECT_EQ(troop->getScore(), best);
    // The stage's record only moves upwards: the 2 stars of this replay leave the 3 in place.
    EXPECT_EQ(troop->getEvaluate(), 3);
    EXPECT_EQ(GameInfo::levelStatSet["1"], (nlohmann::ordered_json{3, best}));
    EXPECT_EQ(GameInfo::levelOpenId, 2);
}

TEST_F(SettlementTest, TheFirstWinsOfStagesOneAndFourUnlockAHeroWhoJoinsOnlyWhereThereIsRoom) {
    struct Case {
        int stage, unlocked;
        int mainHero;
        std::vector<int> partners;
        bool joins;
    };
    // The hero is unlocked in every row, but he joins only if fewer than two partners are there
    // and he is neither the leader nor a partner already. With kSecond and 11000005 both places
    // are taken, so kPartner is unlocked and stays out.
    const std::vector<Case> cases{
        {1, kPartner, kMain, {}, true},
        {1, kPartner, kMain, {kSecond}, true},
        {1, kPartner, kMain, {kSecond, 11000005}, false},
        {1, kPartner, kPartner, {}, false},  // he leads the party already
        {4, kSecond, kMain, {kPartner}, true},
        {4, kSecond, kSecond, {kPartner}, false},
        {4, kSecond, kMain, {kSecond}, false},  // a partner already
    };
    // One battle serves all rows, since unlocking goes by the profile and the stage id, which each
    // row replaces, and not by the heroes on the field.
    startBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.mainHero) + " " + std::to_string(c.partners.size()));
        UserInfo::userVO = UserInfo::newProfile();
        UserVO& user = *UserInfo::userVO;
        user.setMainHero(c.mainHero);
        for (int id : c.partners) user.getPartnerHeros().put(id, id);
        troop->setId(c.stage);
        // A win counts as the first only while its stage is the furthest one open, so the two ids
        // have to match.
        GameInfo::levelOpenId = c.stage;
        traced.clear();
        settleWin();
        EXPECT_TRUE(user.getUnlockHeros().containsKey(c.unlocked));
        EXPECT_EQ(tracedCount("hero " + std::to_string(c.unlocked) + " unlocked"), 1);
        EXPECT_EQ(tracedCount("hero " + std::to_string(c.unlocked) + " joins the party"), c.joins ? 1 : 0);
        const bool wasPartner = std::find(c.partners.begin(), c.partners.end(), c.unlocked) != c.partners.end();
        // A hero who was a partner before stays one, so the last row expects him in the party
        // although nothing was traced as joining.
        EXPECT_EQ(user.getPartnerHeros().containsKey(c.unlocked), c.joins || wasPartner);
        EXPECT_LE(user.getPartnerCount(), 2);
        EXPECT_FALSE(user.getPartnerHeros().containsKey(user.getMainHero()));
    }
    // A later win of stage 1 opens nothing and unlocks nobody.
    troop->setId(1);
    // With stage 3 open, a win of stage 1 is a replay. The prefix "hero " below covers both the
    // unlocking and the joining trace.
    GameInfo::levelOpenId = 3;
    traced.clear();
    settleWin();
    EXPECT_EQ(GameInfo::levelOpenId, 3);
    EXPECT_EQ(tracedStarting("hero "), 0);
    EXPECT_EQ(tracedStarting("stage "), 0);
}

TEST_F(SettlementTest, AHardFirstWinDoublesTheRewardsAndListsTheBottlesThenTheNewLevelsItems) {
    for (auto [id, lv] : {std::pair{21000001, 2}, std::pair{21000002, 3}, std::pair{21000003, 2}}) {
        auto item = std::make_shared<EquipVO>();
        item->setId(id);
        item->setLv(lv);
        ItemInfo::equipList.push_back(item);
    }
    GameInfo::gameDifficulty = 2;
    startBattle();
    settleWin(4);
    EXPECT_EQ(stars(), 3);
    // 240 experience and 360 gold as on normal difficulty, each doubled: 480 and 720.
    EXPECT_EQ(UserInfo::rewardVO->exp, 3 * 2 * 40 * 2);
    EXPECT_EQ(UserInfo::rewardVO->gold, 3 * 120 * 2);
    EXPECT_EQ(GameInfo::hardLevelOpenId, 2);
    EXPECT_EQ(tracedCount("hard stage 2 opened"), 1);
    // Hard wins have their own open stage and their own records; the normal ones must stay
    // untouched.
    EXPECT_EQ(GameInfo::levelOpenId, 1);
    EXPECT_EQ(GameInfo::hardLevelStatSet["1"][0], 3);
    EXPECT_TRUE(GameInfo::levelStatSet.empty());
    // 480 experience from level 1 passes levels 1 (40) and 2 (220): the bottles, each with
    // the stars, then the item of level 3; those of level 2, passed over, are not listed.
    EXPECT_EQ(UserInfo::userVO->getLv(), 3);
    const std::vector<std::array<int, 2>> listed{{ItemConst::EXP_BOTTLE, 3}, {ItemConst::SPIRIT_MAGIC, 3}, {21000002, 1}};
    EXPECT_EQ(UserInfo::rewardVO->rewardList, listed);
    // The item list is static and outlives the test, so it is emptied before another test levels
    // up.
    ItemInfo::equipList.clear();
}

TEST_F(SettlementTest, ALevelUpListsTheItemsOfTheLevelReached) {
    auto item = std::make_shared<EquipVO>();
    item->setId(21000009);
    item->setLv(2);
    ItemInfo::equipList.push_back(item);
    startBattle();
    // The 60 pass the 40 of level 1 and leave 20, short of the 220 for level 3. This is a first
    // win too, but on normal difficulty no bottles are listed.
    settleWin(1);  // 3 × 2 × 10 = 60 experience: level 2
    EXPECT_EQ(UserInfo::userVO->getLv(), 2);
    EXPECT_EQ(UserInfo::rewardVO->rewardList, (std::vector<std::array<int, 2>>{{21000009, 1}}));
    ItemInfo::equipList.clear();
}

TEST_F(SettlementTest, ADefeatOnlyTakesTheRewardsGoldAndKeepsTheCoinsInTheProfile) {
    startBattle();
    troop->setScore(777);
    troop->setEvaluate(2);
    UserInfo::rewardVO->gold = 120;  // coins picked up
    UserInfo::rewardVO->exp = 15;
    const int gold = UserInfo::userVO->getGold();
    FightInfo::fightStatus = GameConst::STAT_FAILURE;
    GameControl::setOverRewardInfo();
    // Only the amount shown as reward is cleared. The profile is compared with its value from
    // before the settlement, so nothing may be taken back from it.
    EXPECT_EQ(UserInfo::rewardVO->gold, 0);
    // The best score comes from the stage's record even in a defeat, while this attempt's stars
    // stay 0 and the recorded 2 are kept.
    EXPECT_EQ(UserInfo::rewardVO->bestScore, 777);
    EXPECT_EQ(UserInfo::rewardVO->exp, 15);
    EXPECT_EQ(UserInfo::rewardVO->evaluate, 0);
    EXPECT_EQ(UserInfo::userVO->getGold(), gold);
    EXPECT_EQ(troop->getEvaluate(), 2);
    EXPECT_EQ(GameInfo::levelOpenId, 1);
    EXPECT_TRUE(GameInfo::levelStatSet.empty());
    EXPECT_EQ(tracedCount("settle stage 1 lost"), 1);
}

TEST_F(SettlementTest, EveryHeroTakesTheWholeExperienceAndMayRiseSeveralLevelsAtOnce) {
    partners({kPartner, kSecond});
    startBattle();
    HeroControl::setHeroInfo(kSecond, 2, 100);
    // The 500 are not shared out: each of the three heroes gets all of them, and the reward record
    // is set to the same 500.
    GameControl::setRoleExp(500);
    EXPECT_EQ(UserInfo::rewardVO->exp, 500);
    // Level 1 with 0: passes 40 and 220, 240 left at level 3 (threshold 580).
    EXPECT_EQ(UserInfo::userVO->getLv(), 3);
    // 500 - 40 - 220 = 240. The profile's own level and experience must agree with the main hero's
    // entry checked next.
    EXPECT_EQ(UserInfo::userVO->getExp(), 240);
    const auto main = HeroControl::getHeroInfo(kMain);
    EXPECT_EQ(main->lv, 3);
    EXPECT_EQ(main->exp, 240);
    EXPECT_EQ(HeroControl::getHeroInfo(kPartner)->lv, 3);
    // Level 2 with 100 + 500: passes 220, 380 left at level 3.
    EXPECT_EQ(HeroControl::getHeroInfo(kSecond)->lv, 3);
    EXPECT_EQ(HeroControl::getHeroInfo(kSecond)->exp, 380);
    // The head card's experience bar and every card's name line show the new levels.
    const auto head = hud()->headView;
    EXPECT_EQ(head->expBar->value(), 240);
    EXPECT_EQ(head->expBar->totalValue, ValueCalcControl::getNextLvExp(3));
    EXPECT_EQ(head->level(), 3);
    // Asserted, not expected, because the loop below reads partner cards 0 and 1.
    ASSERT_EQ(hud()->partnerCount(), 2);
    for (const auto& card : {std::static_pointer_cast<HeroCard>(head), std::static_pointer_cast<HeroCard>(hud()->partnerCard(0)),
                             std::static_pointer_cast<HeroCard>(hud()->partnerCard(1))}) {
        const std::string& line = card->nameTxt()->text();
        // The last five characters are exactly " lv.3". A line shorter than that would wrap the
        // unsigned position and make substr throw.
        EXPECT_EQ(line.substr(line.size() - 5), " lv.3") << line;
    }
}

}  // namespace
