// The pause, talk and result windows inside the real battle flow: what each way out of them
// leaves behind, the status and the HUD around them, and the one settlement and save of a
// result.

#include "flow/FlowFixture.h"

#include "Quorvane.h"
#include "engine/conf/ItemConst.h"
#include "engine/ui/UIButton.h"
#include "game/control/AssetsControl.h"
#include "game/model/record/EquipVO.h"
#include "game/view/game/ui/TopView.h"
#include "ui/PanelWindow.h"
#include "game/view/win/GameOverWin.h"
#include "game/view/win/PauseWin.h"

#include <functional>
#include <utility>

namespace {

// Holds the taps, window lookups and trace searches shared by the tests below and by Leaving,
// which runs whole battles as plain objects.
class InBattle : public FlowFixture {
public:
    // GoogleTest declares this pure virtual. The empty body lets Leaving be created by hand, while
    // each TEST_F overrides it with its own.
    void TestBody() override {}

    // Presses and releases in the middle of the 1136 by 640 stage without letting time pass.
    void tapScreen() {
        stage->handlePointer(qv::PointerPhase::Press, 568, 320);
        stage->handlePointer(qv::PointerPhase::Release, 568, 320);
    }
    // Two taps a line: one completes it, one goes on.
    void tapThroughTalk(int lines) {
        // With 0 lines there is no tap at all, so callers can pass the number of lines of a battle
        // without a talk.
        for (int tap = 0; tap < 2 * lines; ++tap) {
            tapScreen();
            runFor(20);
        }
    }
    // Taps the middle of a button drawn from its top left corner. A missing button fails the test,
    // but the ASSERT only leaves this helper and the caller goes on.
    void press(const std::shared_ptr<UIButton>& button) {
        ASSERT_TRUE(button);
        const Point centre = button->localToGlobal(Point{button->width() / 2, button->height() / 2});
        stage->handlePointer(qv::PointerPhase::Press, centre.x, centre.y);
        stage->handlePointer(qv::PointerPhase::Release, centre.x, centre.y);
    }
    // Gives null when another kind of window is registered under the name. Callers use the result
    // unchecked, so the real window has to be in place.
    static std::shared_ptr<PauseWin> pause() {
        return std::dynamic_pointer_cast<PauseWin>(ViewManager::getView(ViewConst::WIN_PAUSE));
    }
    static std::shared_ptr<GameOverWin> result() {
        return std::dynamic_pointer_cast<GameOverWin>(ViewManager::getView(ViewConst::WIN_GAMEOVER));
    }
    static bool shown(const char* name) { return ViewManager::viewIsShow(name); }
    std::vector<std::string> tracedStartingWith(const std::string& words) const {
        std::vector<std::string> found;
        // rfind with position 0 matches only at the start of the entry, not further in.
        for (const auto& line : traced)
            if (line.rfind(words, 0) == 0) found.push_back(line);
        return found;
    }
    // Where the words first stand in the trace from `from` on; -1 when they do not.
    long indexOf(const std::string& prefix, long from = 0) const {
        // Returning the position lets tests check order: passing one result as `from` finds what
        // comes after that entry.
        for (long i = from; i < static_cast<long>(traced.size()); ++i)
            if (traced[i].rfind(prefix, 0) == 0) return i;
        return -1;
    }

    // The application's own deactivation: the pause window opens in a running fight.
    std::shared_ptr<Quorvane> app = std::make_shared<Quorvane>();
};

class InBattleTest : public InBattle {};

// The restart begins the battle anew but does not read the story data again, so the talk opens
// with 0 lines and ends at once, as the trace at the end shows.
TEST_F(InBattleTest, RestartFromThePauseSetsSceneOneUpAgainWithoutItsPlayedTalk) {
    stageTalk("12", 2);
    loadBattle();
    walkIn();
    EXPECT_TRUE(shown(ViewConst::VIEW_DIALOGUE));
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    tapThroughTalk(2);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    // Kept for comparison: the restart has to put a new reward object in place, and the 2 kills
    // entered here must not carry over.
    const auto before = UserInfo::rewardVO;
    before->killCount = 2;

    app->onDeactivate();
    EXPECT_TRUE(shown(ViewConst::WIN_PAUSE));
    EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE);
    press(pause()->restartBtn());
    EXPECT_FALSE(shown(ViewConst::WIN_PAUSE));
    EXPECT_NE(UserInfo::rewardVO, before);
    EXPECT_EQ(UserInfo::rewardVO->killCount, 0);
    EXPECT_EQ(GameInfo::currScene, 1);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);  // the walk-in
    // The second walk-in leads straight to START, with no tap, because the talk has no lines left.
    walkIn();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    EXPECT_FALSE(shown(ViewConst::VIEW_DIALOGUE));
    EXPECT_TRUE(hud()->visible());
    EXPECT_EQ(tracedStartingWith("talk"),
              (std::vector<std::string>{"talk 1 12 2", "talk end", "talk 1 12 0", "talk end"}));
    app->onActive();
}

