#include "platform/display/DisplayObject.h"

#include <cmath>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace qv {

namespace {

// Adds what the object and its visible descendants show, floating ones aside, mapped by m
// and cut by the clip (same space as the result), to out. Each picture is cut on its own, so a clip
// never widens the extent to the gap between two pictures.
void accumulateBounds(const DisplayObject& object, const Matrix& m, const Rect* clip, Rect& out) {
    auto add = [&](Rect r) {
        if (clip) r = r.intersection(*clip);
        if (!r.empty()) out = out.united(r);
    };
    Rect own = object.contentBounds();
    const Container* c = object.asContainer();
    if (!c) {
        if (!own.empty()) add(m.mapRect(own));
        return;
    }
    Rect ownClip;
    if (c->clipRect()) {
        ownClip = m.mapRect(*c->clipRect());
        if (clip) ownClip = ownClip.intersection(*clip);
        if (ownClip.empty()) return;
        clip = &ownClip;
    }
    // A container's own drawing lies with its children: shifted and clipped alike.
    Matrix inner = m * Matrix::translation(c->childOffset().x, c->childOffset().y);
    if (!own.empty()) add(inner.mapRect(own));
    for (const auto& child : c->children()) {
        if (!child->visible() || child->floating()) continue;
        accumulateBounds(*child, inner * child->localMatrix(), clip, out);
    }
}

Rect boundsUnder(const DisplayObject& object, const Matrix& m) {
    Rect r;
    accumulateBounds(object, m, nullptr, r);
    if (r.empty()) return {};
    return r;
}

}  // namespace

const Matrix& DisplayObject::localMatrix() const {
    if (matrixDirty_) {
        matrix_ = Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
        matrixDirty_ = false;
    }
    return matrix_;
}

Matrix DisplayObject::worldMatrix() const {
    Matrix m = localMatrix();
    for (auto p = parent_.lock(); p; p = p->parent_.lock()) m = p->childrenMatrix() * m;
    return m;
}

Point DisplayObject::globalToLocal(Point global) const {
    Matrix m = worldMatrix();
    if (!m.invertible()) return {};
    return m.inverted().apply(global);
}

Rect DisplayObject::localBounds() const { return boundsUnder(*this, Matrix{}); }

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    Matrix m = worldMatrix();
    if (space) {
        Matrix s = space->worldMatrix();
        if (!s.invertible()) return {};
        m = s.inverted() * m;
    }
    return boundsUnder(*this, m);
}

double DisplayObject::width() const { return boundsUnder(*this, localMatrix()).width; }
double DisplayObject::height() const { return boundsUnder(*this, localMatrix()).height; }

void DisplayObject::setWidth(double w) {
    double own = localBounds().width;
    if (own <= 0) return;
    setScaleX((scaleX_ < 0 ? -1.0 : 1.0) * w / own);
}

void DisplayObject::setHeight(double h) {
    double own = localBounds().height;
    if (own <= 0) return;
    setScaleY((scaleY_ < 0 ? -1.0 : 1.0) * h / own);
}

void DisplayObject::removeFromParent() {
    if (auto p = parent_.lock()) p->removeChild(*this);
}

bool DisplayObject::hitTestLocal(Point local) const { return contentBounds().contains(local); }

Rect DisplayObject::contentBounds() const {
    // Leaves refresh their picture lazily, hence the cast: no state visible to callers changes.
    const DrawableContent* c = const_cast<DisplayObject*>(this)->drawableContent();
    if (!c || !c->bitmap || c->bitmap->empty()) return {};
    return c->rect;
}

bool DisplayObject::requestRender() { return stage_ && stage_->requestRenderFor(*this); }

void DisplayObject::dispatchEvent(Event& event) {
    // Fix the path first and hold every object on it, so handlers may remove anything.
    auto self = weak_from_this().lock();
    std::vector<std::shared_ptr<Container>> ancestors;
    if (event.bubbles())
        for (auto p = parent_.lock(); p; p = p->parent_.lock()) ancestors.push_back(p);
    setTarget(event, this);
    notifyListeners(event);
    for (const auto& a : ancestors) {
        if (event.propagationStopped()) break;
        a->notifyListeners(event);
    }
}

}  // namespace qv
