#pragma once
// The window that holds a running battle: resume, restart the stage, the store above it,
// or leave for the main menu.

#include "engine/ui/UIWindow.h"
#include "game/constant/ViewConst.h"

#include <memory>

class UIButton;

class PauseWin : public UIWindow {
public:
    static constexpr int HEIGHT = 460;
    static constexpr int FIRST_BUTTON_Y = 50;
    static constexpr int BUTTON_STEP = 100;
    static constexpr int CAPTION_SIZE = 30;

    PauseWin() : UIWindow(ViewConst::WIN_PAUSE) {}

    // Holds the fight and builds the content.
    void initInfo() override;
    void createView() override;
    void onClick(qv::Event& event) override;

    const std::shared_ptr<UIButton>& resumeBtn() const { return resumeBtn_; }
    const std::shared_ptr<UIButton>& restartBtn() const { return restartBtn_; }
    const std::shared_ptr<UIButton>& storeBtn() const { return storeBtn_; }
    const std::shared_ptr<UIButton>& mainMenuBtn() const { return mainMenuBtn_; }

private:
    std::shared_ptr<UIButton> button(const char* name, const char* textKey, int index);

    std::shared_ptr<UIButton> resumeBtn_, restartBtn_, storeBtn_, mainMenuBtn_;
};
