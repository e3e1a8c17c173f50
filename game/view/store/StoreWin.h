#pragma once
// The store: six tabs of item types, the list of the current tab, the player's figures,
// the details of the chosen item, the gold and the way back. The battle status is PAUSE
// while it is open, so the scene behind it stands still.

#include "engine/ui/UIWindow.h"
#include "game/constant/ViewConst.h"
#include "platform/display/EventDispatcher.h"

#include <array>
#include <memory>
#include <vector>

namespace morvish {
class ScrollableContainer;
}
class EquipInfoBox;
class EquipItem;
class EquipVO;
class GoldItem;
class RoleInfoBox;
class UIButton;
class UILabel;

class StoreWin : public UIWindow {
public:
    static constexpr int TABS = 6;
    // The item type of each tab, top to bottom.
    static constexpr std::array<int, TABS> TAB_TYPES{9, 1, 2, 3, 4, 5};
    static constexpr double TAB_STEP = 80;

    StoreWin() : UIWindow(ViewConst::WIN_STORE) {}

    void initInfo() override;
    void createView() override;
    void onClick(qv::Event& event) override;
    void dispose() override;

    // Rebuilds the list of the current tab, scrolled to the top.
    void showEquipsList();
    // The plain figures, then the item in the details box (which adds its change).
    void showEquipInfo(const std::shared_ptr<EquipVO>& item);
    // Every cell's state label again; nothing while the store is not shown.
    void resetEquipStat();
    void resetSelBox();
    // This window's gold, then the hero screen's.
    void setUserGold();

    // The cells in list order; none while the store is not shown.
    std::vector<std::shared_ptr<EquipItem>> cells() const;

    std::shared_ptr<UIButton> itemBtn;
    std::array<std::shared_ptr<UIButton>, TABS> tabs;
    std::shared_ptr<RoleInfoBox> roleInfoBox;
    std::shared_ptr<EquipInfoBox> equipInfoBox;
    std::shared_ptr<morvish::ScrollableContainer> listContainer;
    std::shared_ptr<GoldItem> goldItem;
    std::shared_ptr<UIButton> backBtn;
    std::shared_ptr<UILabel> tipTxt;

private:
    void onEntry();
    void stopWaitingForEntry();
    void removeSheet();

    qv::ListenerHandle entryHandler_ = 0;
};
