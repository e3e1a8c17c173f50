#include "game/view/game/ui/SkillBtnItem.h"

#include "engine/conf/MainConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/event/EventManager.h"
#include "engine/object/skill/SkillVO.h"
#include "engine/ui/UIButton.h"
#include "engine/utils/SceneUtil.h"
#include "game/control/SkillControl.h"
#include "game/model/UserInfo.h"
#include "platform/core/Log.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

#include <cmath>
#include <string>

std::shared_ptr<SkillBtnItem> SkillBtnItem::create(std::shared_ptr<UIButton> button, int kind) {
    auto item = std::make_shared<SkillBtnItem>(Token{}, kind);
    item->skillBtn_ = item->addChild(std::move(button));
    item->skillBtn_->btnType(UIButton::TYPE_GAME);
    item->skillBtn_->skillType(kind);
    item->overlay_ = qv::Shape::create();
    item->overlay_->setAlpha(0.7);
    item->overlay_->setMouseEnabled(false);
    return item;
}

void SkillBtnItem::playCdEffect() {
    if (kind_ == SkillConst::SKILL_ATTACK) return;
    skillVO_ = SkillControl::getSkillVO(UserInfo::userVO->getMainHero(), kind_);
    if (!skillVO_) return;
    // Frames at the design rate, whatever the rate of the moment. A cooldown of 0 (or a
    // bad negative one) ends at the first frame.
    const double frames = static_cast<double>(skillVO_->getCd()) * MainConst::FPS;
    step_ = frames > 0 ? 360 / frames : 360;
    overlay_->setPosition(skillBtn_->x() - 40, skillBtn_->y() - 40);
    addChild(overlay_);
    sweeping_ = true;
    qv::log::step("cooldown " + std::to_string(kind_));
    // The angle is kept: a cast during a sweep carries on from where it stands. The
    // listener ends when the overlay leaves the tree (the sweep's end, or the battle's).
    std::weak_ptr<SkillBtnItem> weak = std::static_pointer_cast<SkillBtnItem>(shared_from_this());
    EventManager::registerEventListener(overlay_, EventManager::ENTER_FRAME, [weak](qv::Event&) {
        if (auto item = weak.lock()) item->sweepStep();
    });
}

void SkillBtnItem::sweepStep() {
    if (!sweeping_) return;
    qv::Graphics& g = overlay_->graphics();
    g.clear();
    angle_ += step_;
    if (angle_ >= 360) {
        removeChild(*overlay_);
        angle_ = 0;
        step_ = 0;
        sweeping_ = false;
        return;
    }
    const double r = std::floor(skillBtn_->skinSp()->width() / 2);
    SceneUtil::drawSector(g, r, r, r, angle_, 270, 0x000000);
}
