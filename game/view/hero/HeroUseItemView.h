#pragma once
// The experience bottle window: the heroes of the hero screen, one tap each to pour a
// bottle into one of them. The list comes once the zoom-in has ended.

#include "engine/ui/UIWindow.h"
#include "game/constant/ViewConst.h"
#include "platform/loop/EventLoop.h"

#include <memory>
#include <vector>

namespace morvish {
class ScrollableContainer;
}
class HeroUseItem;
class UIButton;

class HeroUseItemView : public UIWindow {
public:
    static constexpr double LIST_DELAY = 400;

    HeroUseItemView() : UIWindow(ViewConst::WIN_HERO_USE_ITEM) {}

    void initInfo() override;
    void createView() override;
    void onClick(qv::Event& event) override;
    void dispose() override;
    // The list still to come belongs to this showing: closing drops it.
    void close(bool showEffect = false) override;
    void addHeroList();

    std::vector<std::shared_ptr<HeroUseItem>> cells() const;

    std::shared_ptr<morvish::ScrollableContainer> listContainer;
    std::shared_ptr<UIButton> backBtn;

private:
    void cancelList();

    qv::CallId listCall_ = 0;
    qv::EventLoop* listLoop_ = nullptr;
};
