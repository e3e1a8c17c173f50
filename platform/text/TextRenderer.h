#pragma once
// Lines of styled runs drawn into a CPU picture with SDL_ttf, one blended run at a
// time, optionally over an outline in a second colour (the glow a label's filters ask for).

#include "platform/core/PixelBuffer.h"
#include "platform/text/TextLayout.h"

#include <cstdint>

namespace qv {

struct TextOutline {
    int width = 0;                  // pixels around each glyph; 0 draws none
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    std::uint8_t alpha = 255;
};

struct RenderedText {
    PixelBuffer pixels;  // the text block with `padding` transparent pixels on every side
    int padding = 0;     // room for the outline: the text's origin is (padding, padding)
    TextBlock block;
};

RenderedText renderText(const std::vector<TextLine>& lines, FontLibrary& fonts,
                        const TextLayoutOptions& options, const TextOutline& outline = {});

// Straight-alpha "over": src drawn onto dst at (x, y), clipped to dst.
void blendOver(PixelBuffer& dst, const PixelBuffer& src, int x, int y);

}  // namespace qv
