/*
 * Builds the store window and keeps its list, details box, figures and gold in step with the
 * player's choices. Opening has two stages: initInfo pauses the battle and creates the parts, and
 * onEntry fills them once the window reaches the stage. A tab press sets the shared
 * ItemInfo::currItemType, from which showEquipsList builds a fresh sheet of cells. The details box
 * has to exist before the first list, since an empty box takes the first item listed.
 */
#include "game/view/store/StoreWin.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/ItemConst.h"
#include "engine/conf/MainConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/GameConst.h"
#include "game/control/EquipControl.h"
#include "game/control/GameControl.h"
#include "game/model/FightInfo.h"
#include "game/model/ItemInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/view/common/ScreenParts.h"
#include "game/view/common/ScreenText.h"
#include "game/view/hero/HeroView.h"
#include "game/view/store/EquipInfoBox.h"
#include "game/view/store/EquipItem.h"
#include "game/view/store/RoleInfoBox.h"
#include "mobile/ui/container/ScrollableContainer.h"
#include "mobile/ui/support/ScrollBar.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"

namespace {

// Runs parallel to TAB_TYPES: index 0 pairs "TXT_ITEM" with type 9, index 1 "TXT_SWORDS" with type
// 1. Reorder both together.
const char* const kTabKeys[StoreWin::TABS] = {"TXT_ITEM",   "TXT_SWORDS",  "TXT_MAGIC_WAND",
                                              "TXT_HELMET", "TXT_CLOTHES", "TXT_ARTIFACT"};
// Beyond the player's level by more than this, an item is not listed (artifacts aside).
constexpr int kLevelReach = 2;

}  // namespace

using screen_parts::stretched;

void StoreWin::initInfo() {
    // Drops a wait left over from an earlier opening, so that onEntry is not set to run twice.
    stopWaitingForEntry();
    entryHandler_ = addEventListener(qv::EventType::ADDED_TO_STAGE, [this](qv::Event& event) {
        // Skips events whose target is some other object, such as a child being added.
        if (event.target() != this) return;
        stopWaitingForEntry();
        onEntry();
    });
    FightInfo::gameStatus = GameConst::PAUSE;
    createView();
    // The tab marked here has to agree with the type that onEntry starts the list with.
    itemBtn->resetTabSelect();
}

void StoreWin::stopWaitingForEntry() {
    // A handle of 0 means nobody is waiting, so repeated calls, such as the one from dispose after
    // entry, do nothing.
    if (entryHandler_) removeEventListener(qv::EventType::ADDED_TO_STAGE, entryHandler_);
    entryHandler_ = 0;
}

void StoreWin::createView() {
    const double width = MainConst::APP_WIDTH;
    const double height = MainConst::APP_HEIGHT;
    addUI();
    qv::Container& ui = *getUI();
    ui.addChild(stretched(GameRes::storeBgBox(), width, height));

    auto column = qv::Container::create();
    column->setPosition(2, 40);
    ui.addChild(column);
    for (int i = 0; i < TABS; ++i) {
        auto tab = UIButton::create({GameRes::button_tabIcon(), GameRes::button_tabDownIcon()},
                                    [this](qv::Event& event) { onClick(event); });
        tab->btnType(UIButton::TYPE_TAB);
        // Gives names such as "tab9", but onClick finds a tab by its pointer; only the back button
        // is found by name.
        tab->setName("tab" + std::to_string(TAB_TYPES[i]));
        tab->setTxtLabel(ResourceUtil::getLanguageStr(kTabKeys[i]), 22, FontInfoConfig::COLOR_BLACK);
        tab->setY(TAB_STEP * i);
        column->addChild(tab);
        tabs[i] = tab;
    }
    itemBtn = tabs[0];

    auto frame = stretched(GameRes::listBox(), 410, height - 100);
    frame->setPosition(85, 20);
    ui.addChild(frame);

    listContainer = morvish::ScrollableContainer::create();
    listContainer->horizontalScrollEnabled(false);
    listContainer->setStyle("bgAlpha", 0);
    listContainer->setWidth(400);
    listContainer->setHeight(height - 145);
    listContainer->setPosition(105, 40);
    if (listContainer->scrollBar) listContainer->scrollBar->setVisible(false);
    ui.addChild(listContainer);

    roleInfoBox = RoleInfoBox::create();
    roleInfoBox->setPosition(width / 2 + 120, 30);
    ui.addChild(roleInfoBox);
    equipInfoBox = EquipInfoBox::create();
    // Bottom right corner with a margin of 10 on both sides: x is width - 460, y is height - 210.
    equipInfoBox->setPosition(width - (EquipInfoBox::WIDTH + 10), height - (EquipInfoBox::HEIGHT + 10));
    ui.addChild(equipInfoBox);

    goldItem = GoldItem::create();
    goldItem->setPosition(width - 160, 5);
    ui.addChild(goldItem);

    backBtn = UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()},
                               [this](qv::Event& event) { onClick(event); });
    backBtn->setName("backBtn");
    backBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_BACK"), 22);
    ui.addChild(backBtn);
    // Measured from the button's own height, which leaves 30 between its lower edge and the
    // screen's.
    backBtn->setPosition(40, height - backBtn->height() - 30);

    tipTxt = screen_text::label(ui, 20, 210, height - 60, FontInfoConfig::COLOR_YELLOW);
    tipTxt->setTextContent(ResourceUtil::getLanguageStr("MSG_NOT_STORE_TIPS"));
}

