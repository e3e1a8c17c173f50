/*
 * Keeps a content group, its clip and a scroll bar in step with the viewport's size. Changes that
 * affect the layout set a flag and subscribe to the RENDER event, and relayout then draws,
 * measures, returns the content to its start and passes the sizes to the controller and the bar.
 * Between relayouts the controller moves the group, and each move calls followClip to keep the
 * visible area fixed.
 */
#include "mobile/ui/container/ScrollableContainer.h"

#include "mobile/ui/layout/ILayout.h"
#include "mobile/ui/support/ScrollBar.h"
#include "mobile/ui/support/ScrollControler.h"
#include "platform/display/Event.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace morvish {

// Building is separate from construction so that a shared_ptr already owns the container when
// children and listeners are attached; shared_from_this and weak_from_this don't work inside a
// constructor.
std::shared_ptr<ScrollableContainer> ScrollableContainer::create(bool virtualScroll) {
    auto container = std::make_shared<ScrollableContainer>(Token{}, virtualScroll);
    container->build();
    return container;
}

ScrollableContainer::ScrollableContainer(Token, bool virtualScroll) : virtualScroll_(virtualScroll) {
    style_["bgColor"] = 0xFFFFFF;
    style_["bgAlpha"] = 1;
}

ScrollableContainer::~ScrollableContainer() = default;

void ScrollableContainer::build() {
    // The qualified call adds to the container itself. The class's own addChild forwards to
    // contentGroup_, which is still null here.
    contentGroup_ = qv::Container::addChild(qv::Container::create());
    // The mask is geometry only: its drawing decides the clip of the content group.
    mask_ = qv::Container::addChild(qv::Shape::create());
    mask_->setVisible(false);
    followClip();
    controller_ = std::make_shared<ScrollControler>(contentGroup_, *this, virtualScroll_);
    scrollBar = qv::Container::addChild(ScrollBar::create());
    // Keeps the bar from being a mouse target, although it lies above the content.
    scrollBar->setMouseEnabled(false);
    controller_->setScrollBar(scrollBar);
    controller_->onContentMoved = [this] { followClip(); };
    controller_->start();

    // A container marked while off the screen lays out once it arrives.
    arrivalListener_ = addEventListener(qv::EventType::ADDED_TO_STAGE, [this](qv::Event& e) {
        // The target check ignores arrivals of other objects. The request is needed because
        // invalidateDisplayList skips it while the container is off the stage.
        if (e.targetObject() == this && updateFlag_) requestRender();
    });
}

std::shared_ptr<qv::DisplayObject> ScrollableContainer::removeChild(qv::DisplayObject& child) {
    auto removed = contentGroup_->removeChild(child);
    invalidateDisplayList();
    return removed;
}

std::shared_ptr<qv::DisplayObject> ScrollableContainer::removeChildAt(std::size_t index) {
    auto removed = contentGroup_->removeChildAt(index);
    invalidateDisplayList();
    return removed;
}

// An unchanged value returns early, which matters because a relayout would throw the content back
// to its start.
void ScrollableContainer::setWidth(double w) {
    if (w == width_) return;
    width_ = w;
    invalidateDisplayList();
}

void ScrollableContainer::setHeight(double h) {
    if (h == height_) return;
    height_ = h;
    invalidateDisplayList();
}

// The switch is mirrored into the controller and the bar, which keep their own copies. No relayout
// is needed, so the scroll position stays.
void ScrollableContainer::horizontalScrollEnabled(bool on) {
    horizontalScrollEnabled_ = on;
    controller_->horizontalScrollEnabled = on;
    scrollBar->horizontalScrollEnabled = on;
}

void ScrollableContainer::verticalScrollEnabled(bool on) {
    verticalScrollEnabled_ = on;
    controller_->verticalScrollEnabled = on;
    scrollBar->verticalScrollEnabled = on;
}

void ScrollableContainer::layout(std::shared_ptr<ILayout> layout) {
    if (layout == layout_) return;
    layout_ = std::move(layout);
    invalidateDisplayList();
}

void ScrollableContainer::setStyle(const std::string& key, double value) {
    auto found = style_.find(key);
    // Only a new key or a changed value costs a relayout.
    if (found != style_.end() && found->second == value) return;
    style_[key] = value;
    invalidateDisplayList();
}

std::optional<double> ScrollableContainer::getStyle(const std::string& key) const {
    auto found = style_.find(key);
    if (found == style_.end()) return std::nullopt;
    return found->second;
}

