#pragma once
// Tweens of display-object properties, stepped on the loop's frame event and timed on
// the loop's clock: a tween of D ms started at T takes its end values on the first
// frame at or after T + D, and only then calls its completion.
//
// Rules:
// - A new tween on an object takes over the properties it animates from tweens still
//   running on that object; a tween left with no property ends at once, silently.
// - A zero (or negative) duration applies the end values and calls the completion
//   inside to(), after the takeover.
// - Tweens always run; nothing pauses them.
// - A running tween holds its target (and whatever its callbacks capture) until it
//   ends or is killed. Its callbacks may start, kill or remove anything, itself included.
// - Tweens step in the order they were started.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Easing.h"

namespace qv {

class DisplayObject;
class EventLoop;

// End values, set by chaining: TweenTo().x(100).alpha(0). Unset properties are not
// animated.
class TweenTo {
public:
    TweenTo& x(double v) { x_ = v; return *this; }
    TweenTo& y(double v) { y_ = v; return *this; }
    TweenTo& position(double px, double py) { x_ = px; y_ = py; return *this; }
    TweenTo& alpha(double v) { alpha_ = v; return *this; }
    TweenTo& scaleX(double v) { scaleX_ = v; return *this; }
    TweenTo& scaleY(double v) { scaleY_ = v; return *this; }
    TweenTo& scale(double both) { scaleX_ = scaleY_ = both; return *this; }
    // Towards colour rgb (0xRRGGBB) at the amount: multipliers 1 − amount, offsets
    // amount × channel. Amount 0 removes a tint. Alpha is untouched.
    TweenTo& tint(std::uint32_t rgb, double amount) { tint_ = ColorTransform::tint(rgb, amount); return *this; }

    const std::optional<double>& x() const { return x_; }
    const std::optional<double>& y() const { return y_; }
    const std::optional<double>& alpha() const { return alpha_; }
    const std::optional<double>& scaleX() const { return scaleX_; }
    const std::optional<double>& scaleY() const { return scaleY_; }
    const std::optional<ColorTransform>& tint() const { return tint_; }

private:
    std::optional<double> x_, y_, alpha_, scaleX_, scaleY_;
    std::optional<ColorTransform> tint_;
};

// Set by chaining too: TweenOptions().easing(ease::backOut).onComplete(done).
class TweenOptions {
public:
    // nullptr (the default): ease::DEFAULT.
    TweenOptions& easing(Easing e) { easing_ = e; return *this; }
    // Once, after the end values are applied.
    TweenOptions& onComplete(std::function<void()> f) { onComplete_ = std::move(f); return *this; }
    // After every step, the last one included.
    TweenOptions& onUpdate(std::function<void()> f) { onUpdate_ = std::move(f); return *this; }

private:
    friend class Tweener;
    Easing easing_ = nullptr;
    std::function<void()> onComplete_, onUpdate_;
};

using TweenId = std::uint64_t;

class Tweener {
public:
    // Listens to the loop's frame event until destroyed.
    explicit Tweener(EventLoop& loop);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Starts a tween; returns 0 for an absent target (nothing happens, no callback).
    TweenId to(std::shared_ptr<DisplayObject> target, double durationMs, TweenTo end, TweenOptions options = {});

    // Ends tweens without their completion; the properties stay where they are.
    void kill(TweenId id);
    void killTweensOf(const DisplayObject& target);
    void killAll();

    bool isTweening(const DisplayObject& target) const;
    std::size_t runningCount() const;

    // One step of every running tween at the loop's current time (the frame listener).
    void step();

private:
    struct Tween;
    void finish(const std::shared_ptr<Tween>& tween, bool complete);
    void takeOver(DisplayObject& target, const Tween& incoming);

    EventLoop& loop_;
    std::uint64_t frameListener_ = 0;
    std::vector<std::shared_ptr<Tween>> running_;
    TweenId nextId_ = 1;
};

}  // namespace qv
