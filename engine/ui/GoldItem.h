#pragma once
// The gold coin with an amount beside it: the player's gold, prices, the gold counted up
// after a battle. Its parts are public so callers can move and scale them; it takes no
// touches.

#include "engine/iface/IView.h"
#include "platform/display/Container.h"

#include <cstdint>
#include <memory>

namespace qv {
class Bitmap;
}
class UILabel;

class GoldItem : public qv::Container, public IView {
public:
    static std::shared_ptr<GoldItem> create();

    void initInfo() override {}
    void createView() override;
    void dispose() override {}

    // The decimal digits, without grouping.
    void setUserGold(int amount);
    void setGoldFontSize(int size);
    void setGoldColor(std::uint32_t color);

    std::shared_ptr<qv::Bitmap> goldIcon;
    std::shared_ptr<UILabel> goldTxt;
};
