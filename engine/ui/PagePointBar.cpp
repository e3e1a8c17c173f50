/*
 * Builds a row of white dots and marks one page by redrawing the dots in place, so the children
 * and their order stay as create made them.
 */
#include "engine/ui/PagePointBar.h"

#include "platform/display/Shape.h"

#include <algorithm>

std::shared_ptr<PagePointBar> PagePointBar::create(int count) {
    auto bar = std::make_shared<PagePointBar>();
    for (int i = 0; i < count; ++i) {
        auto dot = bar->addChild(qv::Shape::create());
        drawDot(*dot, i, DIM_ALPHA);
        bar->dots_.push_back(dot);
    }
    return bar;
}

void PagePointBar::drawDot(qv::Shape& dot, int index, double alpha) {
    dot.graphics().clear();
    dot.graphics().beginFill(0xFFFFFF, alpha);
    // The offset is in the drawing, not the shape's position: dot 2 is centred at 2 * 30 + 5 = 65.
    dot.graphics().drawCircle(index * DOT_SPACING + DOT_RADIUS, DOT_RADIUS, DOT_RADIUS);
    dot.graphics().endFill();
}

void PagePointBar::setPagePoint(int index, int count) {
    const int last = std::min<int>(count, static_cast<int>(dots_.size()));
    for (int i = 0; i < last; ++i) drawDot(*dots_[i], i, i == index ? 1.0 : DIM_ALPHA);
}
