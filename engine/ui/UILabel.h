#pragma once
// A text label that keeps one format (size, colour, bold) and applies it again to all of
// its text after every change. It sizes itself to its text from its left edge and takes
// no pointer input, so presses reach whatever lies beneath it.

#include "engine/conf/FontInfoConfig.h"
#include "platform/text/TextField.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The kept format. Bold unset leaves the weight the text already shows.
struct FormatFont {
    int size = 12;
    std::uint32_t color = FontInfoConfig::COLOR_WHILE;
    std::optional<bool> bold;
};

// A glow around the letters; a label draws it as the outline pass of its text.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
};

class UILabel : public qv::TextField {
public:
    UILabel();
    static std::shared_ptr<UILabel> create() { return std::make_shared<UILabel>(); }

    // Plain text in the kept format: the usual way to show any text.
    void setTextContent(std::string_view text);
    // Markup whose font tags decide its look; the kept format is not applied.
    void sethtmlText(std::string_view html);
    void setTextColor(std::uint32_t color);
    void setFontSize(int size);
    void setFontWeight(std::optional<bool> bold);
    // Word wrap and several lines together.
    void setMultiline(bool on);
    // An empty list removes the glow.
    void setTextFilters(const std::vector<GlowFilter>& filters);

    const FormatFont& formatFont() const { return formatFont_; }

    // A bold label of that size and colour with the text (the battle's floating texts);
    // nothing for no text.
    static std::shared_ptr<UILabel> getNewTxt(const std::optional<std::string>& text,
                                              std::uint32_t color = 0xFFFFFF, int size = 20);

private:
    void applyFormat();

    FormatFont formatFont_;
};
