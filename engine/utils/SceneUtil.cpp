/*
 * Takes objects off the display tree, measures distances and draws pie sectors. Clearing a subtree
 * puts each child through a fixed order: its own children, its drawn graphics, its bitmap, the
 * registered hooks, then removal. The hooks are shared static state, so they must be added before
 * the clearing that relies on them. The removing methods swallow exceptions, and their callers get
 * no sign of a failure.
 */
#include "engine/utils/SceneUtil.h"

#include "engine/object/GameObject.h"
#include "engine/utils/Logger.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

#include <cmath>
#include <exception>
#include <numbers>

namespace {

// Releases the pixels of a bitmap that owns them; the frame cache's are only let go.
void releaseBitmap(qv::Bitmap& bitmap) {
    const auto& data = bitmap.bitmapData();
    if (!data) return;
    // Pixels of the frame cache may be in use by other bitmaps, so they are not disposed here.
    if (!data->cacheOwned) data->dispose();
    bitmap.setBitmapData(nullptr);
}

}  // namespace

void SceneUtil::addDisposeHook(DisposeHook hook) { disposeHooks_.push_back(std::move(hook)); }
void SceneUtil::clearDisposeHooks() { disposeHooks_.clear(); }

void SceneUtil::clearDisplayList(qv::Container* container, bool releaseBitmaps) {
    if (!container) return;
    try {
        clearChildren(*container, releaseBitmaps);
    } catch (const std::exception& e) {
        // The clearing stops here; what was not visited stays in place.
        Logger::info(e.what());
    } catch (...) {
        Logger::info("clearDisplayList");
    }
}

void SceneUtil::clearChildren(qv::Container& container, bool releaseBitmaps) {
    // Last to first; each child is held while it is cleared, whatever a hook does.
    for (std::size_t i = container.numChildren(); i-- > 0;) {
        // A hook may have removed siblings as well, which can leave this index past the end.
        if (i >= container.numChildren()) continue;
        std::shared_ptr<qv::DisplayObject> child = container.childAt(i);
        if (!child) continue;
        if (qv::Container* inner = child->asContainer()) {
            // Depth first: the hooks of the inner children have run before the hooks of their
            // container.
            clearChildren(*inner, releaseBitmaps);
            if (inner->hasGraphics()) inner->graphics().clear();
        }
        if (auto* shape = dynamic_cast<qv::Shape*>(child.get())) shape->graphics().clear();
        if (releaseBitmaps) {
            if (auto* bitmap = dynamic_cast<qv::Bitmap*>(child.get())) releaseBitmap(*bitmap);
        }
        // The child still has its parent here unless a hook removes it, but with releaseBitmaps a
        // bitmap no longer has its data.
        for (std::size_t h = 0; h < disposeHooks_.size(); ++h) disposeHooks_[h](*child);
        // A hook may already have removed the child or moved it to another container, where it
        // then stays.
        if (child->parent() == &container) container.removeChild(*child);
    }
}

void SceneUtil::clearDisplay(qv::DisplayObject* object) {
    if (!object) return;
    try {
        qv::Container* parent = object->parent();
        // An object outside the tree is left untouched, so its bitmap keeps its pixels.
        if (!parent) return;
        if (auto* bitmap = dynamic_cast<qv::Bitmap*>(object)) releaseBitmap(*bitmap);
        parent->removeChild(*object);
    } catch (...) {
        Logger::info("clearDisplay");
    }
}

void SceneUtil::removeDisplay(qv::DisplayObject* object) {
    if (!object) return;
    try {
        if (qv::Container* parent = object->parent()) parent->removeChild(*object);
    } catch (...) {
        Logger::info("removeDisplay");
    }
}

void SceneUtil::clearGameObject(GameObject* object) {
    if (!object) return;
    try {
        qv::Container* parent = object->parent();
        if (!parent) return;
        // The parent may have been its last holder.
        const std::shared_ptr<qv::DisplayObject> keep = object->weak_from_this().lock();
        parent->removeChild(*object);
        if (object->avatar) {
            object->avatar->removeFromParent();
            object->avatar.reset();
        }
    } catch (...) {
        Logger::info("clearGameObject");
    }
}

double SceneUtil::getDist(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

void SceneUtil::drawSector(qv::Graphics& graphics, double x, double y, double radius, double sweep,
                           double startAngle, std::uint32_t color) {
    constexpr double toRad = std::numbers::pi / 180;
    graphics.beginFill(color, 1);
    graphics.lineStyle(0, color, 1);
    graphics.moveTo(x, y);
    if (std::abs(sweep) > 360) sweep = sweep < 0 ? -360 : 360;
    // One curve covers at most 45 degrees: a sweep of 27 takes one, 100 takes three of about 33.3
    // each, and 0 takes none.
    const int segments = static_cast<int>(std::ceil(std::abs(sweep) / 45));
    double angle = startAngle;
    graphics.lineTo(x + radius * std::cos(angle * toRad), y + radius * std::sin(angle * toRad));
    if (segments > 0) {
        const double step = sweep / segments;
        // The control point lies where the tangents at the two ends of a piece meet, which is
        // outside the circle: for radius 100 and a step of 45 it is about 108.2 from the centre.
        const double controlRadius = radius / std::cos(step / 2 * toRad);
        for (int s = 0; s < segments; ++s) {
            angle += step;
            const double mid = angle - step / 2;
            graphics.curveTo(x + controlRadius * std::cos(mid * toRad), y + controlRadius * std::sin(mid * toRad),
                             x + radius * std::cos(angle * toRad), y + radius * std::sin(angle * toRad));
        }
    }
    // At 360 the arc ends where it began, so the edge back to the centre is left out.
    if (sweep != 360) graphics.lineTo(x, y);
    graphics.endFill();
}
