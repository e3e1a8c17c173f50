#pragma once
// Finding the object that takes pointer input at a point.

#include <memory>

#include "platform/display/DisplayObject.h"

namespace qv {

struct PointerHit {
    bool touched = false;                   // the point lies on something visible in the subtree
    std::shared_ptr<DisplayObject> target;  // the object that takes the input, if any
};

// Walks the subtree of object, whose parent's coordinates hold the point, from the top
// down. Invisible objects and what lies outside a clip are never touched. An object
// with mouseEnabled off is touched but lets the input through to what lies beneath;
// a container with mouseChildren off takes the input itself when any of its children
// is touched. Alpha plays no part: a fully transparent object still takes touches.
PointerHit findPointerHit(const std::shared_ptr<DisplayObject>& object, Point inParent);

}  // namespace qv
