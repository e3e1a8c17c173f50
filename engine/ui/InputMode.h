#pragma once
// Which pointer events the widgets follow: touch points on a touch device (so a second
// finger can press a button while the first steers), the mouse elsewhere. The runtime
// reports the primary touch point as mouse input too, so following both would count it
// twice. The application chooses once at start-up.

#include "platform/display/Event.h"

class InputMode {
public:
    inline static bool touchPoints = false;

    static const char* press() { return touchPoints ? qv::EventType::TOUCH_BEGIN : qv::EventType::MOUSE_DOWN; }
    static const char* move() { return touchPoints ? qv::EventType::TOUCH_MOVE : qv::EventType::MOUSE_MOVE; }
    static const char* release() { return touchPoints ? qv::EventType::TOUCH_END : qv::EventType::MOUSE_UP; }
};
