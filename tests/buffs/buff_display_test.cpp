#include "buffs/BuffFixture.h"

#include "game/control/FightControl.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class BuffDisplayTest : public BuffFixture {
protected:
    ~BuffDisplayTest() override { FightControl::playerRoleList.clear(); }

    // The party of the battle: the main hero and two partners, with a HUD made for it.
    void partyOfThree() {
        mainLoad = test_actors::spawn(0, kMainHero);
        firstLoad = test_actors::spawn(1, 11000002);
        secondLoad = test_actors::spawn(2, 11000008);
        FightControl::playerRoleList = {mainLoad, firstLoad, secondLoad};
        UserInfo::userVO->getPartnerHeros().put(11000002, 11000002);
        UserInfo::userVO->getPartnerHeros().put(11000008, 11000008);
        game->createView();
    }

    std::shared_ptr<RoleLoadVO> mainLoad, firstLoad, secondLoad;
};

// One aura shows: the last started, and after an end the earliest remaining one.
TEST_F(BuffDisplayTest, TheAuraIsTheLastStartedThenTheEarliestRemaining) {
    auto enemy = fighter("3110000011", 11000001, RoleConst::NPC);
    enemy->addBuff(GameBuff::JIASUO_BID);  // ends at 5 s
    runFor(100);
    enemy->addBuff(GameBuff::MANGMU_BID);  // ends at 4.1 s
    runFor(100);
    enemy->addBuff(GameBuff::ZHONGDU_BID);  // ends at 11.2 s
    EXPECT_EQ(auraOf(*enemy), GameBuff::ZHONGDU_BID);
    ASSERT_NE(enemy->buffAnimation, nullptr);
    EXPECT_EQ(enemy->buffAnimation->parent(), enemy->animaContainer.get());
    EXPECT_EQ(enemy->animaContainer->numChildren(), 2u);  // the avatar and one aura
    runFor(3900);
    EXPECT_EQ(auraOf(*enemy), GameBuff::JIASUO_BID);
    runFor(900);
    EXPECT_EQ(auraOf(*enemy), GameBuff::ZHONGDU_BID);
    runFor(6200);
    EXPECT_EQ(auraOf(*enemy), kNoAura);
    EXPECT_EQ(enemy->animaContainer->numChildren(), 1u);
}

// A blindness that ends first gives the attack back; the other buff keeps what it holds.
TEST_F(BuffDisplayTest, ABlindnessEndingFirstGivesBackOnlyTheAttack) {
    struct Case {
        int held;
        int heldAt, blindAt;  // ms from the case's start
        bool morph;
    };
    for (const Case& c : {Case{GameBuff::BIANXING_BID, 0, 100, true}, Case{GameBuff::XUANYUN_BID, 100, 0, false}}) {
        SCOPED_TRACE(c.held);
        auto enemy = fighter("3110000011", 11000001, RoleConst::NPC);
        const int first = c.heldAt < c.blindAt ? c.held : GameBuff::MANGMU_BID;
        enemy->addBuff(first);
        runFor(100);
        enemy->addBuff(first == c.held ? GameBuff::MANGMU_BID : c.held);
        EXPECT_TRUE(avatarShown(*enemy));  // every start shows the avatar, morphed or not
        EXPECT_EQ(enemy->isMorph, c.morph);
        runFor(c.blindAt + 4000 - 100);  // the blindness ends
        EXPECT_EQ(auraOf(*enemy), c.held);
        EXPECT_TRUE(enemy->isMayAttack);
        EXPECT_FALSE(enemy->isMaySkill);
        EXPECT_EQ(enemy->isMayMove, c.morph);
        EXPECT_EQ(avatarShown(*enemy), !c.morph);
        runFor(2000);
        EXPECT_TRUE(enemy->isMayAttack && enemy->isMaySkill && enemy->isMayMove);
        EXPECT_TRUE(avatarShown(*enemy));
        EXPECT_EQ(auraOf(*enemy), kNoAura);
        enemy->clearCharacter();
    }
}

TEST_F(BuffDisplayTest, EachPartyFighterHasItsOwnRowAndTheButtonsFollowTheMainHero) {
    partyOfThree();
    auto hero = fighter("1110000300", kMainHero, RoleConst::PLAYER, 101, 33, 850, 5, mainLoad);
    FightInfo::mainHero = std::static_pointer_cast<Hero>(hero);
    auto first = fighter("1110000021", 11000002, RoleConst::PLAYER, 101, 33, 850, 5, firstLoad);
    auto second = fighter("1110000082", 11000008, RoleConst::PLAYER, 101, 33, 850, 5, secondLoad);
    auto enemy = fighter("3110000013", 11000001, RoleConst::NPC);
    ASSERT_EQ(game->uiLayer->partnerCount(), 2);
    const auto& firstRow = *game->uiLayer->partnerCard(0)->buffBox;
    const auto& secondRow = *game->uiLayer->partnerCard(1)->buffBox;

    for (int id : {GameBuff::JIASUO_BID, GameBuff::NILIN_BID, GameBuff::FUSHI_BID}) hero->addBuff(id);
    second->addBuff(GameBuff::MANGMU_BID);
    enemy->addBuff(GameBuff::XUANYUN_BID);
    EXPECT_EQ(iconsOf(headRow()), (std::vector<std::string>{iconFile(82100001), iconFile(82100003), iconFile(82100013)}));
    EXPECT_EQ(firstRow.numChildren(), 0u);
    EXPECT_EQ(iconsOf(secondRow), std::vector<std::string>{iconFile(82100009)});

    // The buttons follow the main hero alone: put off his flags, a partner's stun leaves them.
    EXPECT_FALSE(buttons().attack || buttons().skill1 || buttons().skill2 || buttons().sprint);
    setHudButtons(*game->uiLayer, true);
    first->addBuff(GameBuff::XUANYUN_BID);
    EXPECT_TRUE(allHudButtons(*game->uiLayer, true));
    setHudButtons(*game->uiLayer, false);
    runFor(5000);  // the shackles end, the corrosion holds the sprint
    EXPECT_TRUE(buttons().attack && buttons().skill1 && buttons().special);
    EXPECT_FALSE(buttons().sprint);
    EXPECT_EQ(iconsOf(headRow()), std::vector<std::string>{iconFile(82100013)});
    EXPECT_EQ(secondRow.numChildren(), 0u);
    runFor(2000);
    EXPECT_TRUE(buttons().sprint);
    EXPECT_EQ(headRow().numChildren(), 0u);
}

