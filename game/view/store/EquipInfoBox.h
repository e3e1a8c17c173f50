#pragma once
// The store's details box: the item last chosen with its level, attributes, description
// and price, and the buttons that buy, equip, sell or use it.

#include "game/constant/StoreConst.h"
#include "platform/display/Container.h"

#include <memory>

namespace qv {
class Event;
}
class EquipVO;
class GoldItem;
class UIButton;
class UIImage;
class UILabel;

class EquipInfoBox : public qv::Container {
    struct Token {};

public:
    static constexpr double WIDTH = 450;
    static constexpr double HEIGHT = 200;

    static std::shared_ptr<EquipInfoBox> create();
    explicit EquipInfoBox(Token) {}

    const std::shared_ptr<EquipVO>& equipVO() const { return equipVO_; }
    void equipVO(std::shared_ptr<EquipVO> item);
    void setEquipInfo();
    void onClick(qv::Event& event);

    int btnType = StoreConst::BTN_BUY;
    std::shared_ptr<UIImage> iconImg;
    std::shared_ptr<UILabel> nameTxt, lvTxt, attrTxt, descTxt;
    std::shared_ptr<GoldItem> priceGold, sellGold;
    std::shared_ptr<UIButton> mainBtn, sellBtn, useBtn;

    // The attribute line: each pair as name, "+", value and two blanks.
    static std::string attributeText(EquipVO& item);

private:
    void build();

    std::shared_ptr<EquipVO> equipVO_;
};
