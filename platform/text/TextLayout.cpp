/*
 * Places lines that are already measured: a first pass finds the widest line, a second stacks
 * them, taking heights from the fonts of their runs. The drawing code reads the resulting tops and
 * ascents to set runs on their baseline.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace qv {

TextMeasure fontMeasure(FontLibrary& fonts) {
    // The library is captured by reference, so it must outlive the returned measure.
    return [&fonts](std::string_view text, const TextStyle& style) { return fonts.measureWidth(text, style); };
}

TextBlock layoutLines(const std::vector<TextLine>& lines, FontLibrary& fonts, const TextLayoutOptions& options) {
    TextBlock block;
    for (const TextLine& line : lines) block.textWidth = std::max(block.textWidth, line.width);
    block.boxWidth = options.boxWidth > 0 ? options.boxWidth : block.textWidth;

    int top = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PlacedLine placed;
        int depth = 0;  // below the baseline
        for (const StyledRun& run : lines[i].runs) {
            TTF_Font* face = fonts.font(run.style);
            if (!face) continue;
            placed.ascent = std::max(placed.ascent, TTF_FontAscent(face));
            // SDL_ttf gives the descent as a negative number: ascent 20 and descent -5 make a
            // height of 25.
            depth = std::max(depth, -TTF_FontDescent(face));
        }
        placed.height = placed.ascent + depth;
        placed.top = top;
        // Negative when a line is wider than the box: 120 in 100 gives x -20 aligned right, -10
        // centred.
        const int room = block.boxWidth - lines[i].width;
        switch (options.align) {
            case TextAlign::Left: placed.x = 0; break;
            case TextAlign::Center: placed.x = room / 2; break;
            case TextAlign::Right: placed.x = room; break;
        }
        top += placed.height + (i + 1 < lines.size() ? options.leading : 0);
        block.lines.push_back(placed);
    }
    block.textHeight = top;
    return block;
}

}  // namespace qv
