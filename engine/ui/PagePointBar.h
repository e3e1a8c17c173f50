#pragma once
// The row of dots under a slide box: one dot per page, the current one opaque.

#include "platform/display/Container.h"

#include <memory>
#include <vector>

namespace qv {
class Shape;
}

class PagePointBar : public qv::Container {
public:
    static std::shared_ptr<PagePointBar> create(int count);

    static constexpr double DOT_RADIUS = 5;
    static constexpr double DOT_SPACING = 30;
    static constexpr double DIM_ALPHA = 0.3;

    // The dot at index opaque, the other first `count` dots dim; later dots keep their look.
    void setPagePoint(int index, int count);

    const std::vector<std::shared_ptr<qv::Shape>>& dots() const { return dots_; }

private:
    static void drawDot(qv::Shape& dot, int index, double alpha);

    std::vector<std::shared_ptr<qv::Shape>> dots_;
};
