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

// End values; properties left unset are not animated.
struct TweenTo {
    std::optional<double> x, y, alpha, scaleX, scaleY;
    // Towards colour rgb (0xRRGGBB) at the amount: multipliers 1 − amount, offsets
    // amount × channel. Amount 0 removes a tint. Alpha is untouched.
    struct Tint {
        std::uint32_t rgb = 0;
        double amount = 0;
    };
    std::optional<Tint> tint;
};

struct TweenOptions {
    Easing easing = nullptr;                 // nullptr: ease::DEFAULT
    std::function<void()> onComplete;        // once, after the end values are applied
    std::function<void()> onUpdate;          // after every step, the last one included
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
