/*
 * Packs end values, easing and callbacks into one tween request per effect and hands it to the
 * context's tweener. The object is tested before the tweener is fetched, so a call without one
 * needs no tweener.
 */
#include "engine/utils/GameEffectUtil.h"

#include "platform/core/Context.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Tweener.h"

// Dereferenced unchecked: the context must hold its tweener before an effect runs on a real
// object.
qv::Tweener& GameEffectUtil::tweener() { return *qv::context().tweens; }

void GameEffectUtil::toAlpha(const std::shared_ptr<qv::DisplayObject>& object, double alpha, double duration,
                             Callback onComplete) {
    if (!object) return;
    tweener().to(object, duration, qv::TweenTo().alpha(alpha), qv::TweenOptions().onComplete(std::move(onComplete)));
}

void GameEffectUtil::toAlphaZoom(const std::shared_ptr<qv::DisplayObject>& object, double alpha, double scale,
                                 double duration, qv::Easing easing, Callback onComplete) {
    if (!object) return;
    tweener().to(object, duration, qv::TweenTo().alpha(alpha).scale(scale),
                 qv::TweenOptions().easing(easing).onComplete(std::move(onComplete)));
}

void GameEffectUtil::toChangeColor(const std::shared_ptr<qv::DisplayObject>& object, double duration,
                                   std::uint32_t color, double amount, Callback onComplete) {
    if (!object) return;
    // The mask keeps the low 24 bits, so a colour given as 0xFFFF0000 tints with 0xFF0000.
    tweener().to(object, duration, qv::TweenTo().tint(color & 0xFFFFFFu, amount),
                 qv::TweenOptions().onComplete(std::move(onComplete)));
}

void GameEffectUtil::toMove(const std::shared_ptr<qv::DisplayObject>& object, Point to, double duration, double alpha,
                            bool linear, Callback onComplete, Callback onUpdate) {
    if (!object) return;
    // Alpha is part of every move: a caller moving a half-faded object must pass its alpha, or the
    // default of 1 brings it to full.
    tweener().to(object, duration, qv::TweenTo().position(to.x, to.y).alpha(alpha),
                 qv::TweenOptions()
                     .easing(linear ? qv::ease::linear : nullptr)
                     .onComplete(std::move(onComplete))
                     .onUpdate(std::move(onUpdate)));
}
