#pragma once
// A clipped viewport over a larger content that the player drags and flings. Children
// added to it go into its content group; its own children are, bottom to top, the content
// group, the mask that clips it (a 1-pixel inset) and the scroll bar. Every change is
// gathered into one relayout just before the next redraw; a relayout shows the content
// from its top left corner again.
//
// Events: "startScroll" when a drag starts, "endScroll" when scrolling comes to rest.

#include "platform/display/Container.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qv {
class Shape;
}

namespace morvish {

class ILayout;
class ScrollBar;
class ScrollControler;

struct MeasuredSize {
    double width = 0;
    double height = 0;
};

class ScrollableContainer : public qv::Container {
    struct Token {};

public:
    static constexpr const char* START_SCROLL = "startScroll";
    static constexpr const char* END_SCROLL = "endScroll";

    static std::shared_ptr<ScrollableContainer> create(bool virtualScroll = false);
    ScrollableContainer(Token, bool virtualScroll);
    ~ScrollableContainer() override;

    // --- the content group's children ----------------------------------------------------
    template <class T> std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        contentGroup_->addChild(child);
        invalidateDisplayList();
        return child;
    }
    template <class T> std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, std::size_t index) {
        contentGroup_->addChildAt(child, index);
        invalidateDisplayList();
        return child;
    }
    std::shared_ptr<qv::DisplayObject> removeChild(qv::DisplayObject& child);
    std::shared_ptr<qv::DisplayObject> removeChildAt(std::size_t index);
    void setChildIndex(qv::DisplayObject& child, std::size_t index) { contentGroup_->setChildIndex(child, index); }
    std::shared_ptr<qv::DisplayObject> childAt(std::size_t index) const { return contentGroup_->childAt(index); }
    std::shared_ptr<qv::DisplayObject> childByName(std::string_view name) const {
        return contentGroup_->childByName(name);
    }
    int childIndex(const qv::DisplayObject& child) const { return contentGroup_->childIndex(child); }
    std::size_t numChildren() const { return contentGroup_->numChildren(); }

    // --- the viewport --------------------------------------------------------------------
    // The size that was set, not the extent of the content.
    double viewWidth() const { return width_; }
    double viewHeight() const { return height_; }
    void setWidth(double w) override;
    void setHeight(double h) override;

    bool horizontalScrollEnabled() const { return horizontalScrollEnabled_; }
    void horizontalScrollEnabled(bool on);
    bool verticalScrollEnabled() const { return verticalScrollEnabled_; }
    void verticalScrollEnabled(bool on);

    const std::shared_ptr<ILayout>& layout() const { return layout_; }
    void layout(std::shared_ptr<ILayout> layout);

    // Drawn keys: "bgColor", "bgAlpha", "borderColor".
    void setStyle(const std::string& key, double value);
    std::optional<double> getStyle(const std::string& key) const;

    void invalidateDisplayList();
    void validateNow();

    double contentWidth() const { return contentWidth_; }
    double contentHeight() const { return contentHeight_; }
    double virtualContentGroupX() const;
    double virtualContentGroupY() const;
    int speedX() const;
    int speedY() const;

    // Replaces measuring the children: its size is the content's, over a transparent pad.
    std::function<MeasuredSize()> measureFunction;
    std::shared_ptr<ScrollBar> scrollBar;

    bool updatePending() const { return updateFlag_; }
    const std::shared_ptr<qv::Container>& contentGroup() const { return contentGroup_; }
    const ScrollControler& controller() const { return *controller_; }

    // For tests only: how many times the content was laid out, to see changes gathered.
    struct TestAccess {
        static int relayoutCount(const ScrollableContainer& c) { return c.relayoutCount_; }
    };

private:
    void build();
    void relayout();
    void measure();
    void drawBackground();
    void followClip();
    void unsubscribe();

    bool horizontalScrollEnabled_ = true;
    bool verticalScrollEnabled_ = true;
    double width_ = 0, height_ = 0;
    double contentWidth_ = 0, contentHeight_ = 0;
    bool updateFlag_ = false;
    int relayoutCount_ = 0;
    std::map<std::string, double> style_;
    std::shared_ptr<ILayout> layout_;
    bool virtualScroll_;
    std::shared_ptr<qv::Container> contentGroup_;
    std::shared_ptr<qv::Shape> mask_;
    std::shared_ptr<ScrollControler> controller_;
    qv::ListenerHandle renderListener_ = 0;
    qv::ListenerHandle arrivalListener_ = 0;
};

}  // namespace morvish
