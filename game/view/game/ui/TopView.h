#pragma once
// The top bar: the player's gold on a plate and the pause button.

#include "engine/iface/IView.h"
#include "platform/display/Container.h"

#include <memory>

class GoldItem;
class UIButton;

namespace qv {
class Event;
}

class TopView : public qv::Container, public IView {
    struct Token {};

public:
    static std::shared_ptr<TopView> create();
    explicit TopView(Token) {}

    void initInfo() override {}
    void createView() override;
    void dispose() override {}

    // The profile's gold.
    void setUserGold();
    // The pause button's release: the pause window, only while the battle runs.
    void onClick(qv::Event& event);

    const std::shared_ptr<GoldItem>& goldItem() const { return goldItem_; }
    std::shared_ptr<UIButton> pauseBtn;

private:
    std::shared_ptr<GoldItem> goldItem_;
};
