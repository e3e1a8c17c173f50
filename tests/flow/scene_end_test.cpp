// The end of a scene (GameControl::gameOver): its music, the slow motion and white ground
// of a final victory, the talk or the result window after it, a defeat that overtakes a
// victory, and an end decided while the battle is paused.

#include "FlowFixture.h"

#include "engine/manager/SoundManager.h"
#include "engine/ui/JoyStick.h"
#include "engine/ui/UIWindow.h"
#include "platform/display/Shape.h"
#include "platform/loop/Timer.h"

namespace {

class SceneEndTest : public FlowFixture {
protected:
    // The animation period of every actor on the field, in the registry's order.
    static std::vector<double> periods() {
        std::vector<double> found;
        for (const auto& actor : GameInfo::roleList->getValues()) found.push_back(actor->drawTimer->period());
        return found;
    }
    static bool whiteGround() {
        for (const auto& child : scene()->itemLayer->children())
            if (std::dynamic_pointer_cast<qv::Shape>(child)) return true;
        return false;
    }
    int resultWindows() const { return tracedCount("show GameOverWin"); }
};

TEST_F(SceneEndTest, AFinalVictorySlowsEverythingLaysTheWhiteGroundAndOpensTheResultFiveSecondsLater) {
    troop->setSceneCount(1);
    startBattle();
    killEnemies();  // the boss last: the end comes at once
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_EQ(tracedCount("scene won"), 1);
    EXPECT_FALSE(game()->weatherLayer->cycleRunning());
    EXPECT_EQ(tracedCount("weather stops"), 1);
    EXPECT_EQ(musicPlays(SoundManager::victoryMusic, 0), 1);
    EXPECT_EQ(periods(), std::vector<double>(GameInfo::roleList->getLength(), 200));
    EXPECT_EQ(loop.frameRate(), 25);
    EXPECT_TRUE(whiteGround());
    runFor(3499);
    EXPECT_EQ(loop.frameRate(), 25);
    runFor(1);
    EXPECT_EQ(loop.frameRate(), 50);
    EXPECT_EQ(periods(), std::vector<double>(GameInfo::roleList->getLength(), 100));
    EXPECT_FALSE(whiteGround());
    EXPECT_EQ(tracedCount("frame rate 25"), 1);
    EXPECT_EQ(tracedCount("frame rate 50"), 1);
    runFor(1499);
    EXPECT_EQ(resultWindows(), 0);
    runFor(1);
    EXPECT_EQ(resultWindows(), 1);
    EXPECT_FALSE(hud()->visible());
    EXPECT_FALSE(hud()->myJoyStick->visible());
    EXPECT_FALSE(hud()->bossHpView->visible());
    EXPECT_EQ(musicPlays(SoundManager::victoryMusic, 0), 1);  // once
}

TEST_F(SceneEndTest, AWonSceneWithATalkOpensItAfterThreeAndAHalfSecondsAndTheTalkLeadsOn) {
    troop->setSceneCount(1);
    for (int lines : {2, 0}) {  // a list an earlier showing emptied still counts
        SCOPED_TRACE(lines);
        stageTalk("13", lines);
        traced.clear();
        startBattle();
        killEnemies();
        runFor(3499);
        EXPECT_EQ(tracedCount("show DialogueView"), 1);  // the walk-in's
        runFor(1);
        EXPECT_EQ(tracedCount("show DialogueView"), 2);
        // Two taps a line: one completes it, one goes on.
        for (int tap = 0; tap < 2 * lines; ++tap) {
            EXPECT_EQ(resultWindows(), 0);
            stage->handlePointer(qv::PointerPhase::Press, 568, 320);
            stage->handlePointer(qv::PointerPhase::Release, 568, 320);
            runFor(20);
        }
        EXPECT_EQ(resultWindows(), 1);
        runFor(5000);
        EXPECT_EQ(resultWindows(), 1);  // nothing more was scheduled
        // Its back button closes the window and leaves the battle.
        std::dynamic_pointer_cast<UIWindow>(ViewManager::getView(ViewConst::WIN_GAMEOVER))->close();
        GameControl::exitGame();
    }
}

TEST_F(SceneEndTest, ADefeatInTheLastSceneSlowsEveryActorButNotTheFrameRate) {
    troop->setSceneCount(1);
    UserInfo::userVO->setGold(0);
    startBattle();
    FightInfo::mainHero->doDie();
    EXPECT_EQ(tracedCount("scene lost"), 1);
    EXPECT_EQ(musicPlays(SoundManager::failureMusic, 0), 1);
    EXPECT_EQ(periods(), std::vector<double>(GameInfo::roleList->getLength(), 200));
    EXPECT_EQ(loop.frameRate(), 50);
    EXPECT_FALSE(whiteGround());
    runFor(5000);
    EXPECT_EQ(resultWindows(), 1);
    EXPECT_EQ(periods(), std::vector<double>(GameInfo::roleList->getLength(), 200));
}

TEST_F(SceneEndTest, AWonSceneThatIsNotTheLastStandsThePartyAndThePartnersFollow) {
    partners({kPartner});
    startBattle();
    auto partner = std::static_pointer_cast<Hero>(actor(key(1, kPartner, 1)));
    FightInfo::mainHero->moveAction();
    killEnemies();
    runFor(500);
    EXPECT_EQ(tracedCount("scene won"), 1);
    EXPECT_EQ(FightInfo::mainHero->status, RoleConst::NORMAL);
    EXPECT_EQ(partner->actionTid, 0u);
    EXPECT_NE(partner->heartTid, 0u);  // following, every 500 ms while the status is END
    EXPECT_EQ(periods(), std::vector<double>(GameInfo::roleList->getLength(), 100));
    EXPECT_EQ(loop.frameRate(), 50);
}

TEST_F(SceneEndTest, TheLastHeroFallingWithinHalfASecondOfTheLastEnemyLosesTheScene) {
    UserInfo::userVO->setGold(0);
    startBattle();
    killEnemies();
    EXPECT_EQ(FightInfo::fightStatus, GameConst::STAT_VICTORY);
    runFor(300);
    FightInfo::mainHero->doDie();
    EXPECT_EQ(tracedCount("scene lost"), 1);
    runFor(5000);
    EXPECT_EQ(tracedCount("scene won"), 0);
    EXPECT_EQ(resultWindows(), 1);
    EXPECT_EQ(tracedStarting("walk-off"), 0);
}

TEST_F(SceneEndTest, AnEndDecidedWhilePausedIsSettledOnResumeAndDroppedByARestartOrLeaving) {
    startBattle();
    killEnemies();
    runFor(200);
    FightInfo::gameStatus = GameConst::PAUSE;
    runFor(3000);
    EXPECT_EQ(tracedCount("scene won"), 0);
    FightInfo::gameStatus = GameConst::START;
    runFor(100);
    EXPECT_EQ(tracedCount("scene won"), 1);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);

    // Paused again in the next attempt; a restart rebuilds the scene first.
    GameControl::reStartGame();
    walkIn();
    killEnemies();
    FightInfo::gameStatus = GameConst::PAUSE;
    runFor(1000);
    GameControl::reStartGame();
    walkIn();
    runFor(5000);
    EXPECT_EQ(tracedCount("scene won"), 1);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);

    // And leaving the battle from the pause.
    killEnemies();
    FightInfo::gameStatus = GameConst::PAUSE;
    runFor(1000);
    GameControl::exitGame();
    FightInfo::gameStatus = GameConst::START;
    runFor(5000);
    EXPECT_EQ(tracedCount("scene won"), 1);
}

}  // namespace
