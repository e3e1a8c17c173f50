#pragma once
// The drawn position indicator of a scrolling container: a track and a thumb along each
// axis whose content is larger than the viewport, 10 pixels in from the edges.

#include "platform/display/Shape.h"

#include <memory>

namespace morvish {

class ScrollBar : public qv::Shape {
public:
    static std::shared_ptr<ScrollBar> create() { return std::make_shared<ScrollBar>(); }

    static constexpr double MARGIN = 10;
    static constexpr double THUMB_THICKNESS = 10;
    static constexpr double FADE_MS = 500;

    // Draws the indicator for the content at (x, y).
    void update(double x, double y);
    // Fades out, then erases the drawing and comes back to full alpha.
    void clear();

    bool horizontalScrollEnabled = true;
    bool verticalScrollEnabled = true;
    double contentWidth = 0;
    double contentHeight = 0;
    double viewportWidth = 0;
    double viewportHeight = 0;

    // Where the thumb runs along an axis for the content at `position` (negative once
    // scrolled): its start and its length.
    struct Span {
        double start;
        double length;
    };
    static Span thumbSpan(double position, double content, double view);

private:
    // One axis: the track from `from` to `to` along the line at `across`, the thumb for
    // the content position (negative once scrolled) over a content of `content` pixels in
    // a viewport of `view` pixels.
    void drawAxis(bool horizontal, double position, double content, double view, double across);
};

}  // namespace morvish
