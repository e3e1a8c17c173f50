#pragma once
// Breaking styled text into lines, by our own rules rather than SDL_ttf's wrapping
// (which starts lines with "，" and splits English words inside mixed text):
// - a line breaks after spaces and between any two CJK characters (or a CJK character
//   and a Latin one);
// - never before closing punctuation ("，。！？、）」"...) nor after opening punctuation;
// - never inside a Latin word, unless the word alone is wider than the line;
// - '\n' always breaks; the spaces where a line wrapped are dropped.
// Widths come from a callback so tests can measure with a fake fixed-width font.

#include "platform/text/TextStyle.h"

#include <functional>
#include <string_view>
#include <vector>

namespace qv {

using TextMeasure = std::function<int(std::string_view text, const TextStyle& style)>;

struct TextLine {
    // Never empty: an empty line holds one empty run in the style at that point,
    // so the renderer still knows how tall it is.
    std::vector<StyledRun> runs;
    int width = 0;  // measured, without the spaces where the line wrapped

    std::string plainText() const;
};

// maxWidth <= 0 means no wrapping: lines end only at '\n'.
std::vector<TextLine> breakLines(const std::vector<StyledRun>& runs, int maxWidth, const TextMeasure& measure);

}  // namespace qv
