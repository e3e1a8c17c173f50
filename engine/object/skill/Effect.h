#pragma once
// One phase effect of a group: its picture record and the sub-effects that join it.

#include "engine/object/skill/EffectVO.h"
#include "engine/object/skill/SubEffectVO.h"
#include "platform/xml/XmlElement.h"

#include <memory>
#include <string_view>
#include <vector>

class Effect {
public:
    explicit Effect(std::shared_ptr<const EffectVO> effect) : effect_(std::move(effect)) {}

    // Builds an effect from one effect element of skills.xml.
    static std::shared_ptr<Effect> fromXml(const qv::xml::XmlElement& element,
                                           std::string_view subEffectName = "subEffect");

    const std::shared_ptr<const EffectVO>& effect() const { return effect_; }
    // In document order.
    const std::vector<std::shared_ptr<const SubEffectVO>>& subEffects() const { return subEffects_; }
    void addSubEffect(std::shared_ptr<const SubEffectVO> sub) { subEffects_.push_back(std::move(sub)); }

private:
    std::shared_ptr<const EffectVO> effect_;
    std::vector<std::shared_ptr<const SubEffectVO>> subEffects_;
};
