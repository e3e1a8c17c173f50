/*
 * Checks the lookups over GameInfo's registry of actors, and the values that battle state and
 * reward start with. The fixture registers three heroes and an enemy under their objKey and makes
 * the first the controlled hero; the lookups then depend on that pointer, the registry's order and
 * each actor's status.
 */
#include "battle/TestActors.h"
#include "engine/RuntimeFixture.h"
#include "engine/conf/RoleConst.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/RewardVO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using test_actors::hero;

class GameStateTest : public RuntimeFixture {
protected:
    void SetUp() override {
        GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
        // A key joins a side digit, the unit id and a last digit: 1110000021 is 1, 11000002, 1.
        main_ = hero("1110000300", 11000030);
        first_ = hero("1110000021", 11000002);
        second_ = hero("1110000082", 11000008);
        enemy_ = hero("3120000011", 12000001, RoleConst::NPC);
        // The order matters: first_ must go in before second_ for the partner test.
        for (auto& h : {main_, first_, second_, enemy_}) GameInfo::roleList->put(h->objKey, h);
        FightInfo::mainHero = main_;
    }
    void TearDown() override {
        // Both holders are static and would keep these actors alive into later tests.
        GameInfo::roleList.reset();
        FightInfo::mainHero.reset();
    }
    std::shared_ptr<Hero> main_, first_, second_, enemy_;
};

TEST_F(GameStateTest, PartnerIsTheFirstLivingOneRegistered) {
    EXPECT_EQ(GameInfo::getCurrBattlePartner(), first_);
    first_->status = RoleConst::DIE;
    EXPECT_EQ(GameInfo::getCurrBattlePartner(), second_);
    // second_ still lives, yet without a controlled hero there is no partner.
    FightInfo::mainHero.reset();  // the controlled hero has fallen
    EXPECT_EQ(GameInfo::getCurrBattlePartner(), nullptr);
}

TEST_F(GameStateTest, HeroCountIncludesTheControlledHeroAndDropsTheDead) {
    // Four are registered; the enemy does not count.
    EXPECT_EQ(GameInfo::getCurrBattleHeroCount(), 3);
    for (auto& h : {main_, first_, second_}) h->status = RoleConst::DIE;
    EXPECT_EQ(GameInfo::getCurrBattleHeroCount(), 0);
}

TEST_F(GameStateTest, RoleVOLookupFindsEitherSideAliveOrDead) {
    enemy_->status = RoleConst::DIE;
    EXPECT_EQ(GameInfo::getRoleVOByRoleId(12000001), enemy_->roleVO);
    EXPECT_EQ(GameInfo::getRoleVOByRoleId(99), nullptr);
    // Without a registry the lookups answer null and 0.
    GameInfo::roleList.reset();
    EXPECT_EQ(GameInfo::getRoleVOByRoleId(11000030), nullptr);
    EXPECT_EQ(GameInfo::getCurrBattleHeroCount(), 0);
}

TEST(GameInfoTest, ItemStatSetIsNeverNoneAndParticleIdsRunFromOne) {
    GameInfo::setItemStatSet(nullptr);
    EXPECT_TRUE(GameInfo::getItemStatSet().is_object());
    GameInfo::getItemStatSet()["25500001"] = 1;
    EXPECT_EQ(GameInfo::getItemStatSet().size(), 1u);
    // The id is raised before it is returned, so 0 gives 1 first.
    GameInfo::particleNum = 0;  // what the weather cycle does when it starts
    EXPECT_EQ(GameInfo::getParticleId(), 1);
    EXPECT_EQ(GameInfo::getParticleId(), 2);
}

TEST(StateDefaultsTest, HoldersAndRewardStartAsTheGameExpects) {
    RewardVO reward;
    EXPECT_EQ(reward.exp + reward.gold + reward.gameTime + reward.evaluate + reward.score + reward.bestScore +
                  reward.killCount + reward.dieCount, 0);
    EXPECT_TRUE(reward.rewardList.empty());
    // These statics are read as they stand, so earlier tests in the process must have put them
    // back.
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    EXPECT_EQ(FightInfo::fightStatus, GameConst::STAT_FAILURE);
    EXPECT_FALSE(FightInfo::aotumaticBattle);
    EXPECT_EQ(GameInfo::levelOpenId, 1);
    EXPECT_EQ(GameInfo::hardLevelOpenId, 1);
    EXPECT_EQ(GameInfo::currScene, 1);
    EXPECT_EQ(GameInfo::gameDifficulty, 1);
}

}  // namespace