TEST_F(InBattleTest, DeactivationAndThePauseButtonPauseOnlyARunningFight) {
    // The HUD's pause button is a game button: its picture is centred on its place.
    auto pauseButton = [this] {
        // Local (0, 0) is the middle of this button, so the press() helper, which adds half the
        // size, would miss the middle.
        const Point at = hud()->topView->pauseBtn->localToGlobal(Point{0, 0});
        stage->handlePointer(qv::PointerPhase::Press, at.x, at.y);
        runFor(20);
        stage->handlePointer(qv::PointerPhase::Release, at.x, at.y);
    };
    auto deactivation = [this] { app->onDeactivate(); };
    const std::function<void()> openers[] = {deactivation, pauseButton};
    // Tries both ways of pausing in a state that must refuse them, first during the walk-in and
    // later after the end.
    auto neitherOpens = [&] {
        for (const auto& open : openers) {
            open();
            EXPECT_FALSE(shown(ViewConst::WIN_PAUSE));
        }
    };
    stageTalk("12", 1);
    loadBattle();
    runFor(200);
    neitherOpens();  // the walk-in
    walkIn();
    deactivation();  // the talk, whose window lies over the hidden HUD
    EXPECT_FALSE(shown(ViewConst::WIN_PAUSE));
    EXPECT_FALSE(hud()->visible());
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    tapThroughTalk(1);
    // Each way opens the window once, which gives the two "show PauseWin" entries counted at the
    // end. Any opening in a refused state would raise that count.
    for (const auto& open : openers) {
        open();
        EXPECT_TRUE(shown(ViewConst::WIN_PAUSE));
        EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE);
        runFor(500);
        press(pause()->resumeBtn());
        EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    }
    killEnemies();
    // The scene ends 500 ms after the last enemy falls, so 600 ms is past it.
    runFor(600);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    neitherOpens();  // after the end
    EXPECT_EQ(tracedCount("show PauseWin"), 2);
    app->onActive();
}

TEST_F(InBattleTest, MainMenuFromThePauseEndsTheBattleThenLoadsTheMainMenu) {
    GameInfo::gameInit = true;  // past the first start: the loading screen shows
    startBattle();
    app->onDeactivate();
    runFor(500);
    press(pause()->mainMenuBtn());
    EXPECT_FALSE(shown(ViewConst::WIN_PAUSE));
    // The battle is over as soon as the button is pressed, before any loading has had time to run.
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_TRUE(runUntilTraced("enter MainView", 5000));
    // The second search starts at the loading entry, so an earlier "enter MainView" could not
    // satisfy the order check.
    const long loading = indexOf("enter LoadingView");
    EXPECT_GE(loading, 0);
    EXPECT_GT(indexOf("enter MainView", loading), loading);
    // The flag is global and would otherwise change how later tests load.
    GameInfo::gameInit = false;
    app->onActive();
}

TEST_F(InBattleTest, AnEndDecidedInThePauseComesAfterResume) {
    startBattle();
    killEnemies();  // the scene ends 500 ms later
    runFor(200);
    app->onDeactivate();
    // The end was due 300 ms from here, so its time passes during the pause, yet the scene must
    // not be won.
    runFor(2000);
    EXPECT_EQ(tracedCount("scene won"), 0);
    press(pause()->resumeBtn());
    // 100 ms is less than the 300 ms that were left when the pause began. The end therefore
    // doesn't wait out its remaining delay but follows the resume directly.
    runFor(100);
    EXPECT_EQ(tracedCount("scene won"), 1);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    app->onActive();
}

