#pragma once
// A small scene that shows the runtime at work (pictures, vector shapes, a tween,
// wrapped English and Chinese text) until the game's own screens take the stage.

#include <memory>

namespace qv {

class Container;

std::shared_ptr<Container> makeDemoScene();

}  // namespace qv
