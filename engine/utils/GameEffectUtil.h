#pragma once
// The one entry point to the runtime's tweens for fades, zooms, tints and moves, with
// durations in milliseconds and completion callbacks. Every operation does nothing for an
// absent object, and its callbacks are then never called. A new tween on an object takes
// over the properties it animates; a duration of 0 applies the end values at once.

#include "engine/utils/Point.h"
#include "platform/display/Easing.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qv {
class DisplayObject;
class Tweener;
}  // namespace qv

class GameEffectUtil {
public:
    using Callback = std::function<void()>;

    static void toAlpha(const std::shared_ptr<qv::DisplayObject>& object, double alpha, double duration,
                        Callback onComplete = nullptr);
    // Alpha and both scales (the same target for x and y).
    static void toAlphaZoom(const std::shared_ptr<qv::DisplayObject>& object, double alpha, double scale,
                            double duration, qv::Easing easing = nullptr, Callback onComplete = nullptr);
    // Towards the colour (0xRRGGBB) at the amount; amount 0 removes a tint.
    static void toChangeColor(const std::shared_ptr<qv::DisplayObject>& object, double duration, std::uint32_t color,
                              double amount = 0.7, Callback onComplete = nullptr);
    // x and y to the point and the alpha to its target; a move of duration 0 to the
    // object's own position stops a running move.
    static void toMove(const std::shared_ptr<qv::DisplayObject>& object, Point to, double duration, double alpha = 1,
                       bool linear = true, Callback onComplete = nullptr, Callback onUpdate = nullptr);

private:
    // The runtime's one tween engine, from the context.
    static qv::Tweener& tweener();
};
