/*
 * Builds a partner's card once and renews its level at each print.
 */
#include "game/view/game/ui/PartnerView.h"

#include "game/control/HeroControl.h"
#include "game/model/record/RoleVO.h"

namespace {
constexpr HeroCard::Layout kLayout{70, 4, 130, 30, 70, 0.7, 72, 7, 130, 70, 36, 54, 5};
}

void PartnerView::roleVO(std::shared_ptr<RoleVO> role) {
    // The first unit stays, since another build would add a second set of children.
    if (roleVO_ || !role) return;
    build(std::move(role), kLayout);
}

void PartnerView::setNameTxt() {
    if (!roleVO_) return;
    level_ = HeroControl::getHeroInfo(roleVO_->getRoleId())->lv;
    printName();
}
