/*
 * Joins a BloodBar and a text label and keeps the two in step. create constructs the bar and then
 * calls build, which adds the children and ends in setBarValue. Later changes take the same way:
 * setBarValue stores the numbers, then derives the fill width and the text from them.
 */
#include "game/view/game/ui/GameBar.h"

#include "engine/ui/BloodBar.h"
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<GameBar> GameBar::create(int value, int total, int fullWidth, int height, std::uint32_t color,
                                         std::string prefix, bool trailing) {
    auto bar = std::make_shared<GameBar>(Token{}, value, total, fullWidth, std::move(prefix));
    bar->build(height, color, trailing);
    return bar;
}

GameBar::GameBar(Token, int value, int total, int fullWidth, std::string prefix)
    : totalValue(total), value_(value), fullWidth_(std::max(0, fullWidth)), prefix_(std::move(prefix)) {}

void GameBar::build(int height, std::uint32_t color, bool trailing) {
    setMouseEnabled(false);
    setMouseChildren(false);
    bloodBar = addChild(BloodBar::create(fullWidth_, height, trailing));
    bloodBar->bloodColor(color);
    label_ = addChild(UILabel::create());
    label_->setFontSize(14);
    // Set before the label is placed, because the centring reads its width.
    label_->setTextContent(text());
    // Centred once: later, longer texts grow to the right from the same left edge.
    label_->setPosition(std::floor(bloodBar->width() / 2 - label_->width() / 2),
                        std::floor(bloodBar->height() / 2 - label_->height() / 2 - 1));
    setBarValue(value_);
}

int GameBar::fillWidth(int value, int total, int fullWidth) {
    // Tested before the total itself, so 5 over 0 is a full bar while 0 over 0 goes on to the next
    // line and is empty.
    if (value > total) return fullWidth;
    if (total <= 0) return 0;  // 0 / 0, or a value at or under a bad total
    // Divided as double, since an int division would give 0 for a partly filled bar. 50 of 200 at
    // a width of 130 is 0.25, so 32.5, cut to 32; a negative value is clamped to 0.
    const double ratio = std::clamp(static_cast<double>(value) / total, 0.0, 1.0);
    return static_cast<int>(fullWidth * ratio);
}

void GameBar::setBarValue(int value, int total) {
    value_ = value;
    if (total != -1) totalValue = total;
    bloodBar->bloodWidth(fillWidth(value_, totalValue, fullWidth_));
    label_->setTextContent(text());
}

std::string GameBar::text() const { return prefix_ + std::to_string(value_) + "/" + std::to_string(totalValue); }
