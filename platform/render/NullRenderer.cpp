/*
 * Walks the stage with an identity matrix, so the culling area is in design units, and adds the
 * number of items visited to the frame's and the running totals.
 */
#include "platform/render/NullRenderer.h"

#include "platform/display/DrawWalk.h"
#include "platform/display/Stage.h"

namespace qv {

namespace {

struct Counter : DrawVisitor {
    std::size_t count = 0;
    void draw(const DrawItem&) override { ++count; }
};

}  // namespace

void NullRenderer::draw(Stage& stage) {
    Counter counter;
    const Rect area{0, 0, Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT};
    walkDisplayTree(stage, Matrix{}, counter, true, &area);
    ++frames_;
    lastFrameDraws_ = counter.count;
    totalDraws_ += counter.count;
}

}  // namespace qv
