#include "engine/utils/HitTestUtil.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/PixelMask.h"

bool HitTestUtil::hitTestObject(qv::DisplayObject& a, qv::DisplayObject& b) {
    // The boxes first: the masks are made only over where both figures reach.
    const qv::Rect area = a.boundsIn(nullptr).intersection(b.boundsIn(nullptr));
    if (area.empty()) return false;
    return qv::PixelMask::overlap(qv::PixelMask::ofSubtree(a, area), qv::PixelMask::ofSubtree(b, area));
}
