#pragma once
// The look of a stretch of text: what the markup sets and what the renderer needs.

#include <cstdint>
#include <string>

namespace qv {

struct TextStyle {
    int size = 12;                     // font size in pixels
    std::uint32_t color = 0xFFFFFF;    // 0xRRGGBB
    bool bold = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of UTF-8 text in one style. A '\n' inside the text is a forced line break.
struct StyledRun {
    std::string text;
    TextStyle style;

    friend bool operator==(const StyledRun&, const StyledRun&) = default;
};

}  // namespace qv
