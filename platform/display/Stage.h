#pragma once
// The root of the display tree: a container of the design size, and the place where
// pointer input, already mapped to design coordinates by the host, enters the tree.
//
// Pointer rules: press, move and release go to the topmost visible object under the
// point that takes input (the stage itself when there is none) and bubble up from it.
// When a move (or press) finds another object than the one the pointer was over, the
// old one gets "mouseOut" and the new one "mouseOver". A touch sends its touch event
// and, for the primary touch point, the matching mouse event as well. The pointer
// leaving the screen sends "mouseOut" to the object it was over and "mouseLeave" to
// the stage.

#include <memory>
#include <vector>

#include "platform/display/Container.h"

namespace qv {

class EventLoop;

enum class PointerPhase { Press, Move, Release };

class Stage : public Container {
public:
    static constexpr int DESIGN_WIDTH = 1136;
    static constexpr int DESIGN_HEIGHT = 640;

    // The loop serves requestRender(); without one such requests are refused.
    explicit Stage(EventLoop* loop = nullptr);
    ~Stage() override;
    static std::shared_ptr<Stage> create(EventLoop* loop = nullptr) { return std::make_shared<Stage>(loop); }

    EventLoop* loop() const { return loop_; }
    void setLoop(EventLoop* loop) { loop_ = loop; }

    double stageWidth() const { return DESIGN_WIDTH; }
    double stageHeight() const { return DESIGN_HEIGHT; }

    // Entry points for the host's input phase, in design coordinates.
    void handlePointer(PointerPhase phase, double x, double y, PointerSource source = PointerSource::Mouse,
                       int touchId = 0, bool primary = true);
    void handlePointerLeave();

    // Where the primary pointer was last seen, in design coordinates.
    Point pointerPosition() const { return pointer_; }

    // The object that would take pointer input at the point (design coordinates):
    // never nullptr, the stage itself when nothing else does.
    std::shared_ptr<DisplayObject> pointerTargetAt(Point p);

    // Used by DisplayObject::requestRender().
    bool requestRenderFor(DisplayObject& object);

private:
    void flushRenderRequests();
    void updateOver(const std::shared_ptr<DisplayObject>& target, Point p);

    EventLoop* loop_ = nullptr;
    Point pointer_;
    std::weak_ptr<DisplayObject> over_;
    std::vector<std::weak_ptr<DisplayObject>> renderRequests_;
    bool renderFlushPending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv
