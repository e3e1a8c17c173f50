#pragma once
// The afterimage trail behind a gliding or sprinting character: one flat purple copy of its
// current frame every interval, each fading away on its own. One trail runs in the whole
// game; a new one takes over at once from whichever character had it. Nothing else ends a
// trail early: it goes on through a pause, a scene change and the removal of its character
// (whose last frame and position the copies then show).
//
// The copies are made when the copy timer ticks: once an interval after the start, up to
// and including the end (a tick falls before an end due at the same ms).

#include "engine/conf/RoleConst.h"
#include "platform/display/ColorTransform.h"
#include "platform/loop/EventLoop.h"

#include <cstdint>
#include <memory>

namespace qv {
class Bitmap;
class Container;
class DisplayObject;
class Timer;
}  // namespace qv

class DrawShadow {
public:
    static constexpr int DEFAULT_DELAY = 80;
    static constexpr std::uint32_t DEFAULT_COLOR = 0x9335FD;
    static constexpr double COPY_ALPHA = 0.5;
    static constexpr int COPY_HOLD_MS = 200;  // before a copy starts to fade

    static DrawShadow& getInstance();

    // The trail's target from now on, also while a trail runs.
    void setShadowInfo(std::shared_ptr<qv::DisplayObject> display, std::shared_ptr<qv::Bitmap> bitmap,
                       std::shared_ptr<qv::Container> container, int direction);
    // Starts a trail of drawTime ms with a copy every drawDelay ms, in the colour.
    void drawBlurShadow(int drawTime, int drawDelay = DEFAULT_DELAY, std::uint32_t shadowColor = DEFAULT_COLOR);
    void startDrawTimer();
    void stopDrawTimer();

    // Held only while a trail runs.
    std::shared_ptr<qv::Container> container;  // receives the copies
    std::shared_ptr<qv::DisplayObject> display;  // whose position the copies follow
    std::shared_ptr<qv::Bitmap> bd;              // whose picture is copied
    int direction = RoleConst::RIGHT;            // as the trail started
    qv::CallId timeId = 0;                       // the trail's end
    std::unique_ptr<qv::Timer> drawTimer;
    qv::ColorTransform color;

    DrawShadow();
    ~DrawShadow();
    DrawShadow(const DrawShadow&) = delete;
    DrawShadow& operator=(const DrawShadow&) = delete;

private:
    void drawCopy();
    void endTrail();
    void cancelEnd();
    // Where the frame shows, vertically, inside the character; the last known one once the
    // picture is no longer inside it.
    double frameOffsetY();

    int delay_ = DEFAULT_DELAY;
    double lastOffsetY_ = 0;
    // The loops the timer and the end belong to (a test makes a loop of its own).
    std::uint64_t timerLoop_ = 0;
    std::uint64_t endLoop_ = 0;
};
