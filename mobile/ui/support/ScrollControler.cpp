/*
 * Turns pointer events into movement of the content group, with a frame listener doing the moving.
 * start() must come first: it watches for the group's arrival, which adds the press listener; a
 * press adds stage listeners for move and release, and the first move starts the frames. From then
 * on onFrame() either follows the pointer or applies the fling speeds, and it ends the scroll once
 * both are zero. In virtual mode scrolling is tracked in virtualX_ and virtualY_ while the group
 * itself stays put, so positions are read through contentX() and contentY().
 */
#include "mobile/ui/support/ScrollControler.h"

#include "engine/event/EventManager.h"
#include "mobile/ui/support/ScrollBar.h"
#include "platform/core/Context.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <cstdlib>

namespace morvish {

namespace {

constexpr int kFlingStopSpeed = 4;
constexpr double kFrameMs = 20;  // speeds are pixels per frame at 50 frames per second

}  // namespace

ScrollControler::ScrollControler(std::shared_ptr<qv::Container> contentGroup, qv::Container& container,
                                 bool virtualScroll)
    : contentGroup_(std::move(contentGroup)), container_(container), virtualScroll_(virtualScroll) {}

ScrollControler::~ScrollControler() {
    stopFrames();
    stopScreenListening(true, true);
    if (auto screen = screen_.lock()) screen->removeEventListener(qv::EventType::MOUSE_LEAVE, leaveListener_);
    contentGroup_->removeEventListener(qv::EventType::ADDED_TO_STAGE, arrivedListener_);
    contentGroup_->removeEventListener(qv::EventType::REMOVED_FROM_STAGE, leftListener_);
}

// Separate from the constructor because weak_from_this() yields nothing until a shared_ptr owns
// the object. The listeners hold weak pointers, so they do not keep the controller alive.
void ScrollControler::start() {
    std::weak_ptr<ScrollControler> weak = weak_from_this();
    qv::DisplayObject* group = contentGroup_.get();
    arrivedListener_ = contentGroup_->addEventListener(qv::EventType::ADDED_TO_STAGE, [weak, group](qv::Event& e) {
        // Compares the target so that only the group's own arrival counts, not one reported for
        // another object such as a child.
        if (auto self = weak.lock(); self && e.targetObject() == group) self->onArrived();
    });
    leftListener_ = contentGroup_->addEventListener(qv::EventType::REMOVED_FROM_STAGE, [weak, group](qv::Event& e) {
        if (auto self = weak.lock(); self && e.targetObject() == group) self->onLeft();
    });
    // A group that is already on stage would give no arrival event now, so its arrival is handled
    // by hand.
    if (contentGroup_->onStage()) onArrived();
}

void ScrollControler::onArrived() {
    std::weak_ptr<ScrollControler> weak = weak_from_this();
    // Ends by itself when the group leaves the screen; the next arrival registers again.
    EventManager::registerEventListener(contentGroup_, qv::EventType::MOUSE_DOWN, [weak](qv::Event&) {
        if (auto self = weak.lock()) self->onPress();
    });
    qv::Stage* screen = contentGroup_->stage();
    if (!screen) return;
    // Must precede the new registration, which overwrites the handle needed to remove the listener
    // from the earlier stage.
    if (auto old = screen_.lock()) old->removeEventListener(qv::EventType::MOUSE_LEAVE, leaveListener_);
    screen_ = screen->shared_from_this();
    leaveListener_ = screen->addEventListener(qv::EventType::MOUSE_LEAVE, [weak](qv::Event&) {
        if (auto self = weak.lock()) self->onPointerLeave();
    });
}

void ScrollControler::onLeft() {
    stopFrames();
    if (auto screen = screen_.lock()) {
        screen->removeEventListener(qv::EventType::MOUSE_LEAVE, leaveListener_);
        leaveListener_ = 0;
    }
}

// The primary pointer, as the stage last saw it, in the container's coordinates.
qv::Point ScrollControler::pointerInContainer() const {
    // Off the stage the group has none to ask, so the context's stage stands in; with neither, a
    // default point is converted.
    const qv::Stage* screen = contentGroup_->stage();
    if (!screen) screen = qv::context().stage;
    const qv::Point at = screen ? screen->pointerPosition() : qv::Point{};
    return container_.globalToLocal(at);
}

void ScrollControler::onPress() {
    qv::Stage* screen = contentGroup_->stage();
    if (!screen) return;
    // Drops the listeners of an earlier press first, since their handles are about to be
    // overwritten.
    stopScreenListening(true, true);
    std::weak_ptr<ScrollControler> weak = weak_from_this();
    moveListener_ = screen->addEventListener(qv::EventType::MOUSE_MOVE, [weak](qv::Event&) {
        if (auto self = weak.lock()) self->onFirstMove();
    });
    releaseListener_ = screen->addEventListener(qv::EventType::MOUSE_UP, [weak](qv::Event&) {
        if (auto self = weak.lock()) self->onRelease();
    });
    // stopScreenListening() removes the listeners through screen_, so it has to point at the stage
    // they were added to.
    if (!screen_.lock()) screen_ = screen->shared_from_this();
}

void ScrollControler::onFirstMove() {
    // Listeners of the event dispatched below may release the controller; this reference keeps it
    // valid until the method returns.
    auto keep = shared_from_this();
    contentGroup_->setMouseChildren(false);
    const qv::Point at = pointerInContainer();
    startPos_ = at;
    startTime_ = qv::context().loop->nowMs();
    // The offset is the grip point inside the content. With the pointer at 100 and the content at
    // -30 it is 130, so a pointer at 90 later puts the content at -40.
    offsetX_ = at.x - contentX();
    offsetY_ = at.y - contentY();
    following_ = true;
    // Only the move listener goes, so this runs once per press while the release is still awaited.
    stopScreenListening(true, false);
    startFrames();
    dispatch("startScroll");
}

void ScrollControler::onRelease() {
    auto keep = shared_from_this();
    endPos_ = pointerInContainer();
    endTime_ = qv::context().loop->nowMs();
    speedX_ = speedY_ = 0;
    if (startPos_) {
        // Recorded apart from the speed because onFrame() uses the direction to slow down towards
        // zero. No movement counts as left or up.
        leftX_ = endPos_.x <= startPos_->x;
        upY_ = endPos_.y <= startPos_->y;
        const double elapsed = static_cast<double>(endTime_ - startTime_);
        // A release in the same millisecond leaves the speeds at 0 instead of dividing by zero.
        // Otherwise 60 pixels to the left in 200 ms give -60 * 20 / 200 = -6 pixels per frame, and
        // fractions are cut towards zero.
        if (elapsed > 0) {
            speedX_ = static_cast<int>(std::trunc((endPos_.x - startPos_->x) * kFrameMs / elapsed));
            speedY_ = static_cast<int>(std::trunc((endPos_.y - startPos_->y) * kFrameMs / elapsed));
        }
    }
    offsetX_ = offsetY_ = 0;
    following_ = false;
    // Comes after the speeds are set, so content already resting on an edge loses its speed and
    // does not fling.
    clampX();
    clampY();
    stopScreenListening(true, true);
}

// The frame listener keeps running, so the next frame takes the fling branch, which also ends the
// scroll when no speed is left.
void ScrollControler::onPointerLeave() {
    following_ = false;
    clampX();
    clampY();
}

void ScrollControler::onFrame() {
    auto keep = shared_from_this();
    if (following_) {
        const qv::Point at = pointerInContainer();
        if (horizontalScrollEnabled) setContentX(at.x - offsetX_);
        if (verticalScrollEnabled) setContentY(at.y - offsetY_);
        // Clamping comes before drawing, so the bar shows the position after the edges have been
        // applied.
        clampX();
        clampY();
        drawBar();
        return;
    }
    // The test precedes the move, so a speed of 6 moves the content by 6, 5 and 4 pixels, 15 in
    // all, and ends on the frame that finds 3.
    if (std::abs(speedX_) < kFlingStopSpeed) speedX_ = 0;
    if (std::abs(speedY_) < kFlingStopSpeed) speedY_ = 0;
    if (speedX_ == 0 && speedY_ == 0) {
        if (scrollBar_) scrollBar_->clear();
        contentGroup_->setMouseChildren(true);
        // Frames stop before the event goes out, so its listeners already see isWorking() as
        // false.
        stopFrames();
        dispatch("endScroll");
        return;
    }
    if (horizontalScrollEnabled) setContentX(contentX() + speedX_);
    if (verticalScrollEnabled) setContentY(contentY() + speedY_);
    clampX();
    clampY();
    // Leftward speed is negative, so adding 1 slows it. An axis at rest also gets 1 or -1 here,
    // which the threshold resets on the next frame before it can move anything.
    speedX_ += leftX_ ? 1 : -1;
    speedY_ += upY_ ? 1 : -1;
    drawBar();
}

double ScrollControler::contentX() const { return virtualScroll_ ? virtualX_ : contentGroup_->x(); }
double ScrollControler::contentY() const { return virtualScroll_ ? virtualY_ : contentGroup_->y(); }

// Virtual mode stores the number without calling onContentMoved; the clamp that follows in
// onFrame() makes that call.
void ScrollControler::setContentX(double x) {
    if (virtualScroll_) {
        virtualX_ = x;
        return;
    }
    contentGroup_->setX(x);
    if (onContentMoved) onContentMoved();
}

void ScrollControler::setContentY(double y) {
    if (virtualScroll_) {
        virtualY_ = y;
        return;
    }
    contentGroup_->setY(y);
    if (onContentMoved) onContentMoved();
}

// No overscroll and no bounce: an edge stops the content at once.
void ScrollControler::clampX() {
    // Content that fits is pinned at 0. Larger content stays between parentWidth - contentWidth
    // and 0: with 500 in 300 pixels, -230 becomes -200. Touching either limit exactly also zeroes
    // the speed. The branches for 0 write both the group and the virtual position, whichever mode
    // is in use.
    if (contentWidth <= parentWidth) {
        speedX_ = 0;
        contentGroup_->setX(0);
        virtualX_ = 0;
    } else if (contentX() + contentWidth <= parentWidth) {
        speedX_ = 0;
        setContentX(parentWidth - contentWidth);
    } else if (contentX() >= 0) {
        speedX_ = 0;
        contentGroup_->setX(0);
        virtualX_ = 0;
    }
    if (onContentMoved) onContentMoved();
}

void ScrollControler::clampY() {
    if (contentHeight <= parentHeight) {
        speedY_ = 0;
        contentGroup_->setY(0);
        virtualY_ = 0;
    } else if (contentY() + contentHeight <= parentHeight) {
        speedY_ = 0;
        setContentY(parentHeight - contentHeight);
    } else if (contentY() >= 0) {
        speedY_ = 0;
        contentGroup_->setY(0);
        virtualY_ = 0;
    }
    if (onContentMoved) onContentMoved();
}

// Writes both positions, so the result is the same in either mode.
void ScrollControler::resetPosition() {
    contentGroup_->setPosition(0, 0);
    virtualX_ = virtualY_ = 0;
    if (onContentMoved) onContentMoved();
}

void ScrollControler::drawBar() {
    if (scrollBar_) scrollBar_->update(contentX(), contentY());
}

void ScrollControler::startFrames() {
    // A drag that begins during a fling reuses the running listener, so onFrame() never runs twice
    // per frame.
    if (frameListener_) return;
    // Remembered so that stopFrames() removes the listener from the loop that issued its id.
    loop_ = qv::context().loop;
    std::weak_ptr<ScrollControler> weak = weak_from_this();
    frameListener_ = loop_->addFrameListener([weak] {
        if (auto self = weak.lock()) self->onFrame();
    });
}

void ScrollControler::stopFrames() {
    if (frameListener_ && loop_) loop_->removeFrameListener(frameListener_);
    frameListener_ = 0;
}

void ScrollControler::stopScreenListening(bool moves, bool release) {
    // The stage may be gone by now; the handles are zeroed all the same, so they are not used on a
    // later stage.
    auto screen = screen_.lock();
    if (moves && moveListener_) {
        if (screen) screen->removeEventListener(qv::EventType::MOUSE_MOVE, moveListener_);
        moveListener_ = 0;
    }
    if (release && releaseListener_) {
        if (screen) screen->removeEventListener(qv::EventType::MOUSE_UP, releaseListener_);
        releaseListener_ = 0;
    }
}

void ScrollControler::dispatch(const char* type) {
    qv::Event event(type);
    container_.dispatchEvent(event);
}

}  // namespace morvish
