/*
 * Opens the result window with chosen rewards and checks what it shows, hands out and saves, and
 * where its buttons lead. open() fills UserInfo::rewardVO and the fight status and then shows the
 * window; settlement and save are done by the time it returns, while the experience counts up
 * later as runFor moves time on. Stages, items and game settings are shared static state, so they
 * are filled before a test and emptied or reset after it. Saves land in a memory store whose flush
 * count tells how often the window saved.
 */
#include "WindowsFixture.h"

#include "engine/conf/GameRes.h"
#include "engine/conf/ItemConst.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/ResourceUtil.h"
#include "game/control/ArchiveManager.h"
#include "game/view/win/GameOverWin.h"
#include "game/view/win/RewardItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/store/MemoryStore.h"

namespace {

class ResultTest : public WindowsFixture {
protected:
    ResultTest() {
        ctx.store = &store;
        ViewManager::viewMap.put(ViewConst::WIN_GAMEOVER, result);
        // Stages 1 to 3 exist with no gap, so winning stage 1 has a next stage and winning stage 3
        // has none.
        for (int id = 1; id <= 3; ++id) {
            auto troop = std::make_shared<TroopVO>();
            troop->setId(id);
            ResInfo::getTroopList().put(id, troop);
        }
        FightInfo::gameStatus = GameConst::END;
    }
    // The tables and settings are static; left filled, they would leak stages, items or hard mode
    // into the next test.
    ~ResultTest() override {
        ResInfo::getTroopList().clear();
        ResInfo::getEquips().clear();
        GameInfo::gameDifficulty = 1;
        FightInfo::fightStatus = GameConst::STAT_FAILURE;
    }
    // The rewards have to be in place before showWin, because the settlement runs inside it. The
    // reward list, the death count and the fight time are not touched here, so a test that needs
    // them sets them before calling.
    void open(int exp, int gold = 0, int score = 0, bool won = false) {
        UserInfo::rewardVO->exp = exp;
        UserInfo::rewardVO->gold = gold;
        UserInfo::rewardVO->score = score;
        FightInfo::fightStatus = won ? GameConst::STAT_VICTORY : GameConst::STAT_FAILURE;
        ViewManager::showWin(ViewConst::WIN_GAMEOVER, false, nullptr, true);
    }
    static void item(int id, int type) {
        auto equip = std::make_shared<EquipVO>();
        equip->setId(id);
        equip->setType(type);
        ResInfo::getEquips().put(id, equip);
    }
    std::string expShown() const {
        const std::string t = result->expTxt()->text();
        // The number follows the last separator, a single character that takes three bytes in
        // UTF-8, hence the + 3.
        return t.substr(t.rfind("\xEF\xBC\x9A") + 3);
    }

