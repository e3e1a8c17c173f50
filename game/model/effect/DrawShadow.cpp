/*
 * Stamps fading copies of a character's current frame into a layer at a fixed interval. The caller
 * names the target first and then starts the trail; a repeating timer makes the copies and a
 * delayed call ends the trail and drops the references. All of this state sits in one shared
 * instance, so a second start replaces the first trail. Each copy, once made, lives on its own
 * delayed call and fade.
 */
#include "game/model/effect/DrawShadow.h"

#include "engine/utils/Logger.h"
#include "game/model/effect/ShadowBlur.h"
#include "platform/core/Context.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "platform/loop/Timer.h"

#include <cmath>
#include <stdexcept>

namespace {

qv::EventLoop& loop() { return *qv::context().loop; }

// Colour × 0 plus the colour: every visible pixel becomes it, alpha kept.
qv::ColorTransform flatColor(std::uint32_t rgb) {
    // The alpha fields keep their defaults. 0x9335FD becomes offsets 147, 53 and 253.
    qv::ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
    t.redOffset = (rgb >> 16) & 0xFF;
    t.greenOffset = (rgb >> 8) & 0xFF;
    t.blueOffset = rgb & 0xFF;
    return t;
}

}  // namespace

DrawShadow& DrawShadow::getInstance() {
    static DrawShadow instance;
    return instance;
}

DrawShadow::DrawShadow() : color(flatColor(DEFAULT_COLOR)) {}
DrawShadow::~DrawShadow() = default;

void DrawShadow::setShadowInfo(std::shared_ptr<qv::DisplayObject> target, std::shared_ptr<qv::Bitmap> bitmap,
                               std::shared_ptr<qv::Container> layer, int facing) {
    display = std::move(target);
    bd = std::move(bitmap);
    container = std::move(layer);
    direction = facing;
    // Fallback for frameOffsetY until its first successful walk up the parents.
    lastOffsetY_ = bd ? bd->y() : 0;
}

// The delay is stored first because startDrawTimer reads it. The pending end of an earlier trail
// is cancelled before a new one is scheduled; otherwise it would cut this trail short.
void DrawShadow::drawBlurShadow(int drawTime, int drawDelay, std::uint32_t shadowColor) {
    delay_ = drawDelay;
    cancelEnd();
    stopDrawTimer();
    startDrawTimer();
    timeId = loop().callLater(drawTime, [this] {
        timeId = 0;
        endTrail();
    });
    endLoop_ = loop().serial();
    color = flatColor(shadowColor);
}

void DrawShadow::startDrawTimer() {
    // The singleton outlives any one loop; the timer belongs to the loop in use.
    if (!drawTimer || timerLoop_ != loop().serial()) {
        drawTimer = std::make_unique<qv::Timer>(loop(), delay_, [this] { drawCopy(); });
        timerLoop_ = loop().serial();
    } else if (!drawTimer->running()) {
        // The period changes only on a stopped timer, which is why drawBlurShadow stops it before
        // starting.
        drawTimer->setPeriod(delay_);
    }
    drawTimer->start();
}

void DrawShadow::stopDrawTimer() {
    if (drawTimer) drawTimer->stop();
}

// An id means something only to the loop that issued it, so one from another loop is forgotten
// without a cancel.
void DrawShadow::cancelEnd() {
    if (timeId && endLoop_ == loop().serial()) loop().cancelCall(timeId);
    timeId = 0;
}

void DrawShadow::endTrail() {
    stopDrawTimer();
    // Nothing reads them before the next start: a cleared character is not kept alive.
    container.reset();
    display.reset();
    bd.reset();
}

// Carries the picture's origin up through each parent's matrix and stops before applying the
// character's own, so the result is in the character's coordinates. An unscaled picture at y -60
// in a holder at y 10 gives -50.
double DrawShadow::frameOffsetY() {
    qv::Point p{0, 0};
    const qv::DisplayObject* object = bd.get();
    while (object && object != display.get()) {
        p = object->localMatrix().apply(p);
        object = object->parent();
    }
    if (object && object == display.get()) lastOffsetY_ = p.y;
    return lastOffsetY_;
}

void DrawShadow::drawCopy() {
    auto copy = ShadowBlur::create();
    try {
        if (!display || !container) throw std::runtime_error("an afterimage without its character or layer");
        copy->setbitmapData(bd);
        copy->setColor(color);
        const int width = copy->bitmapData() ? copy->bitmapData()->width() : 0;
        // With the character at x 300 and a frame 80 wide, the copy starts at 260. Facing left, it
        // is mirrored about its origin, so it moves to 340 and covers 260 to 340 again.
        copy->setPosition(display->x() - std::floor(width / 2.0), display->y() + frameOffsetY());
        container->addChild(copy);
        copy->setAlpha(COPY_ALPHA);
        if (direction == RoleConst::LEFT) {
            copy->setScaleX(-1);
            copy->setX(copy->x() + width);
        }
    } catch (const std::exception& e) {
        Logger::info(e.what());
    }
    loop().callLater(COPY_HOLD_MS, [copy] { copy->clearObject(); });
}
