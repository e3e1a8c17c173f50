/*
 * Keeps the child list, each child's parent link and the stage pointers of whole subtrees in step
 * while event handlers may change the tree. Adding goes through insertChild and removing through
 * detachAt; both finish a structural change before they dispatch, and check again afterwards what
 * handlers may have undone. Adding sends ADDED before ADDED_TO_STAGE, removing sends
 * REMOVED_FROM_STAGE before REMOVED. Reordering sends no events.
 */
#include "platform/display/Container.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"

namespace qv {

namespace {

// Lists parents before their children. The shared pointers keep each object alive while handlers
// run, and the list stays fixed even if they change the tree.
void collectSubtree(const std::shared_ptr<DisplayObject>& root, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(root);
    if (const Container* c = root->asContainer())
        for (const auto& child : c->children()) collectSubtree(child, out);
}

}  // namespace

Container::Container() = default;
Container::~Container() = default;

std::shared_ptr<DisplayObject> Container::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

// Looks at direct children only; of several with the same name, the lowest in drawing order wins.
std::shared_ptr<DisplayObject> Container::childByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int Container::childIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

// Climbs from the object through its parents, so the cost is its depth, not the size of this
// subtree.
bool Container::contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void Container::insertChild(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (!child) return;
    // Such a loop would make the parent walk in contains and the descent in collectSubtree
    // endless. The test also covers adding a container to itself.
    if (const Container* c = child->asContainer(); c && c->contains(*this)) {
        log::diagnostic("a container cannot be added inside itself");
        return;
    }
    if (child->parent() == this) {
        // The child is already counted in the size: with three children, addChild passes 3 and
        // this makes it 2, the top place.
        setChildIndex(*child, std::min(index, children_.size() - 1));
        return;
    }
    if (auto old = child->parentPtr()) old->removeChild(*child);
    // A handler of the removal may have put the child somewhere else: it then stays there.
    if (child->parent()) return;

    // Clamped only now, because removal handlers may have shortened this list since the caller
    // chose the index.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    // Needs this container to be owned by a shared_ptr already, so no child can be added in a
    // constructor.
    child->parent_ = std::static_pointer_cast<Container>(shared_from_this());

    Event added(EventType::ADDED, true);
    child->dispatchEvent(added);

    // Read after the ADDED handlers, which may have moved the child or taken this container off
    // the stage.
    if (Stage* s = stage_; s && child->parent() == this) {
        std::vector<std::shared_ptr<DisplayObject>> arriving;
        collectSubtree(child, arriving);
        // The whole subtree gets its stage before the first event, so a parent's handler finds its
        // children on the stage too.
        for (const auto& o : arriving) o->stage_ = s;
        for (const auto& o : arriving) {
            if (o->stage_ != s) continue;  // an earlier handler took it off again
            Event e(EventType::ADDED_TO_STAGE);
            o->dispatchEvent(e);
        }
    }
}

std::shared_ptr<DisplayObject> Container::detachAt(std::size_t index) {
    // Detached before any handler runs: a handler that removes the object again,
    // or removes this container, finds the tree already consistent.
    std::shared_ptr<DisplayObject> child = children_[index];
    // The copy taken above keeps the child alive when the list held its last reference.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_.reset();

    if (stage_) {
        std::vector<std::shared_ptr<DisplayObject>> leaving;
        collectSubtree(child, leaving);
        for (const auto& o : leaving) o->stage_ = nullptr;
        for (const auto& o : leaving) {
            if (o->stage_) continue;  // put back on the stage by an earlier handler
            Event e(EventType::REMOVED_FROM_STAGE);
            o->dispatchEvent(e);
        }
    }
    Event removed(EventType::REMOVED);
    child->dispatchEvent(removed);
    return child;
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject& child) {
    int i = childIndex(child);
    if (i < 0) return nullptr;
    return detachAt(static_cast<std::size_t>(i));
}

std::shared_ptr<DisplayObject> Container::removeChildAt(std::size_t index) {
    if (index >= children_.size()) return nullptr;
    return detachAt(index);
}

void Container::removeChildren() {
    // Handlers may add children while this runs; only those here at the start leave.
    auto snapshot = children_;
    // Goes from the top child down. A child that a handler has already removed is no longer found,
    // and removeChild then does nothing.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) removeChild(**it);
}

void Container::setChildIndex(DisplayObject& child, std::size_t index) {
    int from = childIndex(child);
    if (from < 0) return;
    auto keep = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    // The index counts places after the erase: moving A to 2 in A, B, C leaves B, C, then gives B,
    // C, A.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

// Only this call creates the drawing. The queries below test the pointer instead, so a plain group
// gives no content, no hit and empty bounds without allocating.
Graphics& Container::graphics() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>();
    return *graphics_;
}

void Container::setClipRect(std::optional<Rect> rect) {
    clip_ = rect;
    // Drops the shift of an earlier scroll rectangle; the two setters replace each other's state.
    childOffset_ = {};
}

void Container::setScrollRect(std::optional<Rect> rect) {
    if (!rect) {
        clip_.reset();
        childOffset_ = {};
        return;
    }
    // A rectangle at (30, 10) sized 200 by 100 clips to (0, 0, 200, 100) and shifts by (-30, -10),
    // so a child at (30, 10) appears at the origin.
    clip_ = Rect{0, 0, rect->width, rect->height};
    childOffset_ = {-rect->x, -rect->y};
}

Matrix Container::childrenMatrix() const {
    if (childOffset_.x == 0 && childOffset_.y == 0) return localMatrix();
    return localMatrix() * Matrix::translation(childOffset_.x, childOffset_.y);
}

const DrawableContent* Container::drawableContent() { return graphics_ ? graphics_->content() : nullptr; }

bool Container::hitTestLocal(Point local) const { return graphics_ && graphics_->hitTest(local); }

Rect Container::contentBounds() const { return graphics_ ? graphics_->bounds() : Rect{}; }

}  // namespace qv