TEST_F(InBattleTest, RestartFromTheResultShowsTheHudAtTheSetUpWithOrWithoutATalk) {
    // With a single scene the first win ends the whole battle and brings up the result window.
    troop->setSceneCount(1);
    for (int lines : {0, 1}) {
        SCOPED_TRACE(lines);
        if (lines) stageTalk("12", lines);
        startBattle();
        tapThroughTalk(lines);
        killEnemies();
        runFor(5000);
        ASSERT_TRUE(shown(ViewConst::WIN_GAMEOVER));
        // The result window hides the HUD, so the restart has to show it again by itself, whether
        // or not a talk follows.
        EXPECT_FALSE(hud()->visible());
        press(result()->restartBtn());
        EXPECT_FALSE(shown(ViewConst::WIN_GAMEOVER));
        EXPECT_TRUE(hud()->visible());
        walkIn();
        EXPECT_EQ(FightInfo::gameStatus, GameConst::START);  // a played talk opens and ends at once
        EXPECT_TRUE(hud()->visible());
        // Leaves the battle so that the next round starts a new one.
        GameControl::exitGame();
    }
}

// Checks the order of a settlement: the result opens, the bottles are added, and a single save
// then contains them.
TEST_F(InBattleTest, AFirstHardWinHandsItsBottlesOutBeforeTheOneSave) {
    troop->setSceneCount(1);
    GameInfo::gameDifficulty = 2;
    // Registers item records for the two rewards in the shared equipment table, which is emptied
    // again at the end of the test.
    for (int id : {ItemConst::EXP_BOTTLE, ItemConst::SPIRIT_MAGIC}) {
        auto item = std::make_shared<EquipVO>();
        item->setId(id);
        item->setType(ItemConst::TYPE_ITEM);
        ResInfo::getEquips().put(id, item);
    }
    const int bottles = UserInfo::userVO->getExpBottle()->getNum();
    const int magic = UserInfo::userVO->getSpiritMagic()->getNum();
    startBattle();
    killEnemies();
    // The result opens 5000 ms after the kill. Counting the saves 100 ms before that keeps earlier
    // saves out of the check.
    runFor(4900);
    const int saves = store.flushCount();
    runFor(100);
    ASSERT_TRUE(shown(ViewConst::WIN_GAMEOVER));
    const int stars = UserInfo::rewardVO->evaluate;
    ASSERT_GE(stars, 1);
    // One bottle of each kind is given per star, so a rating of 3 adds 3 to both counts.
    EXPECT_EQ(UserInfo::userVO->getExpBottle()->getNum(), bottles + stars);
    EXPECT_EQ(UserInfo::userVO->getSpiritMagic()->getNum(), magic + stars);
    EXPECT_EQ(store.flushCount(), saves + 1);
    // Looks at the stored profile, not the one in memory: a save made before the reward would
    // still hold the old counts.
    const auto& saved = store.flushed()["userVO"];
    EXPECT_EQ(saved["expBottle"]["num"], bottles + stars);
    EXPECT_EQ(saved["spiritMagic"]["num"], magic + stars);
    EXPECT_EQ(result()->rewardBox()->numChildren(), 2u);
    const long open = indexOf("show GameOverWin");
    const long settled = indexOf("settle stage 1 won", open);
    ASSERT_GE(open, 0);
    EXPECT_GT(settled, open);
    EXPECT_GT(indexOf("profile saved", settled), settled);
    // Ten more seconds with the window open must bring neither a second settlement nor a second
    // save.
    runFor(10000);
    EXPECT_EQ(store.flushCount(), saves + 1);  // one save per showing
    EXPECT_EQ(tracedStarting("settle stage"), 1);
    ResInfo::getEquips().clear();
}

// Each way out of the pause or the result, played twice from a fresh battle: once through
// the window, once by the same flow calls with a plain window in its place. Right after it
// and 11 s later the two must have the same calls pending: the windows leave no typing step
// and no count-up start behind.
struct WayOut {
    const char* name;
    bool result;  // leaves from the result window, after a defeat or a win
    // Read only when the way leaves from the result window; for the pause it has no effect.
    bool won;
    // byWindow presses a button in the given run. byFlow makes the calls expected of that button,
    // and the plain window has been closed before it runs.
    std::function<void(InBattle&)> byWindow;
    std::function<void()> byFlow;
};

