/*
 * Builds the experience bottle window in two stages: background, empty scroll box and back button
 * come at once, the hero cells only after LIST_DELAY through a call on the event loop. The id of
 * that waiting call is what initInfo, close and dispose share; each drops it through cancelList.
 * The heroes come from the hero screen's own selection, so both lists agree.
 */
#include "game/view/hero/HeroUseItemView.h"

#include "engine/conf/GameRes.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/utils/ResourceUtil.h"
#include "game/view/common/ScreenParts.h"
#include "game/view/hero/HeroUseItem.h"
#include "game/view/hero/HeroView.h"
#include "mobile/ui/container/ScrollableContainer.h"
#include "mobile/ui/support/ScrollBar.h"
#include "platform/core/Context.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"

void HeroUseItemView::initInfo() {
    createView();
    cancelList();
    listLoop_ = qv::context().loop;
    if (!listLoop_) return;
    auto self = std::static_pointer_cast<HeroUseItemView>(shared_from_this());
    // The call holds the window by shared pointer, so it still exists when the call comes. The id
    // is zeroed first because the call is spent by then and must not be cancelled later.
    listCall_ = listLoop_->callLater(LIST_DELAY, [self] {
        self->listCall_ = 0;
        self->addHeroList();
    });
}

void HeroUseItemView::createView() {
    addUI();
    qv::Container& ui = *getUI();
    auto background = UICanvas::create();
    auto skin = GameRes::heroBg();
    // The size is read before the skin is moved away below; after that the pointer is empty.
    const double width = skin->width() + 100;
    const double height = skin->height() + 100;
    background->skin(std::move(skin));
    background->setSize(Point{width, height});
    ui.addChild(background);

    listContainer = morvish::ScrollableContainer::create();
    listContainer->horizontalScrollEnabled(false);
    listContainer->setStyle("bgAlpha", 0);
    listContainer->setWidth(width - 20);
    listContainer->setHeight(height - 110);
    listContainer->setPosition(30, 20);
    if (listContainer->scrollBar) listContainer->scrollBar->setVisible(false);
    ui.addChild(listContainer);

    backBtn = UIButton::create({GameRes::button_smallIcon(), GameRes::button_smallDownIcon()},
                               [this](qv::Event& event) { onClick(event); });
    backBtn->setName("backBtn");
    backBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_BACK"), 22);
    ui.addChild(backBtn);
    // Comes after the label, as the place is worked out from the button's own size.
    backBtn->setPosition(width / 2 - backBtn->width() / 2, height - backBtn->height() - 25);
}

void HeroUseItemView::addHeroList() {
    // A disposed window has no container, so a call that comes too late adds nothing.
    if (!isOpen() || !listContainer) return;
    auto sheet = qv::Container::create();
    int n = 0;
    for (const auto& role : HeroView::listedHeroes()) {
        auto cell = HeroUseItem::create();
        // Two columns: the fourth hero, n = 3, stands at 284, 122.
        cell->setPosition(HeroUseItem::STEP_X * (n % 2), HeroUseItem::STEP_Y * (n / 2));
        sheet->addChild(cell);
        // The labels are built here, so the texts can be set only afterwards.
        cell->roleVO(role);
        cell->setHeroTxt();
        ++n;
    }
    screen_parts::padUnder(*sheet);
    listContainer->addChild(sheet);
}

std::vector<std::shared_ptr<HeroUseItem>> HeroUseItemView::cells() const {
    return screen_parts::cellsOf<HeroUseItem>(listContainer.get());
}

void HeroUseItemView::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    if (pressed && pressed->name() == "backBtn") close(true);
}

void HeroUseItemView::close(bool showEffect) {
    cancelList();
    UIWindow::close(showEffect);
}

void HeroUseItemView::cancelList() {
    // An id of 0 means nothing is waiting, so a second call does nothing.
    if (listCall_ && listLoop_) listLoop_->cancelCall(listCall_);
    listCall_ = 0;
}

void HeroUseItemView::dispose() {
    cancelList();
    listContainer.reset();
}
