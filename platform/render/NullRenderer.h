#pragma once
// A renderer that draws nothing and makes no textures: it walks the tree like the real
// one (so drawings and texts still build their pictures, and what lies wholly outside the
// design stage is passed over) and counts what it would draw.

#include <cstddef>

#include "platform/render/Renderer.h"

namespace qv {

class NullRenderer : public Renderer {
public:
    void draw(Stage& stage) override;

    std::size_t frames() const { return frames_; }
    // Pictures the last frame would have drawn (a tinted one counts once).
    std::size_t lastFrameDraws() const { return lastFrameDraws_; }
    std::size_t totalDraws() const { return totalDraws_; }

private:
    std::size_t frames_ = 0, lastFrameDraws_ = 0, totalDraws_ = 0;
};

}  // namespace qv
