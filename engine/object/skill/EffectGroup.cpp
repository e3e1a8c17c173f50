#include "engine/object/skill/EffectGroup.h"

std::shared_ptr<EffectGroup> EffectGroup::fromXML(const qv::xml::XmlElement& element, std::string_view effectName) {
    // id: the group id, equal to its skill's id; type: the hit kind 1 to 4; name is not read.
    auto group = std::make_shared<EffectGroup>(EffectGroupVO(element.intAttribute("id"), element.intAttribute("type")));
    for (const auto& effectElement : element.children(effectName)) group->addEffect(Effect::fromXml(effectElement));
    return group;
}

void EffectGroup::addEffect(std::shared_ptr<Effect> effect) {
    if (!effect || !effect->effect()) return;
    if (getEffect(effect->effect()->getStatu())) return;
    effects_.push_back(std::move(effect));
}

std::shared_ptr<Effect> EffectGroup::getEffect(int phase) const {
    for (const auto& effect : effects_)
        if (effect->effect()->getStatu() == phase) return effect;
    return nullptr;
}
