#pragma once
// One cell of the store's list: the item's icon, name, price and what the player holds of
// it, with the yellow selection frame. A press shows the item in the details box at once.

#include "platform/display/Container.h"

#include <memory>

namespace qv {
class Shape;
}
class EquipVO;
class GoldItem;
class UIImage;
class UILabel;

class EquipItem : public qv::Container {
    struct Token {};

public:
    static constexpr double STEP_X = 190;
    static constexpr double STEP_Y = 90;
    static constexpr double MARGIN = 5;

    // The cell's background, added first.
    static std::shared_ptr<EquipItem> create(std::shared_ptr<qv::DisplayObject> background);
    explicit EquipItem(Token) {}

    int index = 0;
    const std::shared_ptr<EquipVO>& equipVO() const { return equipVO_; }
    // Set once per cell: builds its content for the item and listens for presses.
    void equipVO(std::shared_ptr<EquipVO> item);
    void setEquipStat();
    // Listens for presses, once; the listening ends when the cell leaves the display tree.
    void addEvent();
    void selItem();
    void hideSelBox();
    bool isSelected() const;

    std::shared_ptr<qv::DisplayObject> background;
    std::shared_ptr<UIImage> iconImg;
    std::shared_ptr<UILabel> nameTxt, statTxt;
    std::shared_ptr<GoldItem> priceGold;
    std::shared_ptr<qv::Shape> selBox;

private:
    void onPress();

    std::shared_ptr<EquipVO> equipVO_;
};
