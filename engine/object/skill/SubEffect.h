#pragma once
// A borrowed hit effect as one sub-effect plays it: the other group's sheet, frames,
// passes, speed and colours, at the sub-effect's own offset and after its own delay.

#include "engine/object/skill/EffectVO.h"
#include "engine/object/skill/SubEffectVO.h"

#include <memory>

class SubEffect : public EffectVO {
public:
    SubEffect(const EffectVO& borrowed, std::shared_ptr<const SubEffectVO> sub);

    int getOffsetX() const override { return sub_->getOffsetX(); }
    int getOffsetY() const override { return sub_->getOffsetY(); }
    int getStartDelay() const override { return sub_->getStartDelay(); }

private:
    std::shared_ptr<const SubEffectVO> sub_;
};
