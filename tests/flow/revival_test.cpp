// The paid revival of the main hero: at the price and one gold short, outside the fight,
// and a Yes that comes after the scene it was offered in.

#include "FlowFixture.h"

#include "engine/ui/UIAlert.h"

namespace {

constexpr int kInvincible = 82100007;

class RevivalTest : public FlowFixture {
protected:
    // The main hero falls at (640, 480) with that much gold; the box is up.
    std::shared_ptr<Hero> fallWith(int gold) {
        UserInfo::userVO->setGold(gold);
        auto hero = FightInfo::mainHero;
        hero->setLocation(640, 480);
        hero->doDie();
        EXPECT_TRUE(UIAlert::isShow());
        return hero;
    }
};

TEST_F(RevivalTest, AtThePriceTheHeroStandsAgainWhereHeFellAndTheGoldIsSpent) {
    withBuffs();
    startBattle();
    auto fallen = fallWith(3000);
    const int saves = tracedCount("profile saved");
    EXPECT_EQ(hud()->headView->hpBar->value(), 0);
    staleHud();
    UIAlert::doClose(UIAlert::YES);
    auto hero = FightInfo::mainHero;
    ASSERT_TRUE(hero);
    EXPECT_NE(hero, fallen);
    EXPECT_EQ(hero->x(), 640);
    EXPECT_EQ(hero->y(), 480);
    EXPECT_EQ(actor(key(1, kMain, 0)), hero);
    EXPECT_EQ(UserInfo::userVO->getGold(), 0);
    EXPECT_FALSE(FightControl::diePlayerList->containsKey(kMain));
    EXPECT_TRUE(hero->isImmunity);
    EXPECT_EQ(tracedCount("buff start " + std::to_string(kInvincible) + " " + hero->objKey), 1);
    EXPECT_EQ(tracedCount("revive " + std::to_string(kMain)), 1);
    EXPECT_EQ(tracedCount("profile saved"), saves + 1);
    // The cards refilled and the buttons refreshed for the hero standing again.
    EXPECT_TRUE(cardsShowLive());
    EXPECT_GT(hud()->headView->hpBar->value(), 0);
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
}

TEST_F(RevivalTest, OneGoldShortTheYesRunsTheDefeatCheck) {
    startBattle();
    fallWith(2999);
    UIAlert::doClose(UIAlert::YES);
    EXPECT_FALSE(FightInfo::mainHero);
    EXPECT_EQ(UserInfo::userVO->getGold(), 2999);
    EXPECT_EQ(tracedCount("scene lost"), 1);
}

TEST_F(RevivalTest, OutsideTheFightNothingHappensAndTheFallbackIsNotCalled) {
    startBattle();
    fallWith(5000);
    FightInfo::gameStatus = GameConst::PAUSE;
    bool fellBack = false;
    FightControl::resurrectionHero(0, {640, 480}, 3000, [&] { fellBack = true; });
    EXPECT_FALSE(fellBack);
    EXPECT_FALSE(FightInfo::mainHero);
    EXPECT_EQ(UserInfo::userVO->getGold(), 5000);
}

TEST_F(RevivalTest, AYesAfterTheNextSceneBeganOrAfterTheBattleWasLeftDoesNothing) {
    partners({kPartner});
    startBattle();
    fallWith(5000);
    // The partner wins and walks on into scene 2 while the box is still up.
    GameControl::enterNextScene();
    walkIn();
    auto main = FightInfo::mainHero;
    ASSERT_TRUE(main);
    UIAlert::doClose(UIAlert::YES);
    EXPECT_EQ(FightInfo::mainHero, main);
    EXPECT_EQ(actor(key(1, kMain, 0)), main);
    EXPECT_EQ(UserInfo::userVO->getGold(), 5000);
    EXPECT_EQ(tracedStarting("revive"), 0);

    main->doDie();
    GameControl::exitGame();
    bool fellBack = false;
    FightInfo::gameStatus = GameConst::START;  // even if something started a fight status
    FightControl::resurrectionHero(0, {640, 480}, 3000, [&] { fellBack = true; });
    EXPECT_FALSE(fellBack);
    EXPECT_FALSE(GameInfo::roleList);
    EXPECT_EQ(tracedStarting("revive"), 0);
}

}  // namespace