    qv::MemoryStore store;
    std::shared_ptr<GameOverWin> result = std::make_shared<GameOverWin>();
};

TEST_F(ResultTest, DefeatShowsTheLoseTitleAndStoreAndCountsTheExperienceAlone) {
    open(30);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_EQ(result->gameStatImg()->filePath(), "assets/en/font/font_lose.png");
    EXPECT_FALSE(result->evaluateBox());
    EXPECT_TRUE(result->storeBtn());
    EXPECT_FALSE(result->nextLevelBtn());
    EXPECT_EQ(store.flushCount(), 1);
    // The count-up waits 400 ms. 30 points in steps of 2 then need 15 steps of 20 ms, so 20 steps'
    // worth of time is enough to finish.
    runFor(400 + 20 * 20);
    EXPECT_EQ(expShown(), "30");
    EXPECT_EQ(result->goldItem()->goldTxt->text(), "0");
    EXPECT_EQ(result->scoreTxt()->text().substr(result->scoreTxt()->text().size() - 1), "0");
    EXPECT_EQ(store.flushCount(), 1);  // one save per showing
}

TEST_F(ResultTest, NextShowsOnlyWhenTheStageAfterExists) {
    EXPECT_TRUE(GameOverWin::hasNextStage(2));
    EXPECT_FALSE(GameOverWin::hasNextStage(3));  // the last
    ResInfo::getTroopList().remove(2);
    ResInfo::getTroopList().put(5, std::make_shared<TroopVO>());
    // Stage 5 exists, but the stage after 1 would have to be number 2, which was just removed.
    EXPECT_FALSE(GameOverWin::hasNextStage(1));  // a gap in the ids

    // Stage 3 is the last one: after a win the next button is still built, but stays hidden.
    GameInfo::currTroopVO->setId(3);
    UserInfo::rewardVO->evaluate = 2;
    open(10, 0, 0, true);
    EXPECT_EQ(result->gameStatImg()->filePath(), "assets/en/font/font_win.png");
    ASSERT_TRUE(result->nextLevelBtn());
    EXPECT_FALSE(result->nextLevelBtn()->visible());
    EXPECT_FALSE(result->storeBtn());
    // The box holds three stars whatever the rating; unearned ones show as empty stars.
    EXPECT_EQ(result->evaluateBox()->numChildren(), 3u);
}

TEST_F(ResultTest, HardModeLabelEndsWithTheGreenMark) {
    GameInfo::gameDifficulty = 2;
    open(10, 0, 0, true);
    const std::string label = result->levelTxt()->text();
    EXPECT_NE(label.find(" - 1 ("), std::string::npos) << label;
    EXPECT_EQ(label.substr(label.size() - 4), " X2)") << label;

    // Texts that look like markup show as they stand.
    texts.load(ResourceUtil::language(), R"({"TXT_LEVEL": "<b>Stage</b> & co", "TXT_GAME_HARD": "Hard <i>"})");
    // The window is closed and shown again so that the label is built from the texts just loaded.
    result->close();
    open(10, 0, 0, true);
    EXPECT_EQ(result->levelTxt()->text(), "<b>Stage</b> & co - 1 (Hard <i> X2)");
}

TEST_F(ResultTest, AnOpenedStageIdBelowOneIsRaisedToOneBeforeTheSettlement) {
    struct Case {
        int openId;
        bool won;
        int openAfter;  // a win of stage 1 opens stage 2 only once stage 1 counts as open
    };
    // A win with 0 goes to 1 and then to 2. A defeat with -3 goes to 1 and stays there, as nothing
    // new is opened.
    for (const Case& c : {Case{0, true, 2}, Case{-3, false, 1}}) {
        SCOPED_TRACE(c.openId);
        GameInfo::levelOpenId = c.openId;
        FightInfo::gameStatus = GameConst::END;
        open(10, 0, 0, c.won);
        EXPECT_EQ(GameInfo::levelOpenId, c.openAfter);
        EXPECT_EQ(store.flushed()[ArchiveManager::LEVEL_OPEN_ID], c.openAfter);  // saved after the settlement
        result->close();
    }
    GameInfo::levelOpenId = 1;
}

TEST_F(ResultTest, TheWindowFitsItsRewardRowAndItsButtonsStandAtItsFoot) {
    item(ItemConst::EXP_BOTTLE, ItemConst::TYPE_ITEM);
    // Yields the pixel data behind a star, so that stars are compared by their picture and not as
    // display objects. The cast is unchecked, so it must be given bitmaps.
    const auto pixels = [](const std::shared_ptr<qv::DisplayObject>& star) {
        return std::static_pointer_cast<qv::Bitmap>(star)->bitmapData()->pixels().pixels;
    };
    struct Case {
        bool won, rewards;
        double height;
    };
    for (const Case& c : {Case{false, false, 350}, Case{true, true, 430}}) {
        SCOPED_TRACE(c.height);
        // The reward object is shared by both rounds, so the list is emptied before the case
        // decides whether to fill it.
        UserInfo::rewardVO->rewardList.clear();
        if (c.rewards) UserInfo::rewardVO->rewardList = {{ItemConst::EXP_BOTTLE, 1}};
        UserInfo::rewardVO->dieCount = 1;  // a hero fell: at most two stars, so both kinds show
        FightInfo::gameStatus = GameConst::END;
        open(10, 0, 0, c.won);
        const auto& ui = result->getUI();
        EXPECT_EQ(ui->height(), c.height);
        const auto third = c.won ? result->nextLevelBtn() : result->storeBtn();
        ASSERT_TRUE(third);
        // The first two buttons are placed from the left edge, the third 200 from the right edge
        // of the background.
        const std::pair<std::shared_ptr<UIButton>, double> row[] = {
            {result->backBtn(), 40}, {result->restartBtn(), 220}, {third, GameRes::winBg()->width() - 200}};
        for (const auto& [button, x] : row) {
            EXPECT_EQ(button->x(), x) << button->name();
            // With the heights 350 and 430 the buttons stand at 265 and 345, so they move down
            // with the window when a reward row is added.
            EXPECT_EQ(button->y(), c.height - 85) << button->name();
        }
        // The gold counter stands right after its label's text, a little higher.
        EXPECT_EQ(result->goldItem()->x(), result->goldTxt()->x() + result->goldTxt()->width());
        EXPECT_EQ(result->goldItem()->y(), result->goldTxt()->y() - 5);
        if (c.won) {
            const int stars = UserInfo::rewardVO->evaluate;
            ASSERT_GE(stars, 1);
            ASSERT_LE(stars, 2);
            const auto& starRow = result->evaluateBox()->children();
            ASSERT_EQ(starRow.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                // Earned stars come first: with a rating of 2, places 0 and 1 are lit and place 2
                // is empty.
                EXPECT_EQ(pixels(starRow[i]), pixels(i < stars ? GameRes::starIcon() : GameRes::starNoneIcon())) << i;
                if (i > 0) {
                    EXPECT_EQ(starRow[i]->x(), starRow[i - 1]->x() + starRow[i - 1]->width() + 20);
                }
            }
        }
        result->close();
    }
}

TEST_F(ResultTest, StepsFollowTheExperienceAndTheCountNeverPassesItsFinalValue) {
    struct Case {
        int exp, step;
    };
    // The pairs sit on the limits, which belong to the smaller step: 50000 still counts by 200,
    // and 50001 is the first to count by 1000.
    for (const Case& c : {Case{50001, 1000}, Case{50000, 200}, Case{10001, 200}, Case{5001, 100},
                          Case{1001, 20}, Case{501, 10}, Case{201, 4}, Case{200, 2}, Case{0, 2}})
        EXPECT_EQ(GameOverWin::stepFor(c.exp), c.step) << c.exp;

    for (int showing = 0; showing < 2; ++showing) {  // a second result counts from 0 again
        open(1001);
        // One millisecond short of the 400 ms delay, so the count must still stand at 0.
        runFor(399);
        EXPECT_EQ(expShown(), "0");
        std::vector<std::string> seen{"0"};
        for (int frame = 0; frame < 60; ++frame) {
            runFor(20);
            // A value is noted once, when it changes, so frames before the start and after the end
            // add nothing.
            if (seen.empty() || seen.back() != expShown()) seen.push_back(expShown());
        }
        // 1001 counts by 20: the values 0, 20 and so on to 1000 are 51, and the last step is cut
        // to 1001 instead of 1020, which makes 52.
        ASSERT_EQ(seen.size(), 52u);
        EXPECT_EQ(seen[1], "20");
        EXPECT_EQ(seen[50], "1000");
        EXPECT_EQ(seen.back(), "1001");
        tapOn(result->restartBtn());
        EXPECT_FALSE(windowShown(ViewConst::WIN_GAMEOVER));
    }
}

TEST_F(ResultTest, FiveRewardsAtMostReachTheStocksAndOnlyConsumablesCount) {
    item(ItemConst::EXP_BOTTLE, ItemConst::TYPE_ITEM);
    item(ItemConst::SPIRIT_MAGIC, ItemConst::TYPE_ITEM);
    item(51000001, ItemConst::TYPE_SWORDS);
    const int bottles = UserInfo::userVO->getExpBottle()->getNum();
    // The first five entries count. They hold 3 + 1 + 1 = 5 bottles, next to an unknown id and a
    // sword; the sixth entry, with 100 bottles, is cut off.
    UserInfo::rewardVO->rewardList = {{ItemConst::EXP_BOTTLE, 3}, {99999999, 1}, {51000001, 1},
                                      {ItemConst::EXP_BOTTLE, 1}, {ItemConst::EXP_BOTTLE, 1},
                                      {ItemConst::EXP_BOTTLE, 100}};
    open(10, 0, 0, true);
    EXPECT_EQ(UserInfo::userVO->getExpBottle()->getNum(), bottles + 5);
    const auto& cells = result->rewardBox()->children();
    ASSERT_EQ(cells.size(), 4u);  // the unknown item's place stays empty
    // Places are 90 apart. The unknown item had place 1, so x = 90 is missing and the later cells
    // do not move up.
    const double xs[] = {0, 180, 270, 360};
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->x(), xs[i]);
    EXPECT_EQ(std::static_pointer_cast<RewardItem>(cells[1])->equipVO()->getNum(), 1);
    // One save, made after the hand-out.
    EXPECT_EQ(store.flushCount(), 1);
}

