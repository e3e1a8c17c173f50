#pragma once
// The battle view's scene and HUD as the battle rules reach them: through the screen
// registry, so either may be absent (no battle built yet, or a test without one).

#include <memory>

class GameScene;
class GameView;
class UILayer;

class BattleView {
public:
    static std::shared_ptr<GameView> view();
    static std::shared_ptr<GameScene> scene();
    static std::shared_ptr<UILayer> hud();
    // The profile's gold on the HUD's top bar, only while the battle view is the current
    // screen; it holds no HUD.
    static void showUserGold();
};
