/*
 * Fills one store cell with an item's picture, name, price and state text, and hands a press on to
 * the details box. A cell starts bare from create; equipVO(item) then builds its contents, writes
 * the state text and begins listening. That text is a snapshot of the profile, so setEquipStat has
 * to run again after a purchase, use or change of equipment. Selection is kept only as the
 * visibility of selBox, and selItem clears it on the neighbouring cells through their shared
 * parent.
 */
#include "game/view/store/EquipItem.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/ItemConst.h"
#include "engine/event/EventManager.h"
#include "engine/manager/SoundManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/InputMode.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/ViewConst.h"
#include "game/model/UserInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/IdNumberVO.h"
#include "game/view/common/ScreenText.h"
#include "game/view/store/EquipInfoBox.h"
#include "game/view/store/StoreWin.h"
#include "platform/display/Shape.h"

namespace {

// The profile's stock of a stocked consumable, made with its new-profile count when missing;
// none for any other item.
std::shared_ptr<IdNumberVO> stockOf(int itemId) {
    UserVO& user = *UserInfo::userVO;
    // Reading a stock can change the profile: a missing record is made and stored through set, so
    // later reads find the same object.
    auto ensure = [itemId](const std::shared_ptr<IdNumberVO>& held, int count, auto set) {
        // Only a null record counts as missing; a held record that has run down to 0 stays at 0
        // and is not refilled.
        if (held) return held;
        auto made = std::make_shared<IdNumberVO>(itemId, count);
        set(made);
        return made;
    };
    switch (itemId) {
        case ItemConst::PHARMACY_HP:
            return ensure(user.getPharmacyHp(), 5, [&](auto v) { user.setPharmacyHp(v); });
        case ItemConst::PHARMACY_MP:
            return ensure(user.getPharmacyMp(), 5, [&](auto v) { user.setPharmacyMp(v); });
        case ItemConst::EXP_BOTTLE:
            return ensure(user.getExpBottle(), 3, [&](auto v) { user.setExpBottle(v); });
        case ItemConst::SPIRIT_MAGIC:
            return ensure(user.getSpiritMagic(), 3, [&](auto v) { user.setSpiritMagic(v); });
        default: return nullptr;
    }
}

}  // namespace

std::shared_ptr<EquipItem> EquipItem::create(std::shared_ptr<qv::DisplayObject> background) {
    auto cell = std::make_shared<EquipItem>(Token{});
    cell->background = std::move(background);
    if (cell->background) cell->addChild(cell->background);
    return cell;
}

void EquipItem::equipVO(std::shared_ptr<EquipVO> item) {
    equipVO_ = std::move(item);
    // With a null item the cell keeps its background only, and gets no labels, frame or listener.
    if (!equipVO_) return;
    iconImg = UIImage::create();
    iconImg->setMouseEnabled(false);
    iconImg->setPosition(8, 8);
    addChild(iconImg);
    iconImg->filePath(AssetsUtil::getUrlByResourceId(equipVO_->getIcon(), "png"));
    nameTxt = screen_text::label(*this, 16, 60, 5);
    nameTxt->setTextContent(equipVO_->getName());
    priceGold = GoldItem::create();
    priceGold->setGoldFontSize(16);
    priceGold->setGoldColor(FontInfoConfig::COLOR_WHILE);
    priceGold->goldTxt->setY(7);
    priceGold->setUserGold(equipVO_->getPrice());
    priceGold->setPosition(62, 22);
    addChild(priceGold);
    statTxt = screen_text::label(*this, 14, 118, 45);
    selBox = qv::Shape::create();
    selBox->graphics().lineStyle(3, FontInfoConfig::COLOR_YELLOW, 1);
    selBox->graphics().drawRoundRect(0, 0, 170, 67, 10);
    selBox->setMouseEnabled(false);
    selBox->setVisible(false);
    addChild(selBox);
    // Runs after statTxt is made, because setEquipStat returns early without that label.
    setEquipStat();
    addEvent();
}

void EquipItem::setEquipStat() {
    if (!equipVO_ || !statTxt) return;
    const EquipVO& item = *equipVO_;
    // Emptied first, so a consumable that stockOf does not know ends with no text and skips the
    // placing step below.
    statTxt->setTextContent("");
    if (item.getType() == ItemConst::TYPE_ITEM) {
        statTxt->setVisible(true);
        if (auto stock = stockOf(item.getId()))
            statTxt->setTextContent(ResourceUtil::getLanguageStr("TXT_HAVE") + "\xEF\xBC\x9A" +
                                    std::to_string(stock->getNum()));
    } else {
        const bool owned = UserInfo::buyEquipList.containsKey(item.getId());
        statTxt->setVisible(owned);
        if (owned) {
            const bool equipped = UserInfo::userVO->checkIsEquipById(item.getId());
            statTxt->setTextContent(ResourceUtil::getLanguageStr(equipped ? "TXT_EQUIPPED" : "TXT_HAS_PURCHASED"));
            statTxt->setTextColor(equipped ? FontInfoConfig::COLOR_GREEN : FontInfoConfig::COLOR_YELLOW);
        }
    }
    // Right-aligns the text 12 short of the cell's edge: in a cell 170 wide, a label of 40 goes to
    // x 118. It must follow the text, on which the label's width depends.
    const double width = background ? background->width() : 170;
    if (!statTxt->text().empty()) statTxt->setX(width - (statTxt->width() + 12));
}

void EquipItem::addEvent() {
    EventManager::registerEventListener(shared_from_this(), InputMode::press(), [this](qv::Event&) { onPress(); });
}

void EquipItem::onPress() {
    // Holds the cell through the whole press, in case what the details box sets off drops it from
    // the list.
    auto keep = shared_from_this();
    auto store = std::dynamic_pointer_cast<StoreWin>(ViewManager::getView(ViewConst::WIN_STORE));
    if (store && store->equipInfoBox) store->equipInfoBox->equipVO(equipVO_);
    selItem();
    SoundManager::playEquipClickSound();
}

void EquipItem::selItem() {
    // The loop also hides this cell's own frame, so showing it must come afterwards; a cell with
    // no parent just shows its own.
    if (qv::Container* sheet = parent()) {
        for (const auto& child : sheet->children())
            if (auto* cell = dynamic_cast<EquipItem*>(child.get())) cell->hideSelBox();
    }
    if (selBox) selBox->setVisible(true);
}

void EquipItem::hideSelBox() {
    if (selBox) selBox->setVisible(false);
}

bool EquipItem::isSelected() const { return selBox && selBox->visible(); }
