// The stage chooser in both modes, pressed and swiped through the stage.

#include "MenusFixture.h"

#include "engine/ui/PagePointBar.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISlideBox.h"
#include "engine/utils/FrameRateUtil.h"
#include "game/view/level/LevelItem.h"
#include "game/view/level/LevelsWin.h"

namespace {

// The stage chooser is opened over an empty main menu with thirty stages and driven by taps and
// swipes at design points. Each test sets the open limits and results in the static GameInfo,
// opens the window, and then reads its cells, page index and trace lines. That state is read while
// the window is being built, so it must be in place before open(). Thirty stages fill two pages,
// with stage 16 on the second.
class ChooserTest : public MenusFixture {
protected:
    ChooserTest() {
        addStages(30);
        enterMenu();
    }
    // The stat sets are static and the base destructor leaves them alone, so without this the
    // stars would carry over into the next test.
    ~ChooserTest() override {
        GameInfo::levelStatSet = nlohmann::ordered_json::object();
        GameInfo::hardLevelStatSet = nlohmann::ordered_json::object();
    }
    void open() {
        ViewManager::showWin(ViewConst::WIN_LEVELS, true);
        runFor(20);
    }
    std::shared_ptr<LevelsWin> chooser() {
        return std::dynamic_pointer_cast<LevelsWin>(ViewManager::getView(ViewConst::WIN_LEVELS));
    }
    static bool chooserOpen() { return ViewManager::viewIsShow(ViewConst::WIN_LEVELS); }
    // Cells lie in ascending id from 1, so stage 16 is at position 15.
    std::shared_ptr<LevelItem> cell(int id) { return chooser()->levelItemList->at(id - 1); }
    // Counts star slots, not stars earned; a cell without a row counts as 0.
    int stars(int id) {
        auto row = cell(id)->evaluateBox;
        return row ? static_cast<int>(row->numChildren()) : 0;
    }
    // Counted from 0, while the trace lines count from 1: index 1 is "page 2/2".
    int page() { return chooser()->slideBox->pageIndex; }
    // Stars on stages below `limit`, three each except stage 5, which has no entry.
    static nlohmann::ordered_json wonUpTo(int limit) {
        auto set = nlohmann::ordered_json::object();
        // A limit of 16 gives entries for 1 to 15 without 5, fourteen in all; a limit of 1 gives
        // an empty object.
        for (int id = 1; id < limit; ++id)
            if (id != 5) set[std::to_string(id)] = nlohmann::ordered_json::array({3, 100});
        return set;
    }
};

struct OpeningCase {
    const char* name;
    int normalLimit;
    int hardLimit;
    int difficulty;
    int expectedPage;
    // The highest open stage id, capped by the thirty stages: limit 31 leaves 30 open.
    int lastOpen;
};

TEST_F(ChooserTest, OpensOnThePageOfTheLimitWithOpenLockedAndStarredCells) {
    const OpeningCase cases[] = {
        {"new profile", 1, 1, 1, 0, 1},
        {"limit 16", 16, 1, 1, 1, 16},
        {"every stage won", 31, 1, 1, 1, 30},
        {"hard mode, hard limit 1", 16, 1, 2, 0, 1},
        {"hard mode, hard limit 16", 1, 16, 2, 1, 16},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo::levelOpenId = c.normalLimit;
        GameInfo::hardLevelOpenId = c.hardLimit;
        GameInfo::gameDifficulty = c.difficulty;
        GameInfo::levelStatSet = wonUpTo(c.normalLimit);
        GameInfo::hardLevelStatSet = wonUpTo(c.hardLimit);
        // Comes after the limits, the difficulty and both sets are assigned, and before the window
        // is built from them.
        GameInfo::setLevelStatSet();
        open();
        ASSERT_EQ(chooser()->levelItemList->size(), 30u);
        EXPECT_EQ(page(), c.expectedPage);
        // Each page is 1136 wide and the box moves left, so page 1 stands at -1136.
        EXPECT_DOUBLE_EQ(chooser()->slideBox->x(), -1136.0 * c.expectedPage);
        // With limit 16, stages 1 to 16 are open and 1 to 15 show slots. With limit 31 the slot
        // bound is min(31, 31), so all thirty show them.
        for (int id = 1; id <= 30; ++id) {
            SCOPED_TRACE(id);
            ASSERT_EQ(cell(id)->troopVO()->getId(), id);  // ascending, whatever the registry's order
            EXPECT_EQ(cell(id)->troopVO()->getIsOpen(), id <= c.lastOpen);
            // Won stages show three slots; the open limit and locked ones none.
            EXPECT_EQ(stars(id), id < std::min(c.lastOpen + 1, LevelsWin::levelOpenId) ? 3 : 0);
        }
        if (c.lastOpen > 5) {  // won, but stage 5 has no stat entry: no star earned
            EXPECT_EQ(cell(5)->troopVO()->getEvaluate(), 0);
            EXPECT_EQ(cell(4)->troopVO()->getEvaluate(), 3);
        }
        EXPECT_EQ(loop.frameRate(), 60);
        EXPECT_FALSE(menu()->playGame->visible());
        // Closing also readies the next case, which needs the window built anew from its own
        // limits.
        tap(120, 582);  // back
        EXPECT_FALSE(chooserOpen());
        EXPECT_TRUE(menu()->playGame->visible());
        EXPECT_EQ(loop.frameRate(), 50);
        // The view can still be fetched after closing, but its cells are released.
        EXPECT_FALSE(chooser()->levelItemList);
    }
}

TEST_F(ChooserTest, ModeSwitchRebuildsTheCellsAndReturnsToTheNormalLimit) {
    // Must come before open(), or the first "page 2/2" would not be caught.
    traceLines();
    GameInfo::levelOpenId = 16;
    GameInfo::hardLevelOpenId = 1;
    GameInfo::levelStatSet = wonUpTo(16);
    GameInfo::setLevelStatSet();
    open();
    EXPECT_FALSE(menu()->playGame->visible());
    tap(1056, 43);  // to hard
    EXPECT_EQ(GameInfo::gameDifficulty, 2);
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(cell(1)->troopVO()->getIsOpen());
    EXPECT_FALSE(cell(2)->troopVO()->getIsOpen());
    EXPECT_EQ(stars(1), 0);
    tap(1056, 43);  // back to normal
    EXPECT_EQ(GameInfo::gameDifficulty, 1);
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(cell(16)->troopVO()->getIsOpen());
    EXPECT_EQ(stars(15), 3);
    EXPECT_EQ(cell(4)->troopVO()->getEvaluate(), 3);
    // A switch traces its mode before the page it lands on: hard goes to its limit 1 on the first
    // page, normal back to 16 on the second.
    const std::vector<std::string> expected{"page 2/2", "mode hard", "page 1/2", "mode normal", "page 2/2"};
    std::vector<std::string> pages;
    for (const auto& line : traced)
        if (line.rfind("page ", 0) == 0 || line.rfind("mode ", 0) == 0) pages.push_back(line);
    EXPECT_EQ(pages, expected);
}

TEST_F(ChooserTest, SwipeTurnsThePageAndRemarksTheDots) {
    traceLines();
    GameInfo::levelOpenId = 16;
    open();
    stage->handlePointer(qv::PointerPhase::Press, 300, 600);
    // Fifteen moves of 40 every 20 ms drag 600 to the right, which leads from the second page back
    // to the first.
    for (int x = 340; x <= 900; x += 40) {
        runFor(20);
        stage->handlePointer(qv::PointerPhase::Move, x, 600);
    }
    stage->handlePointer(qv::PointerPhase::Release, 900, 600);
    // Time for the page to finish sliding after the release.
    runFor(700);
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(tracedHas("page 1/2"));
    EXPECT_TRUE(chooserOpen());
}

TEST_F(ChooserTest, LockedCellIgnoresTapsAndAnOpenOneStartsItsStage) {
    traceLines();
    GameInfo::levelOpenId = 1;
    open();
    // Cells stand 150 apart, so this is the one to the right of stage 1.
    tap(271 + 150, 162);  // stage 2, locked
    EXPECT_TRUE(chooserOpen());
    EXPECT_FALSE(GameInfo::currTroopVO);
    tap(120, 582);  // the tap reached the slide box, which may have turned the page: open afresh
    open();

    tap(271, 162);  // stage 1
    EXPECT_FALSE(chooserOpen());
    ASSERT_TRUE(GameInfo::currTroopVO);
    EXPECT_EQ(GameInfo::currTroopVO->getId(), 1);
    EXPECT_TRUE(tracedHas("stage 1"));
    EXPECT_TRUE(tracedHas("enter LoadingView"));
    // The chooser's 60 frames a second end with it here too, not only on the way back.
    EXPECT_EQ(loop.frameRate(), 50);
}

}  // namespace
