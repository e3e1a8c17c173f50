#include "WindowsFixture.h"

#include "engine/conf/ItemConst.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "game/view/win/GameOverWin.h"
#include "game/view/win/RewardItem.h"
#include "platform/store/MemoryStore.h"

namespace {

class ResultTest : public WindowsFixture {
protected:
    ResultTest() {
        ctx.store = &store;
        ViewManager::viewMap.put(ViewConst::WIN_GAMEOVER, result);
        for (int id = 1; id <= 3; ++id) {
            auto troop = std::make_shared<TroopVO>();
            troop->setId(id);
            ResInfo::getTroopList().put(id, troop);
        }
        FightInfo::gameStatus = GameConst::END;
    }
    ~ResultTest() override {
        ResInfo::getTroopList().clear();
        ResInfo::getEquips().clear();
        GameInfo::gameDifficulty = 1;
        FightInfo::fightStatus = GameConst::STAT_FAILURE;
    }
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
    EXPECT_FALSE(GameOverWin::hasNextStage(1));  // a gap in the ids

    GameInfo::currTroopVO->setId(3);
    UserInfo::rewardVO->evaluate = 2;
    open(10, 0, 0, true);
    EXPECT_EQ(result->gameStatImg()->filePath(), "assets/en/font/font_win.png");
    ASSERT_TRUE(result->nextLevelBtn());
    EXPECT_FALSE(result->nextLevelBtn()->visible());
    EXPECT_FALSE(result->storeBtn());
    EXPECT_EQ(result->evaluateBox()->numChildren(), 3u);
}

TEST_F(ResultTest, HardModeLabelEndsWithTheGreenMark) {
    GameInfo::gameDifficulty = 2;
    open(10, 0, 0, true);
    const std::string label = result->levelTxt()->text();
    EXPECT_NE(label.find(" - 1 ("), std::string::npos) << label;
    EXPECT_EQ(label.substr(label.size() - 4), " X2)") << label;
}

TEST_F(ResultTest, StepsFollowTheExperienceAndTheCountNeverPassesItsFinalValue) {
    struct Case {
        int exp, step;
    };
    for (const Case& c : {Case{50001, 1000}, Case{50000, 200}, Case{10001, 200}, Case{5001, 100},
                          Case{1001, 20}, Case{501, 10}, Case{201, 4}, Case{200, 2}, Case{0, 2}})
        EXPECT_EQ(GameOverWin::stepFor(c.exp), c.step) << c.exp;

    for (int showing = 0; showing < 2; ++showing) {  // a second result counts from 0 again
        open(1001);
        runFor(399);
        EXPECT_EQ(expShown(), "0");
        std::vector<std::string> seen{"0"};
        for (int frame = 0; frame < 60; ++frame) {
            runFor(20);
            if (seen.empty() || seen.back() != expShown()) seen.push_back(expShown());
        }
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
    UserInfo::rewardVO->rewardList = {{ItemConst::EXP_BOTTLE, 3}, {99999999, 1}, {51000001, 1},
                                      {ItemConst::EXP_BOTTLE, 1}, {ItemConst::EXP_BOTTLE, 1},
                                      {ItemConst::EXP_BOTTLE, 100}};
    open(10, 0, 0, true);
    EXPECT_EQ(UserInfo::userVO->getExpBottle()->getNum(), bottles + 5);
    const auto& cells = result->rewardBox()->children();
    ASSERT_EQ(cells.size(), 4u);  // the unknown item's place stays empty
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
    for (const Case& c : {Case{65000, "00:01:05"}, Case{36000000, "10:00:00"}}) {
        UserInfo::rewardVO->gameTime = c.ms;
        open(0);
        const std::string t = result->timeTxt()->text();
        EXPECT_EQ(t.substr(t.size() - 8), c.shown);
        result->close();
    }
}

TEST_F(ResultTest, AButtonDuringTheZoomInStopsTheCountUpBeforeItStarts) {
    const std::size_t pendingBefore = loop.pendingCallCount();
    open(1001);
    runFor(100);
    result->close();
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore);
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
    FightInfo::gameStatus = GameConst::END;
    open(10, 0, 0, true);
    runFor(500);
    tapOn(result->nextLevelBtn());
    EXPECT_EQ(GameInfo::currTroopVO->getId(), 2);
    EXPECT_EQ(GameInfo::gameDifficulty, 2);
    EXPECT_EQ(traced("enter "), (std::vector<std::string>{"enter HeroView", "enter LoadingView", "enter GameView"}));
}

}  // namespace