TEST_F(ResultTest, FightingTimeShowsAsHoursMinutesSeconds) {
    struct Case {
        int ms;
        const char* shown;
    };
    // 65000 ms are 65 seconds, or one minute and five seconds; 36000000 ms are ten full hours,
    // which checks that two-digit hours fit the eight characters compared.
    for (const Case& c : {Case{65000, "00:01:05"}, Case{36000000, "10:00:00"}}) {
        UserInfo::rewardVO->gameTime = c.ms;
        open(0);
        const std::string t = result->timeTxt()->text();
        EXPECT_EQ(t.substr(t.size() - 8), c.shown);
        result->close();
    }
}

TEST_F(ResultTest, AButtonDuringTheZoomInStopsTheCountUpBeforeItStarts) {
    // Other calls may already be waiting in the loop, so the test compares with this count and not
    // with zero.
    const std::size_t pendingBefore = loop.pendingCallCount();
    open(1001);
    runFor(100);
    result->close();
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore);
    // Long enough for the delay and the whole count-up of 1001 to have run, had closing not
    // cancelled them.
    runFor(2000);
    EXPECT_EQ(expShown(), "0");
}

TEST_F(ResultTest, BackEntersTheHeroScreenAndNextStartsTheNextStageInTheSameMode) {
    ViewManager::viewMap.put(ViewConst::VIEW_HERO, std::make_shared<UIView>(ViewConst::VIEW_HERO));
    ViewManager::viewMap.put(ViewConst::VIEW_LOADING, std::make_shared<UIView>(ViewConst::VIEW_LOADING));
    open(10, 0, 0, true);
    runFor(500);
    tapOn(result->backBtn());
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_HERO);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);

    GameInfo::gameDifficulty = 2;
    // The first showing was left by a button, so the status is set back to a finished battle
    // before the second.
    FightInfo::gameStatus = GameConst::END;
    open(10, 0, 0, true);
    runFor(500);
    tapOn(result->nextLevelBtn());
    EXPECT_EQ(GameInfo::currTroopVO->getId(), 2);
    EXPECT_EQ(GameInfo::gameDifficulty, 2);
    // The trace covers the whole test: the hero screen comes from the back button, the loading
    // screen and the game from the next button.
    EXPECT_EQ(traced("enter "), (std::vector<std::string>{"enter HeroView", "enter LoadingView", "enter GameView"}));
}

}  // namespace
