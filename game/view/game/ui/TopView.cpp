/*
 * Builds the battle's top bar, a gold counter and a pause button over a plate, and opens the pause
 * window from it. create() wraps the view in its shared pointer before createView() adds the
 * children. The gold is read from the profile at build time and again on each setUserGold() call,
 * so a change in between stays unseen until that call.
 */
#include "game/view/game/ui/TopView.h"

#include "engine/conf/GameRes.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/model/FightInfo.h"
#include "game/model/UserInfo.h"
#include "platform/display/Bitmap.h"

std::shared_ptr<TopView> TopView::create() {
    auto view = std::make_shared<TopView>(Token{});
    view->createView();
    return view;
}

void TopView::createView() {
    auto plate = addChild(GameRes::headNameBox());
    plate->setPosition(20, 11);
    plate->setWidth(100);
    plate->setHeight(25);
    goldItem_ = addChild(GoldItem::create());
    goldItem_->setPosition(0, 5);
    setUserGold();
    TopView* self = this;  // the button is this view's own child
    pauseBtn = addChild(UIButton::create(UIButton::Skins{GameRes::pauseIcon()},
                                         UIButton::ClickCallback([self](qv::Event& e) { self->onClick(e); })));
    pauseBtn->btnType(UIButton::TYPE_GAME);
    pauseBtn->skillType(-1);
    pauseBtn->setPosition(195, 42);
}

void TopView::setUserGold() { goldItem_->setUserGold(UserInfo::userVO->getGold()); }

void TopView::onClick(qv::Event&) {
    // In a status other than START the press is dropped before the window manager is reached.
    if (FightInfo::gameStatus != GameConst::START) return;
    ViewManager::showWin(ViewConst::WIN_PAUSE, true, nullptr, true);
}