// Created directly and not by GoogleTest, so SetUp and TearDown are not called for it. Its battle
// lives only as long as one call of pendingAfter().
class Leaving : public InBattle {
public:
    // Returns two counts of pending calls, one right after leaving and one 11 s later. The first
    // shows a call left behind, the second one that keeps renewing itself.
    static std::pair<std::size_t, std::size_t> pendingAfter(const WayOut& way, bool window) {
        Leaving run;
        run.troop->setSceneCount(1);
        // Stage 2 is there for the "next" way out. It borrows the units of the first stage.
        auto second = std::make_shared<TroopVO>();
        second->setId(2);
        second->setSceneCount(1);
        second->setUnitList(run.troop->getUnitList());
        ResInfo::getTroopList().put(2, second);
        UserInfo::userVO->setGold(0);  // no revival offer
        // Swaps both windows for plain ones before the battle starts, so the flow opens them at
        // the same moments but without the real windows' typing and counting.
        if (!window)
            for (const char* name : {ViewConst::WIN_PAUSE, ViewConst::WIN_GAMEOVER})
                ViewManager::viewMap.put(name, std::make_shared<PanelWindow>(name));
        stageTalk("12", 1);
        run.startBattle();
        run.tapThroughTalk(1);
        if (way.result) {
            if (way.won) killEnemies();
            else FightInfo::mainHero->doDie();
            run.runFor(5000 + 200);  // the result window open, still zooming in
            // The plain window does not do the settlement, so it is called here to bring both runs
            // to the same state.
            if (!window) GameControl::setOverRewardInfo();
        } else {
            run.app->onDeactivate();
            // Likewise the paused status is set by hand for the plain window.
            if (!window) FightInfo::gameStatus = GameConst::PAUSE;
            run.runFor(500);
        }
        if (window) {
            way.byWindow(run);
        } else {
            std::dynamic_pointer_cast<UIWindow>(
                ViewManager::getView(way.result ? ViewConst::WIN_GAMEOVER : ViewConst::WIN_PAUSE))
                ->close();
            way.byFlow();
        }
        const std::size_t atOnce = run.loop.pendingCallCount();
        run.runFor(11000);
        run.app->onActive();
        return {atOnce, run.loop.pendingCallCount()};
    }
};

TEST(LeavingTheBattle, NoWayOutLeavesAWindowsCallPending) {
    // Lists three ways out of the pause and four out of the result, two after a win and two after
    // a defeat. A new button on either window needs an entry here with the flow calls it makes.
    const std::vector<WayOut> ways{
        {"resume", false, false, [](InBattle& r) { r.press(InBattle::pause()->resumeBtn()); },
         [] { FightInfo::gameStatus = GameConst::START; }},
        {"restart", false, false, [](InBattle& r) { r.press(InBattle::pause()->restartBtn()); },
         [] { GameControl::reStartGame(); }},
        {"main menu", false, false, [](InBattle& r) { r.press(InBattle::pause()->mainMenuBtn()); },
         [] {
             GameControl::exitGame();
             AssetsControl::loadGameMainRes();
         }},
        {"back", true, true, [](InBattle& r) { r.press(InBattle::result()->backBtn()); },
         [] {
             GameControl::exitGame();
             ViewManager::enterView(ViewConst::VIEW_HERO);
         }},
        {"result restart", true, false, [](InBattle& r) { r.press(InBattle::result()->restartBtn()); },
         [] { GameControl::reStartGame(); }},
        {"next", true, true, [](InBattle& r) { r.press(InBattle::result()->nextLevelBtn()); },
         [] {
             GameControl::exitGame();
             // The next stage becomes the current one only after exitGame() has ended the old
             // battle, and before its resources are loaded.
             GameInfo::currTroopVO = ResInfo::getTroopList().getValue(2);
             AssetsControl::loadGameFightRes(GameInfo::currTroopVO);
         }},
        {"store", true, false, [](InBattle& r) { r.press(InBattle::result()->storeBtn()); },
         [] {
             GameControl::exitGame();
             AssetsControl::loadGameMainRes();
             ViewManager::showWin(ViewConst::WIN_STORE, true);
         }},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        // Each call builds its battle and destroys it before returning, so the two runs never
        // exist at the same time.
        EXPECT_EQ(Leaving::pendingAfter(way, true), Leaving::pendingAfter(way, false));
    }
}

}  // namespace
