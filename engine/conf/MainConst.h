#pragma once
// The build's fixed values: design screen, frame rate, store build and edition, and the
// screen scale a stretched phone build works with. Set once at start-up, read everywhere.

#include "engine/utils/Point.h"

#ifndef QUORVANE_OS
#define QUORVANE_OS 2
#endif
#ifndef QUORVANE_RELEASE_TYPE
#define QUORVANE_RELEASE_TYPE 2
#endif
#ifndef QUORVANE_COMMUNITY_GROUP
#define QUORVANE_COMMUNITY_GROUP "10000000"
#endif

class MainConst {
public:
    // Design screen; an iOS build takes the device's screen instead.
    inline static int APP_WIDTH = 1136;
    inline static int APP_HEIGHT = 640;
    inline static int FPS = 50;

    // Store build: 1 iOS, 2 Android (Google Play), 3 Amazon.
    static constexpr int OS = QUORVANE_OS;
    // Edition: 1 free with advertising, 2 full.
    static constexpr int releaseType = QUORVANE_RELEASE_TYPE;
    // The community group's number the credits show.
    static constexpr const char* COMMUNITY_GROUP = QUORVANE_COMMUNITY_GROUP;

    // Design pixels per screen pixel on each axis (stretched builds); the joystick uses them.
    inline static double appScaleX = 1;
    inline static double appScaleY = 1;
    // The screen in screen pixels; the battle HUD gives it to the joystick as its area.
    inline static Point screenRect{1136, 640};
};
