#pragma once
// Names of the screens and windows. Each equals its class name and is the key under which
// the screen manager registers it; other code uses them to reach into a screen.

class ViewConst {
public:
    // Full screens.
    static constexpr const char* VIEW_INIT = "InitView";
    static constexpr const char* VIEW_MAIN = "MainView";
    static constexpr const char* VIEW_LOADING = "LoadingView";
    static constexpr const char* VIEW_HERO = "HeroView";
    static constexpr const char* VIEW_GAME = "GameView";
    static constexpr const char* VIEW_PLOT = "PlotView";
    // Windows.
    static constexpr const char* VIEW_DIALOGUE = "DialogueView";
    static constexpr const char* WIN_GAMEOVER = "GameOverWin";
    static constexpr const char* WIN_PAUSE = "PauseWin";
    static constexpr const char* WIN_SETTING = "SettingWin";
    static constexpr const char* WIN_STORE = "StoreWin";
    static constexpr const char* WIN_LEVELS = "LevelsWin";
    static constexpr const char* WIN_ABOUT = "AboutWin";
    static constexpr const char* WIN_HERO_USE_ITEM = "HeroUseItemView";
};
