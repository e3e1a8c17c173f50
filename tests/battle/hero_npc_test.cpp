// Heroes and enemies as they are built: their stats from the spawn record, the template
// and the profile, and who is a robot.

#include "BattleFixture.h"
#include "game/model/ResInfo.h"
#include "game/model/record/TroopVO.h"

namespace {

// Builds heroes and enemies directly through their create functions and reads the resulting
// record, flags and head bar. The template list, the user's profile and the current troop are
// global inputs that must be filled before a unit is created. The view name and the auto-battle
// flag are read at creation too and decide who becomes the main hero and who is a robot.
class HeroNpcTest : public BattleFixture {
protected:
    HeroNpcTest() {
        // All three templates share the same values, and these differ from the profile's 11 to 15,
        // so an expected number shows which source it came from.
        for (int id : {11000001, 11000002, 12000001}) {
            auto unit = std::make_shared<RoleVO>();
            unit->setRoleId(id);
            unit->setAtk(50);
            unit->setDef(20);
            unit->setDge(7);
            unit->setCrk(8);
            unit->setHpSteal(9);
            unit->setSkillNor(41000001);
            unit->setSkillSpl(41000004);
            unit->setArms(RoleConst::ARMS_MASTER);
            ResInfo::getRoleVOList().put(id, unit);
        }
        UserVO& profile = *UserInfo::userVO;
        profile.setMainHero(11000001);
        profile.setAtk(11);
        profile.setDef(12);
        profile.setDge(13);
        profile.setCrk(14);
        profile.setHpSteal(15);
    }
    // The template list and the troop are global and would otherwise carry over into the next
    // test.
    ~HeroNpcTest() override {
        ResInfo::getRoleVOList().clear();
        GameInfo::currTroopVO.reset();
    }
    std::shared_ptr<Hero> hero(int roleId, int index) {
        return Hero::create(test_actors::spawn(index, roleId, 2000, 300, 8, RoleConst::UNIT_NORMAL, 4), *test_actors::sheet(),
                            RoleConst::RIGHT, RoleConst::PLAYER);
    }
};

// Attack and defence are sums: profile, template and 10 per level, so level 4 gives 11 + 50 + 40 =
// 101 and 12 + 20 + 40 = 72. Dodge, crit and HP steal come from the profile alone, and the
// template's 7, 8 and 9 are not added. HP and magic start full at the spawn record's values.
TEST_F(HeroNpcTest, AHeroAddsItsLevelAndTheProfileToTheTemplate) {
    auto main = hero(11000001, 0);
    const RoleVO& s = *main->roleVO;
    EXPECT_EQ(s.getLv(), 4);
    EXPECT_EQ(s.getAtk(), 11 + 50 + 40);
    EXPECT_EQ(s.getDef(), 12 + 20 + 40);
    EXPECT_EQ(s.getDge(), 13);
    EXPECT_EQ(s.getCrk(), 14);
    EXPECT_EQ(s.getHpSteal(), 15);
    EXPECT_EQ(s.getMaxHp(), 2000);
    EXPECT_EQ(s.getHp(), 2000);
    EXPECT_EQ(s.getMaxMag(), 300);
    EXPECT_EQ(s.getMag(), 300);
    EXPECT_EQ(s.getSkillNor(), 41000001);
    EXPECT_EQ(s.getArms(), RoleConst::ARMS_MASTER);
    EXPECT_EQ(main->speed, 8);
    EXPECT_EQ(main->type, RoleConst::PLAYER);
    EXPECT_EQ(main->status, RoleConst::NORMAL);
    EXPECT_NE(main->roleVO, ResInfo::getRoleVOList().getValue(11000001));  // its own copy
    EXPECT_EQ(ResInfo::getRoleVOList().getValue(11000001)->getAtk(), 50);
    EXPECT_NE(main->heartTid, 0u);  // the main hero's heartbeat starts at once
}

TEST_F(HeroNpcTest, InTheBattleViewTheMainHeroIsControlledUnlessInAutoBattleAndPartnersAreRobots) {
    auto main = hero(11000001, 0);
    auto partner = hero(11000002, 1);
    EXPECT_EQ(FightInfo::mainHero, main);
    EXPECT_FALSE(main->isRobot);
    EXPECT_TRUE(partner->isRobot);
    ASSERT_NE(main->hpBlood, nullptr);
    EXPECT_EQ(main->hpBlood->bloodColor(), FontInfoConfig::COLOR_BLOOD_F);

    FightInfo::aotumaticBattle = true;
    auto automatic = hero(11000001, 0);
    EXPECT_EQ(FightInfo::mainHero, automatic);
    EXPECT_TRUE(automatic->isRobot);

    // The earlier heroes left this pointer set. It is emptied so that the null check below proves
    // that a hero built outside the battle view does not register itself.
    FightInfo::mainHero.reset();
    ViewManager::currViewName = ViewConst::VIEW_MAIN;
    auto menuHero = hero(11000001, 0);
    EXPECT_EQ(FightInfo::mainHero, nullptr);
    EXPECT_FALSE(menuHero->isRobot);
    EXPECT_EQ(menuHero->hpBlood, nullptr);
}

// The troop's level 6 wins over the spawn record's 1, yet attack stays at the template's 50:
// enemies get neither the level bonus nor the profile's share. Their HP and magic still come from
// the spawn record.
TEST_F(HeroNpcTest, AnEnemyTakesTheTroopsLevelTheSpawnPoolsAndTheTemplatesFightingValues) {
    auto troop = std::make_shared<TroopVO>();
    troop->setLevel(6);
    GameInfo::currTroopVO = troop;
    auto load = test_actors::spawn(3, 12000001, 5000, 700, 4, RoleConst::UNIT_BOSS);
    auto boss = Npc::create(load, *test_actors::sheet(), RoleConst::LEFT, RoleConst::NPC);
    const RoleVO& s = *boss->roleVO;
    EXPECT_EQ(s.getLv(), 6);
    EXPECT_EQ(s.getAtk(), 50);
    EXPECT_EQ(s.getDef(), 20);
    EXPECT_EQ(s.getDge(), 7);
    EXPECT_EQ(s.getCrk(), 8);
    EXPECT_EQ(s.getHpSteal(), 9);
    EXPECT_EQ(s.getSkillSpl(), 41000004);
    EXPECT_EQ(s.getMaxHp(), 5000);
    EXPECT_EQ(s.getHp(), 5000);
    EXPECT_EQ(s.getMaxMag(), 700);
    EXPECT_EQ(s.getMag(), 700);
    EXPECT_EQ(boss->speed, 4);
    EXPECT_EQ(boss->type, RoleConst::NPC);
    EXPECT_EQ(boss->roleLoad, load);
    EXPECT_EQ(boss->direction(), RoleConst::LEFT);
    EXPECT_TRUE(boss->isRobot);
    EXPECT_FALSE(boss->mouseEnabled());
    EXPECT_EQ(boss->hpBlood->bloodColor(), FontInfoConfig::COLOR_BLOOD);
    EXPECT_EQ(FightInfo::mainHero, nullptr);
}

// The missing template counts as zeros, so attack is the profile's 11 plus 10 for level 1. The
// record still carries the requested id.
TEST_F(HeroNpcTest, AUnitWithoutATemplateGetsAnEmptyRecord) {
    auto stranger = Hero::create(test_actors::spawn(1, 11009999, 100, 50), *test_actors::sheet(), RoleConst::RIGHT,
                                 RoleConst::PLAYER);
    EXPECT_EQ(stranger->roleVO->getRoleId(), 11009999);
    EXPECT_EQ(stranger->roleVO->getAtk(), 11 + 10);
    EXPECT_EQ(stranger->roleVO->getHp(), 100);
    // Without a spawn record there is no HP to take, and speed falls back to 5.
    auto enemy = Npc::create(nullptr, *test_actors::sheet(), RoleConst::LEFT, RoleConst::NPC);
    EXPECT_EQ(enemy->roleVO->getHp(), 0);
    EXPECT_EQ(enemy->speed, 5);
}

}  // namespace
