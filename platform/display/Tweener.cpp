/*
 * Runs property tweens from a frame listener: to() records start and end values, step() turns the
 * loop's time into eased progress and writes it to the target, and finish() is the one way a tween
 * leaves the running list. Callbacks may change that list at any moment, so loops that can reach
 * finish() walk copies or stop right after it. The alive flag tells a copy which tweens have ended
 * meanwhile.
 */
#include "platform/display/Tweener.h"

#include <algorithm>

#include "platform/core/Guarded.h"
#include "platform/display/DisplayObject.h"
#include "platform/loop/EventLoop.h"

namespace qv {

namespace {

struct Channel {
    bool active = false;
    double from = 0, to = 0;
    double at(double k) const { return from + (to - from) * k; }
};

}  // namespace

struct Tweener::Tween {
    TweenId id = 0;
    std::shared_ptr<DisplayObject> target;
    double startMs = 0, durationMs = 0;
    Easing easing = ease::DEFAULT;
    std::function<void()> onComplete, onUpdate;
    Channel x, y, alpha, scaleX, scaleY;
    bool tint = false;
    ColorTransform tintFrom, tintTo;
    // Cleared once by finish() or the destructor. While it is set the target is present, which
    // apply() relies on.
    bool alive = true;

    bool animatesAnything() const { return x.active || y.active || alpha.active || scaleX.active || scaleY.active || tint; }

