/*
 * Tells the player that gold is short; with release type 1 the alert carries a callback that turns
 * the store window to its items tab.
 */
#include "game/control/GoldBox.h"

#include "engine/conf/ItemConst.h"
#include "engine/ui/UIAlert.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/ViewConst.h"
#include "game/model/ItemInfo.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIButton.h"
#include "game/view/store/StoreWin.h"

void GoldBox::show(int releaseType) {
    if (releaseType == 1)
        UIAlert::show(ResourceUtil::getLanguageStr("MSG_GOLD_INADEQUATE"), 1, [] { showStoreItems(); });
    else
        UIAlert::show(ResourceUtil::getLanguageStr("MSG_GOLD_INADEQUATE2"));
}

void GoldBox::showStoreItems() {
    if (ItemInfo::currItemType == ItemConst::TYPE_ITEM) return;
    auto store = std::dynamic_pointer_cast<StoreWin>(ViewManager::getView(ViewConst::WIN_STORE));
    if (store && store->itemBtn) store->itemBtn->resetTabSelect();
    // Set even when no store window is found, so the next call returns at the first test unless
    // the type changes in between.
    ItemInfo::currItemType = ItemConst::TYPE_ITEM;
    if (store) store->showEquipsList();
}
