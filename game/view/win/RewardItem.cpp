/*
 * Builds a reward cell from an item in one pass, clearing the old children first, so the cell is a
 * snapshot: later changes to the item appear only when it is set again.
 */
#include "game/view/win/RewardItem.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/Point.h"
#include "engine/utils/SceneUtil.h"
#include "game/model/record/EquipVO.h"
#include "platform/display/Bitmap.h"

#include <string>

void RewardItem::equipVO(std::shared_ptr<EquipVO> item) {
    equipVO_ = std::move(item);
    if (!equipVO_) return;
    // A second item replaces the first one's cell.
    SceneUtil::clearDisplayList(this);
    iconImg_ = addChild(UIImage::create(GameRes::iconBox(), Point{BOX_SIZE, BOX_SIZE}));
    iconImg_->filePath(AssetsUtil::getUrlByResourceId(equipVO_->getIcon(), "png"));
    nameTxt_ = addChild(UILabel::create());
    nameTxt_->setFontSize(LABEL_SIZE);
    nameTxt_->setTextColor(FontInfoConfig::COLOR_WHILE);
    nameTxt_->setTextContent(equipVO_->getName() + "*" + std::to_string(equipVO_->getNum()));
    // Centres the label under the 56-wide box, so it has to follow the text. A width of 80 gives x
    // = -12, overhanging both sides equally; 40 gives 8.
    nameTxt_->setPosition(-(nameTxt_->width() - BOX_SIZE) / 2, LABEL_Y);
}
