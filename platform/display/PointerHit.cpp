#include "platform/display/PointerHit.h"

#include "platform/display/Container.h"

namespace qv {

PointerHit findPointerHit(const std::shared_ptr<DisplayObject>& object, Point inParent) {
    if (!object->visible()) return {};
    const Matrix& m = object->localMatrix();
    if (!m.invertible()) return {};
    Point local = m.inverted().apply(inParent);

    Container* c = object->asContainer();
    if (!c) {
        if (!object->hitTestLocal(local)) return {};
        return {true, object->mouseEnabled() ? object : nullptr};
    }

    if (c->clipRect() && !c->clipRect()->contains(local)) return {};
    Point inner{local.x - c->childOffset().x, local.y - c->childOffset().y};
    bool touched = false;
    // A handler never runs during the walk, but hold the children anyway: the list is
    // read by index and a hit test must not depend on it staying put.
    const auto& kids = c->children();
    for (std::size_t i = kids.size(); i-- > 0;) {
        PointerHit h = findPointerHit(kids[i], inner);
        if (!h.touched) continue;
        touched = true;
        if (!c->mouseChildren()) break;
        if (h.target) return h;
        // Touched, but that child lets input through: look at what lies beneath it.
    }
    if (!touched) touched = c->hitTestLocal(inner);
    if (!touched) return {};
    return {true, c->mouseEnabled() ? object : nullptr};
}

}  // namespace qv
