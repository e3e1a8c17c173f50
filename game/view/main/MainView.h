#pragma once
// The main menu: the party standing in a live scene on the battlefield of the next stage,
// the weather of that land over it, and five buttons over both, to the stage chooser, the
// settings, the heroes, the store and the game's store page. A tap on the ground walks the
// main hero there. Every build makes the scene, the weather and the buttons anew.

#include "engine/ui/UIView.h"
#include "game/constant/ViewConst.h"
#include "game/model/weather/WeatherHost.h"
#include "platform/display/EventDispatcher.h"

#include <memory>

namespace qv {
class Event;
}
class GameScene;
class UIButton;

// The weather facade draws into weatherLayer (of WeatherHost) while the menu is the current screen.
class MainView : public UIView, public WeatherHost {
public:
    MainView() : UIView(ViewConst::VIEW_MAIN) {}

    // Only listens for the screen's removal; the main-menu load builds it.
    void initInfo() override;
    // The scene, the weather over it, the party, then the buttons, shown and labelled.
    void createView() override;
    // The battle status, the scene's layers and the party's walk-in.
    void initScene();
    // The buttons' captions in the current language.
    void setTxtInfo();
    // All five buttons, except that the rating button shows only from level 15 on.
    void setViewShow(bool show);
    void onClick(qv::Event& event);
    // At the removal: the party cleared and what is left of the scene released, its
    // pictures kept (they are the frame cache's).
    void clearView(qv::Event& event);
    void dispose() override;

    static constexpr int RATING_LEVEL = 15;
    static constexpr int CAPTION_SIZE = 22;
    static constexpr int PLAY_CAPTION_SIZE = 30;

    std::shared_ptr<GameScene> gameScene;
    std::shared_ptr<UIButton> playGame, settingBtn, heroBtn, storeBtn, evaluationBtn;

private:
    std::shared_ptr<UIButton> button(const char* name, std::shared_ptr<qv::DisplayObject> normal,
                                     std::shared_ptr<qv::DisplayObject> pressed);
    static void openStorePage();
    void release();

    qv::ListenerHandle removalHandler_ = 0;
};
