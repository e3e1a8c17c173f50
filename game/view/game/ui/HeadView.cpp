/*
 * Builds the main hero's card from the profile, adds an experience bar under the HP and MP bars,
 * and updates that bar together with the level.
 */
#include "game/view/game/ui/HeadView.h"

#include "engine/conf/FontInfoConfig.h"
#include "game/control/HeroControl.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/record/RoleVO.h"
#include "game/view/game/ui/GameBar.h"

namespace {
// In the order of HeroCard::Layout. HP stands at y 40 and MP at 58, and the experience bar below
// goes on in the same step of 18, at 76.
constexpr HeroCard::Layout kLayout{98, 4, 200, 35, 100, 1, 110, 10, 200, 100, 40, 58, 10};
}

std::shared_ptr<HeadView> HeadView::create() {
    auto card = std::make_shared<HeadView>(Token{});
    card->build(ResInfo::getRoleVOList().getValue(UserInfo::userVO->getMainHero()), kLayout);
    if (card->roleVO_) {
        const int exp = HeroControl::getHeroInfo(card->roleVO_->getRoleId())->exp;
        // Needs build to have run, which sets level_.
        card->expBar = card->addChild(GameBar::create(exp, ValueCalcControl::getNextLvExp(card->level_), 200, 15,
                                                      FontInfoConfig::COLOR_BLOOD_EXP, "EXP:", false));
        card->expBar->setPosition(100, 76);
        // Over the bars, as it was placed before them.
        card->addChild(card->buffBox);
    }
    return card;
}

void HeadView::setExpBarValue(int exp, int total, int level) {
    if (!roleVO_) return;
    // The new total takes effect in the setBarValue call below, and level_ must be set before
    // setNameTxt prints it.
    expBar->totalValue = total;
    level_ = level;
    expBar->setBarValue(exp);
    setNameTxt();
}
