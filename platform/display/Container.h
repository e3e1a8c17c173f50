#pragma once
// A display object holding an ordered list of children, drawn first to last (the last
// on top), with an optional drawing of its own beneath them and an optional clip.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace qv {

class Graphics;

class Container : public DisplayObject {
public:
    Container();
    ~Container() override;
    static std::shared_ptr<Container> create() { return std::make_shared<Container>(); }

    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }

    std::size_t numChildren() const { return children_.size(); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    std::shared_ptr<DisplayObject> childAt(std::size_t index) const;
    std::shared_ptr<DisplayObject> childByName(std::string_view name) const;
    // -1 when the object is not a child of this container.
    int childIndex(const DisplayObject& child) const;
    // True for this container itself and for every object below it.
    bool contains(const DisplayObject& object) const;

    // Adds on top (or at the index, clamped to 0..numChildren). An object that has a
    // parent leaves it first. Adding this container or one of its ancestors is refused
    // with a diagnostic. Returns the child for chaining.
    template <class T> std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        insertChild(child, children_.size());
        return child;
    }
    template <class T> std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, std::size_t index) {
        insertChild(child, index);
        return child;
    }
    // Returns the removed child (nullptr when it was not a child) so a caller may keep it.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject& child);
    std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);
    void removeChildren();
    // Moves a child to the index (clamped); others keep their relative order.
    void setChildIndex(DisplayObject& child, std::size_t index);

    // Off: no object inside takes pointer input itself; a hit on any of them is a hit on
    // this container (when it takes input), so children can be dragged across.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }

    // This container's own drawing, made on first use, drawn beneath the children
    // (shifted and clipped with them).
    Graphics& graphics();
    bool hasGraphics() const { return graphics_ != nullptr; }

    // Clipping: nothing inside shows or takes input outside the rectangle (local
    // coordinates). A scroll rectangle also shifts the children so that its top left
    // corner lies at this container's origin. Under rotation the drawn clip is the
    // rectangle's axis-aligned box on screen; input clipping stays exact.
    void setClipRect(std::optional<Rect> rect);
    void setScrollRect(std::optional<Rect> rect);
    const std::optional<Rect>& clipRect() const { return clip_; }
    // Offset of the children against this container's origin (minus the scroll corner).
    Point childOffset() const { return childOffset_; }
    // localMatrix() followed by the child offset: the parent matrix of every child.
    Matrix childrenMatrix() const;

    const DrawableContent* drawableContent() override;
    bool hitTestLocal(Point local) const override;
    Rect contentBounds() const override;

private:
    void insertChild(std::shared_ptr<DisplayObject> child, std::size_t index);
    std::shared_ptr<DisplayObject> detachAt(std::size_t index);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::unique_ptr<Graphics> graphics_;
    std::optional<Rect> clip_;
    Point childOffset_;
    bool mouseChildren_ = true;
};

}  // namespace qv
