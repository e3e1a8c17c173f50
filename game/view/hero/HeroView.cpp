/*
 * Puts up the hero screen in two steps: initInfo builds the fixed parts and waits for the screen
 * itself to reach the stage, then onEntry fills the list, card, skill panel and gold. The card's
 * roleId is the shared choice: resetHeroList looks for the cell with that id, selects it and sends
 * its role to the card and on to the skill panel. The choice of heroes is static, so it can be
 * asked for without a hero screen.
 */
#include "game/view/hero/HeroView.h"

#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/utils/ResourceUtil.h"
#include "game/control/AssetsControl.h"
#include "game/control/HeroControl.h"
#include "game/model/GameInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/record/RoleVO.h"
#include "game/view/common/ScreenParts.h"
#include "game/view/hero/HeroInfoBox.h"
#include "game/view/hero/HeroItem.h"
#include "game/view/hero/SkillInfoBox.h"
#include "mobile/ui/container/ScrollableContainer.h"
#include "mobile/ui/support/ScrollBar.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"

using screen_parts::stretched;

void HeroView::initInfo() {
    // Drops a handler left from an earlier init, so that one arrival on the stage fills the list
    // once.
    stopWaitingForEntry();
    entryHandler_ = addEventListener(qv::EventType::ADDED_TO_STAGE, [this](qv::Event& event) {
        // The same event can reach this handler for another object; only the screen's own arrival
        // counts.
        if (event.target() != this) return;
        // Removed before the filling starts, so a later arrival without a new initInfo doesn't add
        // a second list.
        stopWaitingForEntry();
        onEntry();
    });
    createView();
}

void HeroView::stopWaitingForEntry() {
    if (entryHandler_) removeEventListener(qv::EventType::ADDED_TO_STAGE, entryHandler_);
    entryHandler_ = 0;
}

void HeroView::createView() {
    const double width = MainConst::APP_WIDTH;
    const double height = MainConst::APP_HEIGHT;
    addChild(stretched(GameRes::storeBgBox(), width, height));
    auto frame = stretched(GameRes::listBox(), Layout::LIST_FRAME_W, Layout::LIST_FRAME_H);
    frame->setPosition(Layout::LIST_FRAME_X, Layout::LIST_FRAME_Y);
    addChild(frame);

    listContainer = morvish::ScrollableContainer::create();
    listContainer->horizontalScrollEnabled(false);
    listContainer->setStyle("bgAlpha", 0);
    listContainer->setWidth(Layout::LIST_W);
    listContainer->setHeight(height - 140);
    listContainer->setPosition(Layout::LIST_X, Layout::LIST_Y);
    addChild(listContainer);
    if (listContainer->scrollBar) listContainer->scrollBar->setVisible(false);

    heroInfoBox = HeroInfoBox::create();
    // Chosen before any cell exists; resetHeroList later matches this id, which is how the main
    // hero comes up first.
    heroInfoBox->roleId = UserInfo::userVO->getMainHero();
    heroInfoBox->setPosition(Layout::RIGHT_X, Layout::CARD_Y);
    addChild(heroInfoBox);
    skillInfoBox = SkillInfoBox::create();
    skillInfoBox->setPosition(Layout::RIGHT_X, Layout::CARD_Y + 210);
    addChild(skillInfoBox);

    goldItem = GoldItem::create();
    goldItem->setPosition(width - Layout::GOLD_RIGHT, Layout::GOLD_Y);
    addChild(goldItem);

    backBtn = UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()},
                               [this](qv::Event& event) { onClick(event); });
    backBtn->setName("backBtn");
    backBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_BACK"), 22);
    addChild(backBtn);
    backBtn->setPosition(Layout::BACK_X, height - backBtn->height() - Layout::BACK_BOTTOM);
}

void HeroView::onEntry() {
    // Must come before the measuring below: it ends in resetHeroList, which fills the card and the
    // skill panel.
    addHeroList();
    setUserGold();
    // The free height is shared out: half of it under the panel, measured once both are filled.
    const double height = MainConst::APP_HEIGHT;
    // With 101 left over, gap / 2 is 50 in whole numbers, so the panel ends 50 above the bottom
    // edge.
    const int gap = static_cast<int>(height - (heroInfoBox->height() + skillInfoBox->height()));
    skillInfoBox->setY(height - skillInfoBox->height() - gap / 2);
}

void HeroView::dispose() {
    stopWaitingForEntry();
    listContainer.reset();
}

void HeroView::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    if (pressed && pressed->name() == "backBtn") AssetsControl::loadGameMainRes();
}

void HeroView::addHeroList() {
    if (!listContainer) return;
    auto holder = qv::Container::create();
    int n = 0;
    for (const auto& role : listedHeroes()) {
        auto cell = HeroItem::create();
        // Two to a row, filled left to right: the third hero, n = 2, starts the second row.
        cell->setPosition(HeroItem::STEP_X * (n % 2), HeroItem::STEP_Y * (n / 2));
        holder->addChild(cell);
        cell->roleVO(role);
        ++n;
    }
    // Under the cells, so a drag between them scrolls the list too.
    screen_parts::padUnder(*holder);
    // The holder has to be in the container before the reset, because cells() finds the cells
    // through the container.
    listContainer->addChild(holder);
    resetHeroList();
}

std::vector<std::shared_ptr<RoleVO>> HeroView::listedHeroes() {
    std::vector<std::shared_ptr<RoleVO>> listed;
    const int mainHero = UserInfo::userVO->getMainHero();
    for (const auto& role : HeroControl::getHeroList()) {
        // The comparison is strict: with levelOpenId at 5, a hero of unlock level 4 is listed and
        // one of level 5 is not. The main hero passes by id alone, and the single test per role
        // keeps him from being listed twice.
        if ((role->getType() == RoleConst::TYPE_HERO && role->getUnlockLv() < GameInfo::levelOpenId) ||
            role->getRoleId() == mainHero)
            listed.push_back(role);
    }
    return listed;
}

std::vector<std::shared_ptr<HeroItem>> HeroView::cells() const {
    return screen_parts::cellsOf<HeroItem>(listContainer.get());
}

void HeroView::resetHeroList() {
    for (const auto& cell : cells()) {
        cell->setHeroTxt();
        // Every cell gets fresh text, but only the one matching the card's id refreshes the
        // panels. If none matches, card and skill panel keep what they show.
        if (heroInfoBox && cell->roleVO() && cell->roleVO()->getRoleId() == heroInfoBox->roleId) {
            setHeroInfo(cell->roleVO());
            cell->selItem();
        }
    }
}

// Card and skill panel change together. The skill panel returns to its attack slot each time,
// whichever slot was open before.
void HeroView::setHeroInfo(const std::shared_ptr<RoleVO>& role) {
    if (!heroInfoBox) return;
    heroInfoBox->roleVO(role);
    setHeroSkillInfo(role);
}

void HeroView::setHeroSkillInfo(const std::shared_ptr<RoleVO>& role) {
    if (skillInfoBox) skillInfoBox->roleVO(role);
}

// The amount is read at the moment of the call, so this has to be called again after gold is spent
// or earned.
void HeroView::setUserGold() {
    if (goldItem) goldItem->setUserGold(UserInfo::userVO->getGold());
}
