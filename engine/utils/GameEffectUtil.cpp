#include "engine/utils/GameEffectUtil.h"

#include "platform/core/Context.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Tweener.h"

qv::Tweener& GameEffectUtil::tweener() { return *qv::context().tweens; }

void GameEffectUtil::toAlpha(const std::shared_ptr<qv::DisplayObject>& object, double alpha, double duration,
                             Callback onComplete) {
    if (!object) return;
    qv::TweenTo end;
    end.alpha = alpha;
    tweener().to(object, duration, end, qv::TweenOptions{nullptr, std::move(onComplete), nullptr});
}

void GameEffectUtil::toAlphaZoom(const std::shared_ptr<qv::DisplayObject>& object, double alpha, double scale,
                                 double duration, qv::Easing easing, Callback onComplete) {
    if (!object) return;
    qv::TweenTo end;
    end.alpha = alpha;
    end.scaleX = scale;
    end.scaleY = scale;
    tweener().to(object, duration, end, qv::TweenOptions{easing, std::move(onComplete), nullptr});
}

void GameEffectUtil::toChangeColor(const std::shared_ptr<qv::DisplayObject>& object, double duration,
                                   std::uint32_t color, double amount, Callback onComplete) {
    if (!object) return;
    qv::TweenTo end;
    end.tint = qv::TweenTo::Tint{color & 0xFFFFFFu, amount};
    tweener().to(object, duration, end, qv::TweenOptions{nullptr, std::move(onComplete), nullptr});
}

void GameEffectUtil::toMove(const std::shared_ptr<qv::DisplayObject>& object, Point to, double duration, double alpha,
                            bool linear, Callback onComplete, Callback onUpdate) {
    if (!object) return;
    qv::TweenTo end;
    end.x = to.x;
    end.y = to.y;
    end.alpha = alpha;
    tweener().to(object, duration, end,
                 qv::TweenOptions{linear ? qv::ease::linear : nullptr, std::move(onComplete), std::move(onUpdate)});
}
