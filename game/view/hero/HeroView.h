#pragma once
// The hero screen: the scrolling list of heroes on the left, the chosen hero's card and
// skill panel on the right, the gold at the top right and the way back to the main menu.

#include "engine/ui/UIView.h"
#include "game/constant/ViewConst.h"
#include "platform/display/EventDispatcher.h"

#include <memory>
#include <vector>

namespace morvish {
class ScrollableContainer;
}
class GoldItem;
class HeroInfoBox;
class HeroItem;
class RoleVO;
class SkillInfoBox;
class UIButton;

class HeroView : public UIView {
public:
    // Where the pieces stand on the design screen.
    struct Layout {
        static constexpr double LIST_FRAME_X = 20, LIST_FRAME_Y = 20, LIST_FRAME_W = 460, LIST_FRAME_H = 520;
        static constexpr double LIST_X = 40, LIST_Y = 36, LIST_W = 428;
        static constexpr double RIGHT_X = 520, CARD_Y = 12;
        static constexpr double GOLD_RIGHT = 160, GOLD_Y = 5;
        static constexpr double BACK_X = 40, BACK_BOTTOM = 30;
    };

    HeroView() : UIView(ViewConst::VIEW_HERO) {}

    void initInfo() override;
    void createView() override;
    void dispose() override;
    void onClick(qv::Event& event);

    void addHeroList();
    void resetHeroList();
    void setHeroInfo(const std::shared_ptr<RoleVO>& role);
    void setHeroSkillInfo(const std::shared_ptr<RoleVO>& role);
    void setUserGold();

    // The heroes the list shows, in its order: each hero whose unlock level is below the
    // next normal stage to clear, and the main hero whatever he is.
    static std::vector<std::shared_ptr<RoleVO>> listedHeroes();

    // The cells in list order; none before the list is built or after the screen is left.
    std::vector<std::shared_ptr<HeroItem>> cells() const;

    std::shared_ptr<HeroInfoBox> heroInfoBox;
    std::shared_ptr<SkillInfoBox> skillInfoBox;
    std::shared_ptr<morvish::ScrollableContainer> listContainer;
    std::shared_ptr<GoldItem> goldItem;
    std::shared_ptr<UIButton> backBtn;

private:
    void onEntry();
    void stopWaitingForEntry();

    qv::ListenerHandle entryHandler_ = 0;
};
