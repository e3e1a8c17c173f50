#pragma once
// The auto-battle toggle under the cards, and the banner that shows while auto-battle is on.

#include "engine/iface/IView.h"
#include "platform/display/Container.h"

#include <functional>
#include <memory>

class UIButton;
class UILabel;

class AutoFightView : public qv::Container, public IView {
    struct Token {};

public:
    static std::shared_ptr<AutoFightView> create();
    explicit AutoFightView(Token) {}

    void initInfo() override {}
    void createView() override;
    void dispose() override {}
    // Visible exactly while auto-battle is on.
    void setAutoFightInfo();

    const std::shared_ptr<UILabel>& label() const { return label_; }

private:
    std::shared_ptr<UILabel> label_;
};

class BtnAutoFight : public qv::Container, public IView {
    struct Token {};

public:
    // After each toggle, the caption and then `toggled` (the banner) follow the switch.
    static std::shared_ptr<BtnAutoFight> create(std::function<void()> toggled);
    explicit BtnAutoFight(Token) {}

    // The caption of the switch: the way back while on.
    void initInfo() override;
    void createView() override;
    void dispose() override {}

    const std::shared_ptr<UIButton>& button() const { return button_; }
    const std::shared_ptr<UILabel>& caption() const { return caption_; }

private:
    void onToggle();

    std::function<void()> toggled_;
    std::shared_ptr<UIButton> button_;
    std::shared_ptr<UILabel> caption_;
};
