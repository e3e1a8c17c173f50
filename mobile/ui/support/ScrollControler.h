#pragma once
// The drag and fling of a scrolling container. A press on the content and a first move
// start a drag: the content follows the primary pointer, read once a frame. The release
// turns the drag's average speed into a fling that slows by one pixel a frame and stops
// below 4; the content never passes its ends. The content's children take no pointer
// input from the start of a drag to the end of its fling.

#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/loop/EventLoop.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace qv {
class Container;
class DisplayObject;
}  // namespace qv

namespace morvish {

class ScrollBar;

class ScrollControler : public std::enable_shared_from_this<ScrollControler> {
public:
    // Until start() is called the controller does nothing.
    ScrollControler(std::shared_ptr<qv::Container> contentGroup, qv::Container& container, bool virtualScroll);
    ~ScrollControler();
    ScrollControler(const ScrollControler&) = delete;
    ScrollControler& operator=(const ScrollControler&) = delete;

    // Begins following the content group's arrivals on and departures from the screen.
    void start();
    void setScrollBar(std::shared_ptr<ScrollBar> bar) { scrollBar_ = std::move(bar); }
    // Told whenever the content group's position may have changed (the clip follows it).
    std::function<void()> onContentMoved;

    // Copies the container keeps up to date.
    bool horizontalScrollEnabled = true;
    bool verticalScrollEnabled = true;
    double contentWidth = 0;
    double contentHeight = 0;
    double parentWidth = 0;
    double parentHeight = 0;

    int speedX() const { return speedX_; }
    int speedY() const { return speedY_; }
    double virtualContentGroupX() const { return virtualX_; }
    double virtualContentGroupY() const { return virtualY_; }
    // Back to the top left corner (a relayout).
    void resetPosition();

    bool isFollowing() const { return following_; }
    bool isWorking() const { return frameListener_ != 0; }

private:
    void onArrived();
    void onLeft();
    void onPress();
    void onFirstMove();
    void onRelease();
    void onPointerLeave();
    void onFrame();
    void startFrames();
    void stopFrames();
    void stopScreenListening(bool moves, bool release);
    qv::Point pointerInContainer() const;
    double contentX() const;
    double contentY() const;
    void setContentX(double x);
    void setContentY(double y);
    void clampX();
    void clampY();
    void drawBar();
    void dispatch(const char* type);

    std::shared_ptr<qv::Container> contentGroup_;
    qv::Container& container_;  // owns this controller
    std::shared_ptr<ScrollBar> scrollBar_;
    bool virtualScroll_;
    double virtualX_ = 0, virtualY_ = 0;
    int speedX_ = 0, speedY_ = 0;
    bool leftX_ = true, upY_ = true;  // the directions: left or right, up or down
    bool following_ = false;
    double offsetX_ = 0, offsetY_ = 0;
    std::optional<qv::Point> startPos_;
    std::int64_t startTime_ = 0;
    qv::Point endPos_;
    std::int64_t endTime_ = 0;

    qv::ListenerHandle arrivedListener_ = 0, leftListener_ = 0;
    std::weak_ptr<qv::DisplayObject> screen_;
    qv::ListenerHandle leaveListener_ = 0, moveListener_ = 0, releaseListener_ = 0;
    qv::EventLoop* loop_ = nullptr;
    qv::ListenerId frameListener_ = 0;
};

}  // namespace morvish
