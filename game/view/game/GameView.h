#pragma once
// The battle screen: the battlefield scene, the weather over it and the HUD on top. Each
// battle load builds the three anew (createView) and every scene of the load is set up in
// them (initScene) and cleared between scenes (clearView); the HUD serves every scene and
// restart of its load. After a battle is left they keep that battle's objects, off the
// stage, until the next load.

#include "engine/ui/UIView.h"
#include "game/constant/ViewConst.h"
#include "game/model/weather/WeatherHost.h"

#include <memory>

namespace qv {
class Event;
}
class GameScene;
class UILayer;

class GameView : public UIView, public WeatherHost {
public:
    GameView() : UIView(ViewConst::VIEW_GAME) {}

    // Entering the screen builds nothing by itself.
    void initInfo() override {}
    // A new empty scene, a new weather layer and a new HUD, added in that order, off the
    // stage: the screen joins the stage 100 ms later.
    void createView() override;
    // The scene about to be fought: its layers, its actors, the HUD refilled and shown, the
    // joystick shown unless auto-battle is on.
    void initScene();
    // Shows or hides the joystick (nothing else, despite the name); hiding stops it, which
    // reports power 0 once so a hand-steered hero stands.
    void isShowUiLayer(bool flag);
    // Between scenes and at a restart: the scene's subtree emptied (its pictures are the
    // frame cache's) and the boss bars dropped; the scene object, the weather and the rest
    // of the HUD stay.
    void clearView();
    void onClick(qv::Event&) {}
    void dispose() override {}

    std::shared_ptr<GameScene> gameScene;
    std::shared_ptr<UILayer> uiLayer;
};