double ScrollableContainer::virtualContentGroupX() const { return controller_->virtualContentGroupX(); }
double ScrollableContainer::virtualContentGroupY() const { return controller_->virtualContentGroupY(); }
int ScrollableContainer::speedX() const { return controller_->speedX(); }
int ScrollableContainer::speedY() const { return controller_->speedY(); }

void ScrollableContainer::invalidateDisplayList() {
    updateFlag_ = true;
    // One listener serves any number of changes before the next redraw: ten added children lead to
    // one relayout. A handle of 0 means not subscribed.
    if (!renderListener_) {
        renderListener_ = addEventListener(qv::EventType::RENDER, [this](qv::Event&) { relayout(); });
    }
    if (onStage()) requestRender();
}

void ScrollableContainer::unsubscribe() {
    if (renderListener_) removeEventListener(qv::EventType::RENDER, renderListener_);
    renderListener_ = 0;
}

// Runs synchronously, even with nothing pending, and thereby also resets the scroll position. Off
// the stage or without a positive size it does nothing.
void ScrollableContainer::validateNow() { relayout(); }

void ScrollableContainer::relayout() {
    if (!onStage() || width_ <= 0 || height_ <= 0) return;  // waits with the flag set
    ++relayoutCount_;
    drawBackground();
    measure();
    controller_->resetPosition();
    controller_->parentWidth = width_;
    controller_->parentHeight = height_;
    controller_->contentWidth = contentWidth_;
    controller_->contentHeight = contentHeight_;
    scrollBar->viewportWidth = width_;
    scrollBar->viewportHeight = height_;
    scrollBar->contentWidth = contentWidth_;
    scrollBar->contentHeight = contentHeight_;
    // Cleared at the end, so invalidations raised by the layout or measureFunction during this
    // pass don't schedule another one.
    updateFlag_ = false;
    unsubscribe();
}

void ScrollableContainer::drawBackground() {
    qv::Graphics& g = graphics();
    g.clear();
    // Without a "borderColor" no line style is set and the rectangle has no outline.
    if (auto border = getStyle("borderColor")) g.lineStyle(1, static_cast<std::uint32_t>(*border), 1);
    g.beginFill(static_cast<std::uint32_t>(getStyle("bgColor").value_or(0xFFFFFF)), getStyle("bgAlpha").value_or(1));
    g.drawRect(0, 0, width_, height_);
    g.endFill();
    mask_->graphics().clear();
    mask_->graphics().beginFill(0x000000, 1);
    // One pixel is left free on each side so that content doesn't cover the border: a 200 by 100
    // viewport shows 198 by 98.
    mask_->graphics().drawRect(1, 1, width_ - 2, height_ - 2);
    mask_->graphics().endFill();
    followClip();
}

void ScrollableContainer::measure() {
    // With a measureFunction neither the layout nor the children's extents are consulted.
    if (measureFunction) {
        const MeasuredSize size = measureFunction();
        contentWidth_ = size.width;
        contentHeight_ = size.height;
        // A transparent pad of the content's size: a press anywhere in it starts a drag.
        qv::Graphics& pad = contentGroup_->graphics();
        pad.clear();
        pad.beginFill(0x000000, 0);
        pad.drawRect(0, 0, contentWidth_, contentHeight_);
        pad.endFill();
        return;
    }
    // The layout runs first, since the extents below depend on where it puts the children.
    if (layout_) layout_->layoutChildren(*contentGroup_, width_, height_);
    double right = 0, bottom = 0;
    for (const auto& child : contentGroup_->children()) {
        // The extent counts from the group's origin: a child at x 150 with width 80 gives 230, and
        // space left of 0 adds nothing. The qualified width() bypasses overrides in the child's
        // class.
        right = std::max(right, child->x() + child->DisplayObject::width());
        bottom = std::max(bottom, child->y() + child->DisplayObject::height());
    }
    contentWidth_ = right;
    contentHeight_ = bottom;
}

// The mask stays put while the content group moves under it: the group's clip, in the
// group's own coordinates, is the mask's area shifted back by the group's position.
void ScrollableContainer::followClip() {
    // Until the mask has been drawn the area is empty, so nothing of the content shows before the
    // first relayout.
    const qv::Rect area = mask_->graphics().empty() ? qv::Rect{} : qv::Rect{1, 1, width_ - 2, height_ - 2};
    // With the group scrolled to x = -40 in a 200-wide viewport, the clip starts at 1 + 40 = 41
    // and stays 198 wide.
    contentGroup_->setClipRect(qv::Rect{area.x - contentGroup_->x(), area.y - contentGroup_->y(), area.width, area.height});
}

}  // namespace morvish
