#pragma once
// Small builders the management screens share: a line's caption, a label of a size and
// colour placed in its parent, and the styled lines "text" + coloured part that the cards
// and boxes draw.

#include "engine/conf/FontInfoConfig.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/ResourceUtil.h"
#include "platform/display/Container.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace screen_text {

// The text of a key as a line's caption: "Attack: ".
inline std::string caption(const char* key) { return ResourceUtil::getLanguageStr(key) + ": "; }

inline std::shared_ptr<UILabel> label(qv::Container& parent, int size, double x, double y,
                                      std::uint32_t color = FontInfoConfig::COLOR_WHILE) {
    auto made = UILabel::create();
    made->setFontSize(size);
    made->setTextColor(color);
    made->setPosition(x, y);
    parent.addChild(made);
    return made;
}

// Texts from the bundles and the data go into markup as they stand, but not as tags.
inline std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            default: out += c;
        }
    }
    return out;
}

inline std::string hexColour(std::uint32_t rgb) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buffer;
}

// The plain part in white at the size, then the coloured part.
inline std::string styledLine(std::string_view plain, std::string_view coloured, std::uint32_t colour, int size) {
    return "<font color='#FFFFFF' size='" + std::to_string(size) + "'>" + escape(plain) + "<font color='" +
           hexColour(colour) + "'>" + escape(coloured) + "</font></font>";
}

}  // namespace screen_text
