/*
 * Shows one item of the store with its price and the buttons that fit its ownership, and passes
 * presses on to EquipControl. equipVO() stores the item and setEquipInfo() redraws everything from
 * it and the profile, setting btnType on the way. onClick() later reads btnType to decide what the
 * main button means, so caption and action come from the same refresh. Each refresh also reaches
 * back into the store window, to preview the attribute change and reset its selection.
 */
#include "game/view/store/EquipInfoBox.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/ItemConst.h"
#include "engine/manager/SoundManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/ViewConst.h"
#include "game/control/EquipControl.h"
#include "game/model/UserInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/view/common/ScreenText.h"
#include "game/view/store/RoleInfoBox.h"
#include "game/view/store/StoreWin.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"
#include "platform/xml/IntText.h"

namespace {

// Looked up on each use instead of being kept, so the box holds no reference to its window. The
// result is null if the view found is not a StoreWin.
std::shared_ptr<StoreWin> store() {
    return std::dynamic_pointer_cast<StoreWin>(ViewManager::getView(ViewConst::WIN_STORE));
}

}  // namespace

std::shared_ptr<EquipInfoBox> EquipInfoBox::create() {
    auto box = std::make_shared<EquipInfoBox>(Token{});
    box->build();
    return box;
}

void EquipInfoBox::build() {
    auto area = qv::Shape::create();
    // Fully transparent, it gives the box its whole WIDTH by HEIGHT extent even where no child
    // draws.
    area->graphics().beginFill(0x000000, 0);
    area->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    area->graphics().endFill();
    addChild(area);

    iconImg = UIImage::create(GameRes::iconBox(), Point{56, 56});
    iconImg->setMouseEnabled(false);
    iconImg->setPosition(5, 5);
    addChild(iconImg);
    nameTxt = screen_text::label(*this, 20, 65, 5);
    lvTxt = screen_text::label(*this, 20, WIDTH - 130, 5);
    attrTxt = screen_text::label(*this, 20, 65, 35);
    descTxt = screen_text::label(*this, 20, 3, 75);
    descTxt->setMultiline(true);
    // A little narrower than the space to the main button, whose left edge is at 290.
    descTxt->setWidth(285);

    priceGold = GoldItem::create();
    priceGold->setGoldFontSize(20);
    priceGold->setGoldColor(FontInfoConfig::COLOR_WHILE);
    priceGold->goldTxt->setY(7);
    priceGold->setPosition(WIDTH - 110, 49);
    addChild(priceGold);

    // One handler serves all three buttons, which onClick() tells apart by the names set below;
    // renaming a button here means changing it there too.
    auto onClickOf = [this](qv::Event& event) { onClick(event); };
    mainBtn = UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()}, onClickOf);
    mainBtn->setName("mainBtn");
    mainBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_BUY"), 22);
    addChild(mainBtn);
    // Placed from its own size, so that its right edge meets the box's and its lower edge stays 65
    // above the bottom.
    mainBtn->setPosition(WIDTH - mainBtn->width(), HEIGHT - mainBtn->height() - 65);

    sellBtn = UIButton::create({GameRes::button_smallIcon(), GameRes::button_smallDownIcon()}, onClickOf);
    sellBtn->setName("sellBtn");
    sellBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_SELL"), 16);
    sellBtn->txtLalel()->setY(4);
    addChild(sellBtn);
    sellBtn->setPosition(WIDTH - sellBtn->width(), HEIGHT - sellBtn->height());
    sellBtn->setVisible(false);

    useBtn = UIButton::create({GameRes::button_smallIcon(), GameRes::button_smallDownIcon()}, onClickOf);
    useBtn->setName("useBtn");
    useBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_USE"), 22);
    addChild(useBtn);
    // Shares the sell button's place, which works because setEquipInfo() shows at most one of the
    // two.
    useBtn->setPosition(sellBtn->x(), sellBtn->y());
    useBtn->setVisible(false);

    // Over the sell button, under its caption: what a sale pays.
    sellGold = GoldItem::create();
    sellGold->setGoldFontSize(20);
    sellGold->setGoldColor(FontInfoConfig::COLOR_WHILE);
    sellGold->goldIcon->setScale(0.8);
    sellGold->goldTxt->setPosition(25, 4);
    sellGold->setPosition(sellBtn->x() + 35, sellBtn->y() + 19);
    sellGold->setVisible(false);
    addChild(sellGold);
}

