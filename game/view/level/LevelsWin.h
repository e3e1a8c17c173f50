#pragma once
// The stage chooser: every stage as a cell, fifteen to a page, swiped page by page, with
// the page dots, the normal/hard mode switch and the way back. The frame rate is 60 while
// it is open.

#include "engine/ui/UIWindow.h"
#include "platform/display/EventDispatcher.h"

#include <memory>
#include <optional>
#include <vector>

class LevelItem;
class PagePointBar;
class UIButton;
class UISlideBox;

class LevelsWin : public UIWindow {
public:
    LevelsWin();
    void initInfo() override;
    void createView() override;
    void onClick(qv::Event& event) override;
    void dispose() override;

    static constexpr int PAGE_CELLS = 15;
    static constexpr int COLUMNS = 5;
    static constexpr double CELL_STEP = 150;
    static constexpr double FIRST_ROW_Y = 120;
    static constexpr double DOTS_Y = 570;
    static constexpr int CAPTION_SIZE = 22;

    // The open limit of the mode shown; the cells read it.
    inline static int levelOpenId = 1;

    std::shared_ptr<UISlideBox> slideBox;
    std::shared_ptr<PagePointBar> pagePointBar;
    std::shared_ptr<UIButton> difficultyBtn;
    std::shared_ptr<UIButton> backBtn;
    // The cells in display order; none while the chooser is closed.
    std::optional<std::vector<std::shared_ptr<LevelItem>>> levelItemList;

private:
    void onEntry();
    void onRemoved();
    void buildCells();
    void refreshCells();
    void goToOpeningPage();
    void markPage();
    void setModeLabel();
    int pageCount() const;

    qv::ListenerHandle entryHandler_ = 0;
    qv::ListenerHandle removalHandler_ = 0;
    qv::ListenerHandle completeHandler_ = 0;
};