// A buff that ends after its fighter was replaced under the same key (a restart, the next
// scene) gives back what it took on its own fighter and leaves the new one's row and the
// buttons alone.
TEST_F(BuffDisplayTest, AnOldHerosEndsLeaveTheNewHerosRowAndButtonsAlone) {
    auto old = mainHero();
    old->addBuff(GameBuff::XUANYUN_BID);
    old->addBuff(GameBuff::MANGMU_BID);
    runFor(500);
    // What a restart does to the party.
    old->clearCharacter();
    GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
    auto hero = mainHero();
    setHudButtons(*game->uiLayer, false);
    game->uiLayer->btnView->checkGameBtnStat(*hero);
    hero->addBuff(GameBuff::WUSHUANG_BID);
    EXPECT_TRUE(allHudButtons(*game->uiLayer, true));
    // Greyed off the new hero's flags: a refresh from the old hero's ends would enable them.
    setHudButtons(*game->uiLayer, false);
    runFor(4000);
    EXPECT_TRUE(old->isMayAttack && old->isMaySkill && old->isMayMove);
    EXPECT_EQ(old->roleBuffSet.getLength(), 0u);
    EXPECT_TRUE(allHudButtons(*game->uiLayer, false));
    EXPECT_EQ(iconsOf(headRow()), std::vector<std::string>{iconFile(82100004)});
}

// A revival within a second of the death: the dead hero's buffs end at their next tick,
// and the revived hero keeps its invincibility icon.
TEST_F(BuffDisplayTest, ARevivedHeroKeepsItsRowWhenTheFallenHerosBuffsEnd) {
    auto fallen = mainHero();
    fallen->addBuff(GameBuff::ZHONGDU_BID);
    runFor(1200);
    fallen->doHpInfo(RoleConst::HIT, 10000);
    ASSERT_EQ(fallen->status, RoleConst::DIE);
    runFor(300);
    auto revived = mainHero();
    revived->addBuff(GameBuff::WUDI_BID);
    runFor(500);  // the poison ends on the fallen hero
    EXPECT_EQ(fallen->roleBuffSet.getLength(), 0u);
    EXPECT_EQ(iconsOf(headRow()), std::vector<std::string>{iconFile(82100007)});
    EXPECT_TRUE(revived->isImmunity);
}

// Once the battle is left, the ends still run on their own fighters and touch no HUD.
TEST_F(BuffDisplayTest, EndsAfterTheBattleWasLeftTouchNoRowNorButton) {
    partyOfThree();
    const std::size_t pendingBefore = loop.pendingCallCount();
    auto hero = fighter("1110000300", kMainHero, RoleConst::PLAYER, 101, 33, 850, 5, mainLoad);
    FightInfo::mainHero = std::static_pointer_cast<Hero>(hero);
    auto partner = fighter("1110000021", 11000002, RoleConst::PLAYER, 100, 33, 850, 5, firstLoad);
    auto enemy = fighter("3110000013", 11000001, RoleConst::NPC);
    partner->addBuff(GameBuff::WUSHUANG_BID);
    partner->addBuff(GameBuff::XUANYUN_BID);
    enemy->addBuff(GameBuff::BIANXING_BID);
    hero->addBuff(GameBuff::MANGMU_BID);
    const auto& row = *game->uiLayer->partnerCard(0)->buffBox;
    ASSERT_EQ(row.numChildren(), 2u);
    ASSERT_EQ(headRow().numChildren(), 1u);
    setHudButtons(*game->uiLayer, false);  // the blindness' end would enable them
    // What leaving does to the battle's actors.
    GameInfo::roleList->forEach([](const std::string&, const std::shared_ptr<Character>& actor) {
        actor->clearCharacter();
    });
    GameInfo::roleList.reset();
    FightInfo::mainHero.reset();
    FightControl::playerRoleList.clear();
    FightInfo::gameStatus = GameConst::END;
    ViewManager::currViewName = ViewConst::VIEW_MAIN;
    hero.reset();
    enemy.reset();
    runFor(11000);
    EXPECT_EQ(row.numChildren(), 2u);
    EXPECT_EQ(headRow().numChildren(), 1u);
    EXPECT_TRUE(allHudButtons(*game->uiLayer, false));
    EXPECT_EQ(partner->roleVO->getAtk(), 100);
    EXPECT_EQ(partner->roleBuffSet.getLength(), 0u);
    partner.reset();
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore);
}

}  // namespace
