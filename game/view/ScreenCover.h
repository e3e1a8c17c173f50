#pragma once
// A black rectangle over the whole design screen, at the alpha given: the story's backdrop,
// a window's dimming, or (at 0) a surface that takes presses anywhere on the screen.

#include <memory>

namespace qv {
class Shape;
}

std::shared_ptr<qv::Shape> screenCover(double alpha);
