#pragma once
// A potion button with the number left. It uses its own copy of the profile's stock,
// made with the HUD, so potions bought mid-battle count from the next battle load.

#include "engine/iface/IView.h"
#include "platform/display/Container.h"

#include <memory>

class EquipVO;
class IdNumberVO;
class UIButton;
class UILabel;

class BtnPharmacy : public qv::Container, public IView {
    struct Token {};

public:
    static std::shared_ptr<BtnPharmacy> create() { return std::make_shared<BtnPharmacy>(Token{}); }
    explicit BtnPharmacy(Token) {}

    // Builds the button for the stock copy; nothing without the potion's item record.
    void pharmacy(std::shared_ptr<IdNumberVO> stock);
    const std::shared_ptr<IdNumberVO>& pharmacy() const { return pharmacy_; }
    const std::shared_ptr<EquipVO>& equipVO() const { return equipVO_; }
    const std::shared_ptr<UILabel>& numTxt() const { return numTxt_; }

    // Re-shows the copy's count.
    void initInfo() override;
    void createView() override {}
    void dispose() override {}

private:
    void onRelease();

    std::shared_ptr<IdNumberVO> pharmacy_;
    std::shared_ptr<EquipVO> equipVO_;
    std::shared_ptr<UIButton> button_;
    std::shared_ptr<UILabel> numTxt_;
};
