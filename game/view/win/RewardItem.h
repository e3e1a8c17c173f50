#pragma once
// One cell of the result window's reward row: the item's icon in its frame and, beneath it,
// the item's name and count. Made empty; setting an item builds it.

#include "platform/display/Container.h"

#include <memory>

class EquipVO;
class UIImage;
class UILabel;

class RewardItem : public qv::Container {
public:
    static constexpr int BOX_SIZE = 56;
    static constexpr int LABEL_Y = 60;
    static constexpr int LABEL_SIZE = 16;

    static std::shared_ptr<RewardItem> create() { return std::make_shared<RewardItem>(); }

    const std::shared_ptr<EquipVO>& equipVO() const { return equipVO_; }
    // An item builds the cell; none leaves it as it is.
    void equipVO(std::shared_ptr<EquipVO> item);

    const std::shared_ptr<UIImage>& iconImg() const { return iconImg_; }
    const std::shared_ptr<UILabel>& nameTxt() const { return nameTxt_; }

private:
    std::shared_ptr<EquipVO> equipVO_;
    std::shared_ptr<UIImage> iconImg_;
    std::shared_ptr<UILabel> nameTxt_;
};