// Joins the attributes into one line, each as name, plus sign, value and two spaces. Id and value
// arrive as text and are parsed to integers, the id to find the name.
std::string EquipInfoBox::attributeText(EquipVO& item) {
    std::string text;
    item.getAttributes().forEach([&](const std::string& id, const std::string& value) {
        text += ItemConst::getAttuName(qv::xml::toInt(id)) + "+" + std::to_string(qv::xml::toInt(value)) + "  ";
    });
    return text;
}

// A null item is ignored, and the box goes on showing the previous one.
void EquipInfoBox::equipVO(std::shared_ptr<EquipVO> item) {
    if (!item) return;
    equipVO_ = std::move(item);
    setEquipInfo();
}

// Can be called again for the same item after a purchase, sale or change of equipment, since it
// reads ownership and level afresh. It needs a loaded profile: UserInfo::userVO is dereferenced
// unchecked.
void EquipInfoBox::setEquipInfo() {
    if (!equipVO_) return;
    const EquipVO& item = *equipVO_;
    const UserVO& user = *UserInfo::userVO;
    // Green when the hero's level reaches the item's: at level 5, an item of level 5 is green and
    // one of level 6 red.
    lvTxt->setTextColor(item.getLv() <= user.getLv() ? FontInfoConfig::COLOR_GREEN : FontInfoConfig::COLOR_RED);
    iconImg->filePath(AssetsUtil::getUrlByResourceId(item.getIcon(), "png"));
    nameTxt->setTextContent(item.getName());
    lvTxt->setTextContent(ResourceUtil::getLanguageStr("TXT_USE_LV") + "." + std::to_string(item.getLv()));
    attrTxt->setTextContent(attributeText(*equipVO_));
    descTxt->setTextContent(item.getDescript());
    priceGold->setUserGold(item.getPrice());
    // A quarter of the price: 200 shows 50.
    sellGold->setUserGold(item.getPrice() / 4);
    // All three are hidden first, so each case below only has to show what it needs and nothing
    // stays over from the previous item.
    sellBtn->setVisible(false);
    useBtn->setVisible(false);
    sellGold->setVisible(false);

    // An owned item is either worn, with no sale offered and a main button that does nothing, or
    // unworn, when it can be equipped or sold. An item not owned can be bought, and the two
    // consumables named below also offer direct use.
    const bool owned = UserInfo::buyEquipList.containsKey(item.getId());
    const char* caption = "TXT_BUY";
    if (owned && user.checkIsEquipById(item.getId())) {
        caption = "TXT_EQUIPPED";
        btnType = StoreConst::BTN_EQUIPPED;
    } else if (owned) {
        caption = "TXT_EQUIP";
        btnType = StoreConst::BTN_EQUIP;
        sellBtn->setVisible(true);
        sellGold->setVisible(true);
    } else {
        btnType = StoreConst::BTN_BUY;
        useBtn->setVisible(item.getId() == ItemConst::EXP_BOTTLE || item.getId() == ItemConst::SPIRIT_MAGIC);
    }
    mainBtn->setTxtLabel(ResourceUtil::getLanguageStr(caption), 22, FontInfoConfig::COLOR_WHILE);

    const EquipAttrVO change = UserInfo::getEquipAttr(item.getId());
    if (auto win = store()) {
        if (win->roleInfoBox) win->roleInfoBox->setHeroInfo(change);
        win->resetSelBox();
    }
}

void EquipInfoBox::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    if (!pressed || !equipVO_) return;
    // The calls below can lead to refreshes of the store, so the box holds itself alive until the
    // handler ends, and the local item stays the pressed one even if equipVO_ is replaced
    // meanwhile.
    auto keep = shared_from_this();
    const auto item = equipVO_;
    if (pressed->name() == "mainBtn") {
        if (btnType == StoreConst::BTN_BUY) {
            EquipControl::buyEquip(item);
            SoundManager::playBuySound();
        } else if (btnType == StoreConst::BTN_EQUIP) {
            EquipControl::equipItem(item);
            SoundManager::playEquipSound();
        }
    } else if (pressed->name() == "sellBtn") {
        // Selling is accepted only in the state that shows the button, owned and not worn.
        if (btnType != StoreConst::BTN_EQUIP) return;
        EquipControl::sellEquip(item);
        SoundManager::playBuySound();
    } else if (pressed->name() == "useBtn") {
        EquipControl::useItem(item);
    }
}
