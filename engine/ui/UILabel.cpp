/*
 * Keeps the font choices in formatFont_ and writes them to the text field through applyFormat,
 * which the colour, size and weight setters call after storing their value. HTML text goes in
 * without that step.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

UILabel::UILabel() {
    setMouseEnabled(false);
    applyFormat();
}

void UILabel::applyFormat() {
    // Starting from the current format keeps the fields not set here; an unset bold leaves the
    // weight as it was.
    qv::TextFormat format = this->format();
    format.size = formatFont_.size;
    format.color = formatFont_.color & 0xFFFFFFu;
    if (formatFont_.bold) format.bold = *formatFont_.bold;
    setFormat(format);
}

void UILabel::setTextContent(std::string_view text) {
    setText(text);
    applyFormat();
}

void UILabel::sethtmlText(std::string_view html) { setHtmlText(html); }

void UILabel::setTextColor(std::uint32_t color) {
    formatFont_.color = color;
    applyFormat();
}

void UILabel::setFontSize(int size) {
    formatFont_.size = size;
    applyFormat();
}

void UILabel::setFontWeight(std::optional<bool> bold) {
    formatFont_.bold = bold;
    applyFormat();
}

void UILabel::setMultiline(bool on) { setWordWrap(on); }

void UILabel::setTextFilters(const std::vector<GlowFilter>& filters) {
    if (filters.empty()) {
        setOutline({});
        return;
    }
    // One outline pass: the first glow decides it. A blur spreads the glow about half its
    // size on each side; strength makes a thin glow read as solid.
    const GlowFilter& glow = filters.front();
    const double spread = std::max(glow.blurX, glow.blurY) / 2;
    qv::TextOutline outline;
    // A blur of 4 by 4 gives a width of 2, and a tiny blur still gives 1.
    outline.width = std::max(1, static_cast<int>(std::lround(spread)));
    outline.color = glow.color & 0xFFFFFFu;
    // Strength above 1 counts as 1; alpha 0.5 with strength 0.5 gives 0.25 * 255, rounded to 64.
    outline.alpha = static_cast<std::uint8_t>(std::lround(std::clamp(glow.alpha * std::min(glow.strength, 1.0), 0.0, 1.0) * 255));
    setOutline(outline);
}

std::shared_ptr<UILabel> UILabel::getNewTxt(const std::optional<std::string>& text, std::uint32_t color, int size) {
    // No text gives a null pointer, while an empty string still makes a label.
    if (!text) return nullptr;
    auto label = create();
    label->setFontSize(size);
    label->setFontWeight(true);
    label->setTextColor(color);
    label->setTextContent(*text);
    return label;
}
