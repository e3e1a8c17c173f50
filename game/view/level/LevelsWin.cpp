/*
 * Builds the stage chooser once the window is on the stage, keeps it in step with the difficulty
 * mode and lets go of its cells on removal. initInfo only lays the cover and registers listeners;
 * the entry event then sets levelOpenId, builds the pages, moves to the page of the highest open
 * stage and adds the dots. levelOpenId is shared state: cellPicture and goToOpeningPage both read
 * it, so it must be current before either runs. A mode switch keeps the pages and cells and only
 * refills them. The slide box's COMPLETE event leads to markPage, which brings the dots up to
 * date.
 */
#include "game/view/level/LevelsWin.h"

#include "engine/ane/AdAdmob.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/PagePointBar.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISlideBox.h"
#include "engine/utils/FrameRateUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/constant/ViewConst.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/view/ScreenCover.h"
#include "game/view/level/LevelItem.h"
#include "game/view/main/MainView.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace {

// Every stage in ascending id, whatever order the registry holds them in.
std::vector<std::shared_ptr<TroopVO>> stagesById() {
    std::vector<std::shared_ptr<TroopVO>> stages;
    ResInfo::getTroopList().forEach([&](const std::string&, std::shared_ptr<TroopVO>& troop) {
        // Null entries are dropped here, so the callers dereference each stage without a check.
        if (troop) stages.push_back(troop);
    });
    std::stable_sort(stages.begin(), stages.end(),
                     [](const auto& a, const auto& b) { return a->getId() < b->getId(); });
    return stages;
}

// The stage's picture by the open limit; writes whether it is open.
std::shared_ptr<qv::DisplayObject> cellPicture(TroopVO& troop) {
    // The flag is written to the stage record itself, so it has to be worked out again whenever
    // the limit changes. With a limit of 7, stage 7 is open and stage 8 is locked.
    troop.setIsOpen(troop.getId() <= LevelsWin::levelOpenId);
    if (troop.getIsOpen()) return GameRes::crossingBox();
    auto locked = qv::Container::create();
    auto tile = GameRes::notOpenBox();
    auto lock = GameRes::levelLock();
    lock->setPosition((tile->width() - lock->width()) / 2, (tile->height() - lock->height()) / 2);
    locked->addChild(tile);
    locked->addChild(lock);
    return locked;
}

// Does nothing when there is no main view to be had, as the cast then gives null.
void showMenuButtons(bool show) {
    if (auto menu = std::dynamic_pointer_cast<MainView>(ViewManager::getView(ViewConst::VIEW_MAIN)))
        menu->setViewShow(show);
}

}  // namespace

LevelsWin::LevelsWin() : UIWindow(ViewConst::WIN_LEVELS) {}

void LevelsWin::initInfo() {
    FrameRateUtil::setFrameRate(60);
    addChildAt(screenCover(0.3), 0);
    // Building waits for the window's own entry; events with another target are ignored. The
    // handler removes itself first, so one initInfo leads to one build.
    entryHandler_ = addEventListener(qv::EventType::ADDED_TO_STAGE, [this](qv::Event& event) {
        if (event.target() != this) return;
        removeEventListener(qv::EventType::ADDED_TO_STAGE, entryHandler_);
        entryHandler_ = 0;
        onEntry();
    });
    removalHandler_ = addEventListener(qv::EventType::REMOVED_FROM_STAGE, [this](qv::Event& event) {
        if (event.target() == this) onRemoved();
    });
}

void LevelsWin::onEntry() {
    // Comes before createView, because the cells choose their open or locked picture by this limit
    // while they are built.
    levelOpenId = GameInfo::gameDifficulty == 2 ? GameInfo::hardLevelOpenId : GameInfo::levelOpenId;
    createView();
    // Runs before the dots exist, so that the markPage below already marks the opening page and
    // not the first one.
    goToOpeningPage();
    pagePointBar = PagePointBar::create(pageCount());
    addChild(pagePointBar);
    markPage();
    pagePointBar->setPosition((MainConst::APP_WIDTH - pagePointBar->width()) / 2, DOTS_Y);
}

void LevelsWin::createView() {
    slideBox = UISlideBox::create(MainConst::APP_WIDTH);
    completeHandler_ = slideBox->addEventListener(UISlideBox::COMPLETE, [this](qv::Event&) { markPage(); });
    addChild(slideBox);
    buildCells();

    // The window outlives its buttons: they go with its subtree at every close.
    difficultyBtn = UIButton::create({GameRes::button_smallIcon(), GameRes::button_smallDownIcon()},
                                     [this](qv::Event& event) { onClick(event); });
    difficultyBtn->setName("difficultyBtn");
    setModeLabel();
    addChild(difficultyBtn);
    difficultyBtn->setPosition(MainConst::APP_WIDTH - difficultyBtn->width() - 20, 20);

    backBtn = UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()},
                               [this](qv::Event& event) { onClick(event); });
    backBtn->setName("backBtn");
    backBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_BACK"), CAPTION_SIZE);
    addChild(backBtn);
    backBtn->setPosition(40, MainConst::APP_HEIGHT - backBtn->height() - 30);

    showMenuButtons(false);
}

