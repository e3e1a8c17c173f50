#pragma once
// Taking display objects out of the tree and releasing what they hold, distances, and the
// pie sector of a skill's cooldown.

#include "engine/utils/Point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qv {
class Container;
class DisplayObject;
class Graphics;
}  // namespace qv
class GameObject;

class SceneUtil {
public:
    // Empties the container's whole subtree. With releaseBitmaps, pictures the subtree owns
    // are released; pictures of the frame cache are released only by the cache.
    static void clearDisplayList(qv::Container* container, bool releaseBitmaps = true);
    // Removes the object from its parent, a bitmap first releasing pixels it owns.
    // Children are not visited.
    static void clearDisplay(qv::DisplayObject* object);
    // Removes the object from its parent; nothing is released.
    static void removeDisplay(qv::DisplayObject* object);
    // Removes a sheet-animated object from its parent and drops its avatar; an object
    // without a parent keeps both.
    static void clearGameObject(GameObject* object);

    static double getDist(Point a, Point b);

    // A filled pie sector from startAngle sweeping `sweep` degrees, clockwise on screen,
    // 270 being straight up.
    static void drawSector(qv::Graphics& graphics, double x = 200, double y = 200, double radius = 100,
                           double sweep = 27, double startAngle = 270, std::uint32_t color = 0xFF0000);

    // What a cleared child holds besides its picture (animation timers, pending loads,
    // button listeners) is released by the kinds that own it: each adds a hook here, which
    // is called for every cleared child and acts on the objects of its own kind.
    using DisposeHook = std::function<void(qv::DisplayObject& child)>;
    static void addDisposeHook(DisposeHook hook);
    static void clearDisposeHooks();

private:
    static void clearChildren(qv::Container& container, bool releaseBitmaps);
    inline static std::vector<DisposeHook> disposeHooks_;
};
