#pragma once
// One battle button with its cooldown sweep: after a cast, a dark wedge grows clockwise
// from twelve o'clock over the button, one step a frame, and vanishes when it would close
// the circle. The sweep only shows the cooldown; casting decides by time.

#include "platform/display/Container.h"

#include <memory>

class SkillVO;
class UIButton;

namespace qv {
class Shape;
}

class SkillBtnItem : public qv::Container {
    struct Token {};

public:
    // Makes the button a game button of that skill kind.
    static std::shared_ptr<SkillBtnItem> create(std::shared_ptr<UIButton> button, int kind);
    SkillBtnItem(Token, int kind) : kind_(kind) {}

    // Starts (or carries on with a new step) the sweep of the main hero's skill in this
    // slot; nothing for the attack or a slot without a skill.
    void playCdEffect();

    const std::shared_ptr<UIButton>& skillBtn() const { return skillBtn_; }
    const std::shared_ptr<SkillVO>& skillVO() const { return skillVO_; }
    int kind() const { return kind_; }
    double angle() const { return angle_; }
    double step() const { return step_; }
    bool sweeping() const { return sweeping_; }
    const std::shared_ptr<qv::Shape>& overlay() const { return overlay_; }

private:
    void sweepStep();

    int kind_;
    std::shared_ptr<UIButton> skillBtn_;
    std::shared_ptr<SkillVO> skillVO_;
    std::shared_ptr<qv::Shape> overlay_;
    double angle_ = 0;
    double step_ = 0;
    bool sweeping_ = false;
};