void StoreWin::onEntry() {
    // Sorting comes before the list is built, because showEquipsList stops at the first item of
    // the type that is too high in level.
    EquipControl::sortStoreItems(ItemInfo::equipList);
    ItemInfo::currItemType = ItemConst::TYPE_ITEM;
    showEquipsList();
    setUserGold();
    if (roleInfoBox) roleInfoBox->setHeroInfo();
}

void StoreWin::onClick(qv::Event& event) {
    qv::DisplayObject* pressed = event.currentObject();
    if (!pressed) return;
    // Keeps the window alive until this handler returns, even if close gives up the last other
    // reference.
    auto self = shared_from_this();
    if (pressed->name() == "backBtn") {
        // Comes before close because dispose lets go of listContainer, after which removeSheet has
        // nothing to work on.
        removeSheet();
        close();
        return;
    }
    for (int i = 0; i < TABS; ++i) {
        if (pressed != tabs[i].get()) continue;
        tabs[i]->resetTabSelect();
        ItemInfo::currItemType = TAB_TYPES[i];
        showEquipsList();
        return;
    }
}

void StoreWin::removeSheet() {
    if (!listContainer) return;
    while (listContainer->numChildren() > 0) listContainer->removeChildAt(0);
}

void StoreWin::showEquipsList() {
    if (!listContainer) return;
    removeSheet();
    auto sheet = qv::Container::create();
    const int type = ItemInfo::currItemType;
    // A level 5 player sees items up to level 7; the first of level 8 in the current type ends the
    // list.
    const int reach = UserInfo::userVO->getLv() + kLevelReach;
    int n = 0;
    for (const auto& entry : ItemInfo::equipList) {
        // The type is checked before the level, so a high item of another type cannot end the scan
        // early.
        if (!entry || entry->getType() != type) continue;
        // The list is sorted by level: nothing later is within reach either.
        if (type != ItemConst::TYPE_ARTIFACT && entry->getLv() > reach) break;
        auto cell = EquipItem::create(GameRes::equipBox());
        // Two columns, filled row by row: n = 3 is column 1, row 1, at x 195 and y 95.
        cell->setPosition((n % 2) * EquipItem::STEP_X + EquipItem::MARGIN, (n / 2) * EquipItem::STEP_Y + EquipItem::MARGIN);
        cell->index = n;
        sheet->addChild(cell);
        // The cell must already be in the sheet and have its content before selItem, which finds
        // the neighbours through the parent and shows the frame made here.
        cell->equipVO(entry);
        // Applies only while the box is empty. After a change of tab the earlier item stays in the
        // details, and no cell of the new list is framed.
        if (equipInfoBox && !equipInfoBox->equipVO()) {
            equipInfoBox->equipVO(entry);
            cell->selItem();
        }
        ++n;
    }
    screen_parts::padUnder(*sheet);
    listContainer->addChild(sheet);
    // Has to follow the adding of the sheet, since the cells are looked up through listContainer.
    resetEquipStat();
}

std::vector<std::shared_ptr<EquipItem>> StoreWin::cells() const {
    return screen_parts::cellsOf<EquipItem>(listContainer.get());
}

void StoreWin::showEquipInfo(const std::shared_ptr<EquipVO>& item) {
    if (!listContainer) return;
    // Comes first so the plain figures do not wipe out the change that the details box adds. With
    // a null item only this reset happens.
    if (roleInfoBox) roleInfoBox->setHeroInfo();
    if (item && equipInfoBox) equipInfoBox->equipVO(item);
}

void StoreWin::resetEquipStat() {
    if (!isOpen()) return;
    for (const auto& cell : cells()) {
        cell->setEquipStat();
        cell->addEvent();
    }
}

void StoreWin::resetSelBox() {
    for (const auto& cell : cells()) cell->hideSelBox();
}

void StoreWin::setUserGold() {
    if (goldItem) goldItem->setUserGold(UserInfo::userVO->getGold());
    // The cast gives null when the hero screen is not there, and only this window's gold is then
    // updated.
    if (auto hero = std::dynamic_pointer_cast<HeroView>(ViewManager::getView(ViewConst::VIEW_HERO))) hero->setUserGold();
}

void StoreWin::dispose() {
    stopWaitingForEntry();
    // Over the battle view the status is left as it stands, for the battle side to change; over
    // any other view it becomes END.
    if (ViewManager::currViewName != ViewConst::VIEW_GAME) FightInfo::gameStatus = GameConst::END;
    GameControl::partnerFollowHero();
    // From here on showEquipsList, showEquipInfo and removeSheet return at once, so a late call
    // cannot rebuild the list.
    listContainer.reset();
}