void LevelsWin::buildCells() {
    // Starts an empty list, replacing any earlier one; pageCount counts its entries.
    levelItemList.emplace();
    std::vector<std::shared_ptr<qv::DisplayObject>> pages;
    const auto stages = stagesById();
    for (std::size_t k = 0; k < stages.size(); ++k) {
        if (k % PAGE_CELLS == 0) {
            auto page = qv::Container::create();
            // A drag anywhere on the page reaches the slide box.
            page->addChild(screenCover(0));
            pages.push_back(page);
        }
        auto cell = LevelItem::create(cellPicture(*stages[k]));
        cell->troopVO(stages[k]);
        // The slot within the page, filled row by row. Cell k = 22 lands on the second page with n
        // = 7: column 2, row 1, so y = 150 + 120 = 270.
        const int n = static_cast<int>(k % PAGE_CELLS);
        const double cellWidth = cell->box->width();
        cell->setPosition(CELL_STEP * (n % COLUMNS) + (MainConst::APP_WIDTH - (CELL_STEP * COLUMNS - cellWidth)) / 2,
                          CELL_STEP * (n / COLUMNS) + FIRST_ROW_Y);
        // The cast holds because pages receives nothing but the containers created above.
        static_cast<qv::Container&>(*pages.back()).addChild(cell);
        levelItemList->push_back(cell);
    }
    slideBox->addSlideList(std::move(pages));
}

// Refills the existing cells in place after a mode switch, so their pages and positions stay as
// buildCells left them. Both methods walk stagesById, so index k means the same stage in each; the
// second bound guards against a registry that has grown since.
void LevelsWin::refreshCells() {
    if (!levelItemList) return;
    const auto stages = stagesById();
    for (std::size_t k = 0; k < stages.size() && k < levelItemList->size(); ++k) {
        auto& cell = (*levelItemList)[k];
        SceneUtil::clearDisplayList(cell.get(), true);
        // The old content has just been cleared away, so the pointer to it goes too. The new
        // picture must be in box before troopVO builds the content around it.
        cell->evaluateBox.reset();
        cell->box = cellPicture(*stages[k]);
        cell->troopVO(stages[k]);
    }
}

int LevelsWin::pageCount() const {
    const int cells = levelItemList ? static_cast<int>(levelItemList->size()) : 0;
    // Rounds up: 30 cells give 44 / 15 = 2 pages, 31 give 45 / 15 = 3. The minimum of 1 also keeps
    // the upper bound of the clamp in goToOpeningPage from falling below 0.
    return std::max(1, (cells + PAGE_CELLS - 1) / PAGE_CELLS);
}

void LevelsWin::goToOpeningPage() {
    if (!slideBox) return;
    // Limit 15 gives 14 / 15 = page 0 and limit 16 gives page 1. A limit past the last stage ends
    // on the last page.
    const int page = std::clamp((levelOpenId - 1) / PAGE_CELLS, 0, pageCount() - 1);
    slideBox->pageIndex = page;
    // Index and offset are set together, as page 2 stands two screen widths to the left. The dots
    // are not touched here; the callers mark them afterwards.
    slideBox->setX(-page * MainConst::APP_WIDTH);
}

void LevelsWin::markPage() {
    // Returns quietly while the dots are not built yet, or after dispose has dropped either
    // object.
    if (!slideBox || !pagePointBar) return;
    pagePointBar->setPagePoint(slideBox->pageIndex, pageCount());
    qv::log::step("page " + std::to_string(slideBox->pageIndex + 1) + "/" + std::to_string(pageCount()));
}

void LevelsWin::setModeLabel() {
    difficultyBtn->setTxtLabel(
        ResourceUtil::getLanguageStr(GameInfo::gameDifficulty == 2 ? "TXT_GAME_HARD" : "TXT_GAME_NORMAL"),
        CAPTION_SIZE);
}

void LevelsWin::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    if (!pressed) return;
    if (pressed->name() == "difficultyBtn") {
        // Any value other than 2 counts as normal, so the first press from such a value leads to
        // hard.
        const bool toHard = GameInfo::gameDifficulty != 2;
        GameInfo::gameDifficulty = toHard ? 2 : 1;
        levelOpenId = toHard ? GameInfo::hardLevelOpenId : GameInfo::levelOpenId;
        setModeLabel();
        qv::log::step(toHard ? "mode hard" : "mode normal");
        GameInfo::setLevelStatSet();
        // Needs the new levelOpenId set above; the cells and the opening page would otherwise
        // follow the mode just left.
        refreshCells();
        goToOpeningPage();
        markPage();
    } else if (pressed->name() == "backBtn") {
        showMenuButtons(true);
        close();
        // Counterpart of the showBanner call that MainView makes when it opens this window.
        AdAdmob::getInstance()->hideBanner();
    }
}

// Undoes what initInfo and createView set up, apart from the display objects. The handles return
// to 0, and the next initInfo registers both window listeners anew. The slide box may already be
// gone if dispose ran first, hence the check.
void LevelsWin::onRemoved() {
    removeEventListener(qv::EventType::REMOVED_FROM_STAGE, removalHandler_);
    removalHandler_ = 0;
    if (slideBox) slideBox->removeEventListener(UISlideBox::COMPLETE, completeHandler_);
    completeHandler_ = 0;
    levelItemList.reset();
    FrameRateUtil::setFrameRate(MainConst::FPS);
}

// With both pointers null, goToOpeningPage and markPage do nothing until the next build.
void LevelsWin::dispose() {
    slideBox.reset();
    pagePointBar.reset();
}
