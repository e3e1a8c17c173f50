/*
 * Strokes a position indicator as plain lines, redrawn from nothing on each update. The sizes and
 * the enabled flags are public fields that must be set before update(), which picks the axes that
 * overflow and hands each to drawAxis(); thumbSpan() supplies the arithmetic. clear() ends a
 * scroll by fading out what was drawn last.
 */
#include "mobile/ui/support/ScrollBar.h"

#include "platform/core/Context.h"
#include "platform/display/Tweener.h"

namespace morvish {

void ScrollBar::update(double x, double y) {
    graphics().clear();
    if (horizontalScrollEnabled && contentWidth > viewportWidth)
        drawAxis(true, x, contentWidth, viewportWidth, viewportHeight - MARGIN);
    if (verticalScrollEnabled && contentHeight > viewportHeight)
        drawAxis(false, y, contentHeight, viewportHeight, viewportWidth - MARGIN);
}

void ScrollBar::drawAxis(bool horizontal, double position, double content, double view, double across) {
    auto line = [&](double from, double to) {
        if (horizontal) {
            graphics().moveTo(from, across);
            graphics().lineTo(to, across);
        } else {
            graphics().moveTo(across, from);
            graphics().lineTo(across, to);
        }
    };
    graphics().lineStyle(THUMB_THICKNESS + 2, 0x000000, 0.5);
    line(MARGIN, view - MARGIN);

    const Span thumb = thumbSpan(position, content, view);
    graphics().lineStyle(THUMB_THICKNESS, 0xFFFFFF, 1);
    line(thumb.start, thumb.start + thumb.length);
    graphics().lineStyle();
}

// The content must be larger than the view, or the division fails; update() checks that. A view of
// 220 on 400 pixels gives a thumb of 200 * 220 / 400 = 110, and at position -90 it starts at 90 /
// 180 * 90 + 10 = 55.
ScrollBar::Span ScrollBar::thumbSpan(double position, double content, double view) {
    double length = (view - 2 * MARGIN) * view / content;
    double start = -position / (content - view) * (view - 2 * MARGIN - length) + MARGIN;
    // Past either end the thumb shortens rather than leaving the track.
    if (start < MARGIN) {
        length -= MARGIN - start;
        start = MARGIN;
    }
    if (start + length > view - MARGIN) length -= start + length - (view - MARGIN);
    return {start, length};
}

void ScrollBar::clear() {
    // The callback's shared pointer keeps the bar alive until the fade completes.
    auto self = std::static_pointer_cast<ScrollBar>(shared_from_this());
    qv::context().tweens->to(self, FADE_MS, qv::TweenTo().alpha(0), qv::TweenOptions().onComplete([self] {
        self->graphics().clear();
        self->setAlpha(1);
    }));
}

}  // namespace morvish
