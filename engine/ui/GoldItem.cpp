/*
 * Builds a coin picture with a text label to its right once, after which the setters touch only
 * the label.
 */
#include "engine/ui/GoldItem.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/ui/UILabel.h"
#include "platform/display/Bitmap.h"

#include <string>

// The setters dereference goldTxt, which is null until createView has run, so the view is built
// before the item is handed out.
std::shared_ptr<GoldItem> GoldItem::create() {
    auto item = std::make_shared<GoldItem>();
    item->createView();
    return item;
}

void GoldItem::createView() {
    setMouseEnabled(false);
    setMouseChildren(false);
    goldIcon = addChild(GameRes::goldIcon());
    goldIcon->setSmoothing(true);
    goldIcon->setPosition(0, 5);
    goldTxt = addChild(UILabel::create());
    goldTxt->setFontSize(28);
    goldTxt->setTextColor(FontInfoConfig::COLOR_YELLOW);
    goldTxt->setPosition(30, 0);
}

void GoldItem::setUserGold(int amount) { goldTxt->setTextContent(std::to_string(amount)); }
void GoldItem::setGoldFontSize(int size) { goldTxt->setFontSize(size); }
void GoldItem::setGoldColor(std::uint32_t color) { goldTxt->setTextColor(color); }