    // Takes eased progress, not time, and writes just the active channels, so tweens of different
    // properties can share an object.
    void apply(double k) const {
        DisplayObject& o = *target;
        if (x.active) o.setX(x.at(k));
        if (y.active) o.setY(y.at(k));
        if (alpha.active) o.setAlpha(alpha.at(k));
        if (scaleX.active) o.setScaleX(scaleX.at(k));
        if (scaleY.active) o.setScaleY(scaleY.at(k));
        if (tint) {
            ColorTransform ct = o.colorTransform();  // alpha parts stay the object's own
            auto lerp = [k](double a, double b) { return a + (b - a) * k; };
            ct.redMultiplier = lerp(tintFrom.redMultiplier, tintTo.redMultiplier);
            ct.greenMultiplier = lerp(tintFrom.greenMultiplier, tintTo.greenMultiplier);
            ct.blueMultiplier = lerp(tintFrom.blueMultiplier, tintTo.blueMultiplier);
            ct.redOffset = lerp(tintFrom.redOffset, tintTo.redOffset);
            ct.greenOffset = lerp(tintFrom.greenOffset, tintTo.greenOffset);
            ct.blueOffset = lerp(tintFrom.blueOffset, tintTo.blueOffset);
            o.setColorTransform(ct);
        }
    }
};

Tweener::Tweener(EventLoop& loop) : loop_(loop) {
    frameListener_ = loop_.addFrameListener([this] { step(); });
}

Tweener::~Tweener() {
    loop_.removeFrameListener(frameListener_);
    // Tweens left in the snapshot of a step() still under way are then skipped.
    for (auto& t : running_) t->alive = false;
}

TweenId Tweener::to(std::shared_ptr<DisplayObject> target, double durationMs, TweenTo end, TweenOptions options) {
    if (!target) return 0;
    auto t = std::make_shared<Tween>();
    t->id = nextId_++;
    t->target = target;
    t->startMs = double(loop_.nowMs());
    t->durationMs = durationMs;
    t->easing = options.easing_ ? options.easing_ : ease::DEFAULT;
    t->onComplete = std::move(options.onComplete_);
    t->onUpdate = std::move(options.onUpdate_);
    auto setUp = [](Channel& c, const std::optional<double>& to, double from) {
        if (!to) return;
        c = {true, from, *to};
    };
    // Start values are read from the object as it stands, so a tween that replaces another goes on
    // from where that one had got to, without a jump.
    setUp(t->x, end.x(), target->x());
    setUp(t->y, end.y(), target->y());
    setUp(t->alpha, end.alpha(), target->alpha());
    setUp(t->scaleX, end.scaleX(), target->scaleX());
    setUp(t->scaleY, end.scaleY(), target->scaleY());
    if (end.tint()) {
        t->tint = true;
        t->tintFrom = target->colorTransform();
        t->tintTo = *end.tint();
    }

    // Must come before the new tween joins running_, or it would be found there and stripped of
    // its own properties.
    takeOver(*target, *t);

    // Handled here so that step() never divides by a zero duration.
    if (durationMs <= 0) {
        t->apply(1);
        running_.push_back(t);  // briefly, so that a callback's kill() finds it
        finish(t, true);
        return t->id;
    }
    running_.push_back(std::move(t));
    // The local pointer has been moved from, so the id is read through the list.
    return running_.back()->id;
}

// Switches off in older tweens what the new one animates. If an older tween moves x and alpha and
// the new one x, the older keeps fading; had it moved x alone, it would end without its callbacks.
void Tweener::takeOver(DisplayObject& target, const Tween& incoming) {
    // Copied: finishing a tween may run nothing, but keep the walk independent of it.
    std::vector<std::shared_ptr<Tween>> sameTarget;
    for (const auto& t : running_)
        if (t->alive && t->target.get() == &target) sameTarget.push_back(t);
    for (const auto& t : sameTarget) {
        if (incoming.x.active) t->x.active = false;
        if (incoming.y.active) t->y.active = false;
        if (incoming.alpha.active) t->alpha.active = false;
        if (incoming.scaleX.active) t->scaleX.active = false;
        if (incoming.scaleY.active) t->scaleY.active = false;
        if (incoming.tint) t->tint = false;
        if (!t->animatesAnything()) finish(t, false);
    }
}

void Tweener::finish(const std::shared_ptr<Tween>& tween, bool complete) {
    // A second call for the same tween does nothing, so its completion cannot run twice.
    if (!tween->alive) return;
    tween->alive = false;
    // Everything the tween held is let go before its completion runs, which may start a
    // new tween on the same object; the locals keep it all alive until the call returns.
    auto target = std::move(tween->target);
    auto onComplete = std::move(tween->onComplete);
    auto onUpdate = std::move(tween->onUpdate);
    tween->onComplete = nullptr;
    tween->onUpdate = nullptr;
    // Removal keeps the order of the rest, and so the order in which tweens step.
    running_.erase(std::remove(running_.begin(), running_.end(), tween), running_.end());
    if (complete) {
        // Each behind the boundary, so one that throws stops neither the other nor the step.
        if (onUpdate) runGuarded("a tween's update", onUpdate);
        if (onComplete) runGuarded("a tween's completion", onComplete);
    }
}

// An id that has ended or was never given out, 0 included, matches nothing and is ignored.
void Tweener::kill(TweenId id) {
    for (const auto& t : running_)
        if (t->id == id) {
            // finish() erases the element t refers to, so a separate share is passed in.
            auto keep = t;
            finish(keep, false);
            return;
        }
}

void Tweener::killTweensOf(const DisplayObject& target) {
    // Gathered first, because finish() erases from the list this loop walks.
    std::vector<std::shared_ptr<Tween>> doomed;
    for (const auto& t : running_)
        if (t->target.get() == &target) doomed.push_back(t);
    for (const auto& t : doomed) finish(t, false);
}

void Tweener::killAll() {
    auto doomed = running_;
    for (const auto& t : doomed) finish(t, false);
}

bool Tweener::isTweening(const DisplayObject& target) const {
    return std::any_of(running_.begin(), running_.end(), [&](const auto& t) { return t->target.get() == &target; });
}

std::size_t Tweener::runningCount() const { return running_.size(); }

void Tweener::step() {
    if (running_.empty()) return;
    // Read once, so all tweens in this step see the same time even if callbacks are slow.
    const double now = double(loop_.nowMs());
    // Tweens started by a callback during this step wait for the next frame.
    auto snapshot = running_;
    for (const auto& t : snapshot) {
        if (!t->alive) continue;
        // Started at 1000 ms with a duration of 500, a tween at 1250 is at 0.5; at 1600 the result
        // is capped to 1.
        double progress = std::min(1.0, (now - t->startMs) / t->durationMs);
        if (progress >= 1) {
            // Uses 1 itself rather than the easing's result, so the end values are reached
            // whatever the curve returns there.
            t->apply(1);
            finish(t, true);
            continue;
        }
        // The lower bound keeps a time before the start from feeding the easing a negative number.
        t->apply(t->easing(std::max(0.0, progress)));
        if (t->onUpdate) {
            auto update = t->onUpdate;  // the callback may kill its own tween
            runGuarded("a tween's update", update);
        }
    }
}

}  // namespace qv
