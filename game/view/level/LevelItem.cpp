/*
 * Turns a stage record into a cell of the stage list: a closed stage is just its picture, an open
 * one a button with its number and, once won, its stars. The picture has to be in box before
 * troopVO is called, or nothing is built. A tap runs choose, which closes the window, notes the
 * stage as current and starts loading the fight.
 */
#include "game/view/level/LevelItem.h"

#include "engine/conf/GameRes.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWindow.h"
#include "game/constant/ViewConst.h"
#include "game/control/AssetsControl.h"
#include "game/control/GameControl.h"
#include "game/model/GameInfo.h"
#include "game/model/record/TroopVO.h"
#include "game/view/level/LevelsWin.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"

void LevelItem::troopVO(std::shared_ptr<TroopVO> troop) {
    troopVO_ = std::move(troop);
    if (!troopVO_ || !box) return;
    const double width = box->width();
    const double height = box->height();
    if (!troopVO_->getIsOpen()) {
        addChild(box);
        return;
    }
    // The cell outlives its button: the button goes with the cell's subtree.
    auto button = UIButton::create({box}, [this](qv::Event&) { choose(); });
    button->btnType(UIButton::TYPE_GAME);
    button->skillType(-1);
    button->setPosition(width / 2, height / 2);
    addChild(button);

    // Stars once the stage is won in the mode shown.
    if (troopVO_->getId() < LevelsWin::levelOpenId) {
        evaluateBox = qv::Container::create();
        // Stars and number lie over the button, so both let the tap through to it.
        evaluateBox->setMouseEnabled(false);
        for (int slot = 0; slot < 3; ++slot) {
            // A rating of 2 fills slots 0 and 1 and leaves slot 2 empty.
            auto star = slot < troopVO_->getEvaluate() ? GameRes::starIcon() : GameRes::starNoneIcon();
            star->setWidth(STAR_SIZE);
            star->setHeight(STAR_SIZE);
            star->setPosition(STAR_STEP * slot, 0);
            evaluateBox->addChild(star);
        }
        evaluateBox->setPosition(5, height - 25);
        addChild(evaluateBox);
    }

    auto number = GameControl::getNumberSprite(-9, troopVO_->getId());
    if (number) {
        number->setMouseEnabled(false);
        number->setPosition(width / 2, height / 2 - number->height() / 2);
        addChild(number);
    }
}

void LevelItem::choose() {
    // A copy of its own, because closing the window may drop this cell; nothing after that touches
    // the members.
    auto troop = troopVO_;
    qv::log::step("stage " + std::to_string(troop->getId()));
    if (auto window = std::dynamic_pointer_cast<UIWindow>(ViewManager::getView(ViewConst::WIN_LEVELS))) window->close();
    GameInfo::currTroopVO = troop;
    AssetsControl::loadGameFightRes(troop);
}
