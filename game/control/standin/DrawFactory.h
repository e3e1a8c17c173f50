#pragma once
// Temporary stand-in for the drawn-effects facade, which the effects change replaces: the
// afterimage trail of a moving actor draws nothing yet.

#include <memory>

namespace qv {
class BitmapData;
class Container;
}  // namespace qv
class Character;

class DrawFactory {
public:
    // A trail of the actor's current picture into the layer, facing as the actor, for the
    // time with a copy every interval (ms).
    static void drawDisplayEffect(const std::shared_ptr<Character>&, const std::shared_ptr<qv::BitmapData>&,
                                  qv::Container*, int /*direction*/, int /*time*/, int /*interval*/) {}
};
