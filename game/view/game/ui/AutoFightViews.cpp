/*
 * Draws the auto-battle banner and the button that switches the mode, both reading the shared flag
 * FightInfo::aotumaticBattle instead of keeping a copy. A click runs onToggle, which has
 * FightControl change the flag, prints the caption from it again and then calls the callback given
 * to create. Neither view watches the flag, so a change made elsewhere shows after the next
 * initInfo or setAutoFightInfo.
 */
#include "game/view/game/ui/AutoFightViews.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/ResourceUtil.h"
#include "game/control/FightControl.h"
#include "game/model/FightInfo.h"
#include "platform/display/Bitmap.h"

#include <cmath>

std::shared_ptr<AutoFightView> AutoFightView::create() {
    auto view = std::make_shared<AutoFightView>(Token{});
    view->createView();
    return view;
}

void AutoFightView::createView() {
    setMouseEnabled(false);
    setMouseChildren(false);
    auto bg = addChild(GameRes::autoFightBg());
    label_ = addChild(UILabel::create());
    label_->setFontSize(30);
    label_->setFontWeight(true);
    label_->setTextColor(FontInfoConfig::COLOR_WHILE);
    label_->setTextContent(ResourceUtil::getLanguageStr("TXT_AUTO_FIGHT") + ResourceUtil::getLanguageStr("TXT_ING") +
                           "\xC2\xB7\xC2\xB7\xC2\xB7");
    // Font and text are set first because the centring reads the label's width. The floor keeps
    // whole pixels: a background 200 wide and a label 151 wide give 24.5, so x is 24.
    label_->setPosition(std::floor((bg->width() - label_->width()) / 2), std::floor((bg->height() - label_->height()) / 2));
    setAutoFightInfo();
}

void AutoFightView::setAutoFightInfo() { setVisible(FightInfo::aotumaticBattle); }

std::shared_ptr<BtnAutoFight> BtnAutoFight::create(std::function<void()> toggled) {
    auto button = std::make_shared<BtnAutoFight>(Token{});
    button->toggled_ = std::move(toggled);
    button->createView();
    return button;
}

void BtnAutoFight::createView() {
    // The button is this view's own child, so a raw pointer back is safe.
    BtnAutoFight* self = this;
    button_ = addChild(UIButton::create(UIButton::Skins{GameRes::autoFightIcon()},
                                        UIButton::ClickCallback([self](qv::Event&) { self->onToggle(); })));
    button_->btnType(UIButton::TYPE_GAME);
    button_->skillType(-1);
    button_->setPosition(42, 42);
    caption_ = addChild(UILabel::create());
    caption_->setFontSize(16);
    caption_->setFontWeight(true);
    caption_->setTextColor(FontInfoConfig::COLOR_YELLOW);
    caption_->setY(78);
    initInfo();
}

void BtnAutoFight::initInfo() {
    caption_->setTextContent(ResourceUtil::getLanguageStr(FightInfo::aotumaticBattle ? "TXT_MANUAL_FIGHT" : "TXT_AUTO_FIGHT"));
    // Centred again after each text, within a width of 85, since the two captions can differ in
    // width: one 64 wide gives 10.5, so x is 10.
    caption_->setX(std::floor((85 - caption_->width()) / 2));
}

void BtnAutoFight::onToggle() {
    // The flag must change first because initInfo reads it. The callback runs last, when flag and
    // caption already agree, and may be empty.
    FightControl::resetAotumaticBattle();
    initInfo();
    if (toggled_) toggled_();
}
