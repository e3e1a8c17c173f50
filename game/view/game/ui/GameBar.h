#pragma once
// A labelled value bar: the fill shows value / total and the label reads prefix, value,
// "/" and total. The battle cards use it for HP, MP and experience; the hero and store
// screens for experience.

#include "platform/display/Container.h"

#include <cstdint>
#include <memory>
#include <string>

class BloodBar;
class UILabel;

class GameBar : public qv::Container {
    struct Token {};

public:
    static std::shared_ptr<GameBar> create(int value, int total, int fullWidth, int height, std::uint32_t color,
                                           std::string prefix, bool trailing = true);
    GameBar(Token, int value, int total, int fullWidth, std::string prefix);

    // A total of -1 keeps the one held.
    void setBarValue(int value, int total = -1);
    int value() const { return value_; }
    const std::shared_ptr<UILabel>& label() const { return label_; }

    // The fill width for a value over a total: cut toward zero, never below 0 or above the
    // full width, and a value above the total (or over a total of 0) is a full bar.
    static int fillWidth(int value, int total, int fullWidth);

    std::shared_ptr<BloodBar> bloodBar;
    // Set directly, it counts from the next setBarValue.
    int totalValue;

private:
    void build(int height, std::uint32_t color, bool trailing);
    std::string text() const;

    int value_;
    int fullWidth_;
    std::string prefix_;
    std::shared_ptr<UILabel> label_;
};
