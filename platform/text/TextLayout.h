#pragma once
// Where the lines of a text go: heights from the font's metrics, a shared baseline
// for runs of different sizes, horizontal alignment and the extra space between lines.
// Measuring needs no pixels, so a field can tell its size before it is drawn.

#include "platform/text/LineBreaker.h"

#include <vector>

namespace qv {

class FontLibrary;

enum class TextAlign { Left, Center, Right };

struct TextLayoutOptions {
    TextAlign align = TextAlign::Left;
    int boxWidth = 0;  // lines align inside this width; 0 means the widest line's width
    int leading = 0;   // extra pixels between two lines
};

struct PlacedLine {
    int x = 0;         // left edge of the line after alignment
    int top = 0;
    int ascent = 0;    // baseline = top + ascent
    int height = 0;
};

struct TextBlock {
    std::vector<PlacedLine> lines;  // one per TextLine, in order
    int textWidth = 0;   // the widest line
    int textHeight = 0;  // every line and the leading between them
    int boxWidth = 0;    // the width the lines were aligned in
};

TextBlock layoutLines(const std::vector<TextLine>& lines, FontLibrary& fonts, const TextLayoutOptions& options);

// A measure for breakLines that asks the library's fonts.
TextMeasure fontMeasure(FontLibrary& fonts);

}  // namespace qv
