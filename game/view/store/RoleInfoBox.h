#pragma once
// The store's box of the player's figures: level, experience and the bonus stats, each
// with the change that the item in the details box would bring.

#include "game/model/record/EquipAttrVO.h"
#include "platform/display/Container.h"

#include <array>
#include <memory>
#include <optional>

class GameBar;
class UILabel;

class RoleInfoBox : public qv::Container {
    struct Token {};

public:
    static constexpr int LINES = 10;
    static constexpr int TEXT_SIZE = 24;
    static constexpr double LINE_STEP = 40;

    // Built once per showing of the store; the bar is set here and not redrawn.
    static std::shared_ptr<RoleInfoBox> create();
    explicit RoleInfoBox(Token) {}

    // Every line plain from the profile, then each non-zero change of the record.
    void setHeroInfo(const std::optional<EquipAttrVO>& change = std::nullopt);

    std::array<std::shared_ptr<UILabel>, LINES> lines;
    std::shared_ptr<GameBar> expBar;

private:
    void build();
};
