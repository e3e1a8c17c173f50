/*
 * Turns a press, the moves after it and the release into a swipe between pages laid end to end,
 * slideRect apart. addSlideList places the pages and registers the press listener; the press
 * records its position and hooks move and release on the parent, and the release unhooks them.
 * Page i shows when the box stands at -i * slideRect, so both dragging and gliding move the box
 * and leave the pages alone. The box must be owned by a shared_ptr before addSlideList, and a
 * press without a parent starts no drag.
 */
#include "engine/ui/UISlideBox.h"

#include "engine/event/EventManager.h"
#include "engine/ui/InputMode.h"
#include "platform/core/Context.h"
#include "platform/display/Event.h"
#include "platform/display/Tweener.h"

#include <algorithm>
#include <cmath>

UISlideBox::~UISlideBox() { stopListeningToParent(); }

void UISlideBox::addSlideList(std::vector<std::shared_ptr<qv::DisplayObject>> pages) {
    pages_ = std::move(pages);
    maxIndex = static_cast<int>(pages_.size());
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const double at = static_cast<double>(i) * slideRect;
        if (slideType == TYPE_VERT) pages_[i]->setY(at);
        else pages_[i]->setX(at);
        addChild(pages_[i]);
    }
    if (slideType == TYPE_VERT) setY(0);
    else setX(0);
    pageIndex = 0;
    // The listener lives on the box, and a dispatch holds the box while it runs.
    EventManager::registerEventListener(shared_from_this(), InputMode::press(), [this](qv::Event& e) { onPress(e); });
}

UISlideBox::Pos UISlideBox::pointerInBox(const qv::Event& event) const {
    // An event that carries no pointer position yields the last known one.
    const auto* pointer = dynamic_cast<const qv::PointerEvent*>(&event);
    if (!pointer) return lastPos_;
    const qv::Point local = globalToLocal({pointer->stageX, pointer->stageY});
    return {static_cast<int>(std::trunc(local.x)), static_cast<int>(std::trunc(local.y))};
}

void UISlideBox::onPress(qv::Event& event) {
    pressPos_ = pointerInBox(event);
    stopListeningToParent();  // a drag whose release was never heard
    std::shared_ptr<qv::Container> parent = parentPtr();
    if (!parent) return;
    dragParent_ = parent;
    // Weak, so that listeners held by the parent do not keep the box alive.
    std::weak_ptr<UISlideBox> weak = std::static_pointer_cast<UISlideBox>(shared_from_this());
    moveListener_ = parent->addEventListener(InputMode::move(), [weak](qv::Event& e) {
        if (auto box = weak.lock()) box->onMove(e);
    });
    releaseListener_ = parent->addEventListener(InputMode::release(), [weak](qv::Event&) {
        if (auto box = weak.lock()) box->onRelease();
    });
}

void UISlideBox::onMove(qv::Event& event) {
    lastPos_ = pointerInBox(event);
    // The box's own coordinates move with it, so d is the travel since the box last moved.
    const int d = along(lastPos_) - along(pressPos_);
    // With the box at 0, a press at 200 and a move to 170 give d = -30 and shift the box to -30.
    // The pointer then reads 200 in box coordinates again, so the next d starts from zero. A step
    // of slideRect or more is not followed.
    if ((d > 0 && d < slideRect) || (d < 0 && d > -slideRect)) {
        if (slideType == TYPE_VERT) setY(y() + d);
        else setX(x() + d);
    }
}

void UISlideBox::onRelease() {
    auto self = shared_from_this();  // the completion's listeners may drop the box
    const int d = along(lastPos_) - along(pressPos_);
    // An empty list gives 0 here, not -1, so pageIndex stays valid.
    const int lastPage = std::max(0, maxIndex - 1);
    pageIndex = d < 0 ? std::min(pageIndex + 1, lastPage) : std::max(pageIndex - 1, 0);
    // Page 2 with a slideRect of 300 glides to -600.
    const double target = -static_cast<double>(pageIndex) * slideRect;
    qv::TweenTo end;
    if (slideType == TYPE_VERT) end.y(target);
    else end.x(target);
    qv::context().tweens->to(self, SLIDE_MS, end);
    qv::Event done(COMPLETE);
    dispatchEvent(done);
    stopListeningToParent();
}

// Clears the handles as well, so a repeated call does nothing.
void UISlideBox::stopListeningToParent() {
    if (auto parent = dragParent_.lock()) {
        parent->removeEventListener(InputMode::move(), moveListener_);
        parent->removeEventListener(InputMode::release(), releaseListener_);
    }
    dragParent_.reset();
    moveListener_ = releaseListener_ = 0;
}
