#pragma once
// The application: the root display container of the game. start() sets up the device
// listeners and runs the start-up sequence in its fixed order; afterwards the application
// only reacts to device keys and to being activated or deactivated.

#include "platform/display/Container.h"

#include <memory>
#include <string_view>

namespace qv {
class Stage;
enum class DeviceKey;
}

// How a touch device's screen is fitted to the design screen.
struct DisplayFit {
    int appWidth = 1136;
    int appHeight = 640;
    double mainViewScaleX = 1;
    double mainViewScaleY = 1;
    double appScaleX = 1;
    double appScaleY = 1;
    int screenWidth = 1136;
    int screenHeight = 640;
    bool lowQuality = false;  // a small screen: low render quality, visual effects off
};

class Quorvane : public qv::Container {
public:
    Quorvane();

    // Joins the stage and runs start-up. The object must already be held by a shared_ptr.
    void start();

    // The display root, kept so that others can change the frame rate.
    inline static qv::Stage* gameStage = nullptr;
    // Holds the two display layers: screens below windows.
    std::shared_ptr<qv::Container> mainView;

    // A new profile with its defaults, and the battlefield's default size.
    void initUserInfo();
    void keepAwake(bool on);

    // The device listeners.
    void onKeyDown(qv::DeviceKey key);
    void onActive();
    void onDeactivate();
    // Whether a change to that orientation may happen: portrait either way up is refused.
    static bool onOrientationChange(std::string_view orientation);

    // The fit of a touch device's screen for a store build (1 iOS, 2 Android, 3 Amazon).
    static DisplayFit fitForTouchScreen(int os, int horizontal, int vertical);
    // Applies a fit: design size, scale of the main view, quality and the effects switch.
    void applyFit(const DisplayFit& fit);
    // The desktop build never fits for touch, even on a touch-screen laptop: the runtime
    // already stretches the stage to the window.
    static constexpr bool kFitsTouchScreens = false;

private:
    void init();
    void addAdmob();
};
