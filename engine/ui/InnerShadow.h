#pragma once
// An inner shadow painted into a picture's own pixels (the value bar's fill): the shape's
// outside, blurred and strengthened, darkens the shape inward from its edges. Drawn once
// with the picture; nothing is filtered at draw time.

#include "platform/core/PixelBuffer.h"

#include <cstdint>

struct InnerShadow {
    std::uint32_t color = 0x000064;
    double alpha = 0.5;
    int blurX = 2;
    int blurY = 2;
    double strength = 2;
};

// Keeps every pixel's alpha; mixes the shadow colour into the colours.
void paintInnerShadow(qv::PixelBuffer& pixels, const InnerShadow& shadow);
