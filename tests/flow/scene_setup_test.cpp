// A scene start (FightControl::initGame) through the battle view: its steps for the main
// hero, the walk-in, the spirit magic in every scene and after a restart but not on a
// revived hero, and a start without a main hero.

#include "FlowFixture.h"

#include "engine/conf/ItemConst.h"
#include "engine/manager/SoundManager.h"
#include "engine/object/AnimationObj.h"
#include "engine/ui/JoyStick.h"
#include "engine/ui/UIAlert.h"

namespace {

constexpr int kAuraId = 82100004;

class SceneSetupTest : public FlowFixture {
protected:
    // The looping aura shown by the spirit magic in the main hero's figure, or none.
    static std::shared_ptr<AnimationObj> aura(const Character& hero) {
        for (const auto& child : hero.animaContainer->children())
            if (auto object = std::dynamic_pointer_cast<AnimationObj>(child); object && object->resId == kAuraId)
                return object;
        return nullptr;
    }
    static void armSpiritMagic() {
        GameInfo::getItemStatSet()[std::to_string(ItemConst::SPIRIT_MAGIC)] = 1;
        auto record = std::make_shared<ResImgVO>();
        record->setId(kAuraId);
        record->setCenterX(7);
        record->setCenterY(-30);
        ResInfo::getObjsList().put(kAuraId, record);
        ResInfo::getRoleVOList().getValue(kMain)->setAtk(91);  // 91 + 10 × level 1
    }
};

TEST_F(SceneSetupTest, ASceneStartBuildsTheSceneAndSetsItUpForTheMainHeroThenThePartyWalksIn) {
    partners({kPartner, kSecond});
    UserInfo::userVO->setHp(50);
    HeroControl::setHeroInfo(kMain, 3, 0);
    loadBattle();

    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    EXPECT_EQ(tracedCount("scene 1 of stage 1"), 1);
    ASSERT_TRUE(FightControl::diePlayerList);
    EXPECT_EQ(FightControl::diePlayerList->getLength(), 0u);
    EXPECT_EQ(FightInfo::sceneCenterLoc.x, 568);
    EXPECT_EQ(FightInfo::sceneCenterLoc.y, 320);
    EXPECT_EQ(scene()->mapLayer->clipRect(), (qv::Rect{0, 0, 1980, 902}));
    EXPECT_EQ(scene()->backGroundLayer->clipRect(), (qv::Rect{0, 0, 1500, 270}));
    ASSERT_TRUE(FightInfo::mainHero);
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(musicPlays(SoundManager::battleMusicFile, qv::SoundSystem::kLoopForever), 1);
    EXPECT_TRUE(cardsShowLive());
    EXPECT_EQ(hud()->headView->hpBar->value(), 850);
    EXPECT_TRUE(hud()->visible());
    EXPECT_TRUE(hud()->myJoyStick->visible());
    // The level-3 main hero with a bonus of 50 HP: 50 + 500 + 300 HP, 0 + 100 + 60 MP.
    EXPECT_EQ(FightInfo::mainHero->roleVO->getHp(), 850);
    EXPECT_EQ(FightInfo::mainHero->roleVO->getMag(), 160);

    // 200 px at 3 ms a pixel; the partners' AI starts 1000 ms after they were placed.
    runFor(700);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    const std::vector<std::pair<int, int>> walkedTo{{kMain, 400}, {kPartner, 500}, {kSecond, 600}};
    for (int i = 0; i < 3; ++i) {
        auto hero = actor(key(1, walkedTo[i].first, i));
        ASSERT_TRUE(hero) << i;
        EXPECT_EQ(hero->x(), 200);
        EXPECT_EQ(hero->y(), walkedTo[i].second);
    }
    EXPECT_EQ(problems(), 0);
}

TEST_F(SceneSetupTest, TheSpiritMagicRaisesTheAttackInEverySceneAndAfterARestartButNotOnARevivedHero) {
    armSpiritMagic();
    startBattle();
    auto hero = FightInfo::mainHero;
    EXPECT_EQ(hero->roleVO->getAtk(), 181);
    auto shown = aura(*hero);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isShowShadow);
    EXPECT_EQ(shown->x(), 7);
    EXPECT_EQ(shown->y(), -30);
    EXPECT_TRUE(GameInfo::getItemStatSet().empty());  // used up by the load

    // A revived main hero is built anew from his spawn record: neither.
    UserInfo::userVO->setGold(5000);
    hero->doDie();
    UIAlert::doClose(UIAlert::YES);
    ASSERT_TRUE(FightInfo::mainHero);
    EXPECT_NE(FightInfo::mainHero, hero);
    EXPECT_EQ(FightInfo::mainHero->roleVO->getAtk(), 101);
    EXPECT_FALSE(aura(*FightInfo::mainHero));

    GameControl::enterNextScene();
    EXPECT_EQ(FightInfo::mainHero->roleVO->getAtk(), 181);
    EXPECT_TRUE(aura(*FightInfo::mainHero));
    GameControl::reStartGame();
    EXPECT_EQ(FightInfo::mainHero->roleVO->getAtk(), 181);
    EXPECT_TRUE(aura(*FightInfo::mainHero));

    // Without its picture record the attack is raised all the same.
    ResInfo::getObjsList().remove(kAuraId);
    GameControl::reStartGame();
    EXPECT_EQ(FightInfo::mainHero->roleVO->getAtk(), 181);
    EXPECT_FALSE(aura(*FightInfo::mainHero));
}

TEST_F(SceneSetupTest, WithoutAMainHeroTheStepsThatNameHimAreSkipped) {
    partners({kPartner});
    GameInfo::getItemStatSet()[std::to_string(ItemConst::SPIRIT_MAGIC)] = 1;
    ResInfo::getRoleVOList().remove(kMain);
    startBattle();
    EXPECT_FALSE(FightInfo::mainHero);
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(living(RoleConst::PLAYER).size(), 1u);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    EXPECT_EQ(musicPlays(SoundManager::battleMusicFile, qv::SoundSystem::kLoopForever), 1);
}

}  // namespace
