/*
 * Turns pointer input in design coordinates into events on the display tree, and gathers render
 * requests into one batch sent before a render. A pointer call finds its target, moves the over
 * state to it, then dispatches. The over object and the queued requests are held weakly, so
 * neither keeps a removed object alive. Input and flushing take a share of the stage first, so it
 * must be owned by a shared_ptr.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/PointerHit.h"
#include "platform/loop/EventLoop.h"

namespace qv {

Stage::Stage(EventLoop* loop) : loop_(loop) { stage_ = this; }

Stage::~Stage() {
    *alive_ = false;
    // Objects held elsewhere outlive the stage: they must not point at it.
    for (const auto& c : children()) {
        // An explicit stack keeps deep trees off the call stack; raw pointers do, as each parent
        // still holds its children during the walk.
        std::vector<DisplayObject*> stack{c.get()};
        while (!stack.empty()) {
            DisplayObject* o = stack.back();
            stack.pop_back();
            o->stage_ = nullptr;
            if (Container* k = o->asContainer())
                for (const auto& g : k->children()) stack.push_back(g.get());
        }
    }
}

std::shared_ptr<DisplayObject> Stage::pointerTargetAt(Point p) {
    auto self = std::static_pointer_cast<DisplayObject>(shared_from_this());
    PointerHit hit = findPointerHit(self, p);
    return hit.target ? hit.target : self;
}

void Stage::updateOver(const std::shared_ptr<DisplayObject>& target, Point p) {
    auto old = over_.lock();
    // An object destroyed since the last call locks to null, so it gets no mouseOut.
    if (old == target) return;
    // Stored before any event goes out, so a handler that sends more pointer input compares
    // against the new object.
    over_ = target;
    if (old && old->onStage()) {
        PointerEvent out(EventType::MOUSE_OUT, p.x, p.y);
        old->dispatchEvent(out);
    }
    // Asked only now, because a mouseOut handler may have taken the target off the stage.
    if (target && target->onStage()) {
        PointerEvent over(EventType::MOUSE_OVER, p.x, p.y);
        target->dispatchEvent(over);
    }
}

void Stage::handlePointer(PointerPhase phase, double x, double y, PointerSource source, int touchId, bool primary) {
    auto keep = shared_from_this();  // a handler may drop the last other hold on the stage
    Point p{x, y};
    // Further fingers send touch events but leave the pointer position, the over state and the
    // mouse events alone.
    bool mouse = source == PointerSource::Mouse || primary;
    if (mouse) pointer_ = p;
    std::shared_ptr<DisplayObject> target = pointerTargetAt(p);

    if (mouse) updateOver(target, p);
    if (source == PointerSource::Touch) {
        const char* type = phase == PointerPhase::Press     ? EventType::TOUCH_BEGIN
                           : phase == PointerPhase::Release ? EventType::TOUCH_END
                                                            : EventType::TOUCH_MOVE;
        PointerEvent e(type, x, y, source, touchId, primary);
        target->dispatchEvent(e);
        // The touch handlers may have changed the tree: the mouse event looks again.
        if (mouse) target = pointerTargetAt(p);
    }
    if (mouse) {
        const char* type = phase == PointerPhase::Press     ? EventType::MOUSE_DOWN
                           : phase == PointerPhase::Release ? EventType::MOUSE_UP
                                                            : EventType::MOUSE_MOVE;
        PointerEvent e(type, x, y, source, touchId, primary);
        target->dispatchEvent(e);
    }
    // A lifted finger is over nothing any more.
    if (source == PointerSource::Touch && primary && phase == PointerPhase::Release)
        updateOver(nullptr, p);
}

void Stage::handlePointerLeave() {
    auto keep = shared_from_this();
    updateOver(nullptr, pointer_);
    PointerEvent e(EventType::MOUSE_LEAVE, pointer_.x, pointer_.y);
    dispatchEvent(e);
}

bool Stage::requestRenderFor(DisplayObject& object) {
    if (!loop_ || object.stage() != this) return false;
    // An object not owned by a shared_ptr, or already being destroyed, has nothing to lock here
    // and is refused.
    auto weak = object.weak_from_this();
    if (weak.expired()) return false;
    auto self = weak.lock();
    bool queued = std::any_of(renderRequests_.begin(), renderRequests_.end(),
                              [&](const auto& w) { return w.lock() == self; });
    if (!queued) renderRequests_.push_back(weak);
    // One callback serves the whole batch, however many objects ask before it runs.
    if (!renderFlushPending_) {
        renderFlushPending_ = true;
        std::weak_ptr<bool> alive = alive_;
        loop_->callBeforeRender([this, alive] {
            if (auto a = alive.lock(); a && *a) flushRenderRequests();
        });
    }
    return true;
}

void Stage::flushRenderRequests() {
    renderFlushPending_ = false;
    // Taken out whole, with the pending flag already down, so a request made by a render handler
    // schedules a new flush instead of changing the list being walked.
    auto requests = std::move(renderRequests_);
    renderRequests_.clear();
    auto keep = shared_from_this();
    for (const auto& w : requests) {
        auto o = w.lock();
        if (!o || o->stage() != this) continue;  // gone, or left the stage since asking
        Event e(EventType::RENDER);
        o->dispatchEvent(e);
    }
}

}  // namespace qv
