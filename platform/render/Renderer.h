#pragma once
// Draws a stage. The SDL renderer draws to the screen (SdlRenderer.h); the null one
// walks the tree and counts, for tests.

namespace qv {

class Stage;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the whole stage for one frame (the host presents it afterwards).
    virtual void draw(Stage& stage) = 0;
};

}  // namespace qv
