#pragma once
// What a skill draws: its hit kind and at most one effect per phase (start, flight, hit).

#include "engine/object/skill/Effect.h"
#include "engine/object/skill/EffectGroupVO.h"

#include <memory>
#include <string_view>
#include <vector>

class EffectGroup {
public:
    explicit EffectGroup(EffectGroupVO header) : effectGroup_(header) {}

    // Builds a group from one effectGroup element; a second effect of a phase is dropped.
    static std::shared_ptr<EffectGroup> fromXML(const qv::xml::XmlElement& element,
                                                std::string_view effectName = "effect");

    const EffectGroupVO& effectGroup() const { return effectGroup_; }
    // The effects in the order they were added.
    const std::vector<std::shared_ptr<Effect>>& effects() const { return effects_; }

    // Adds the effect unless the group already holds one of its phase.
    void addEffect(std::shared_ptr<Effect> effect);
    // The group's effect of that phase, or null.
    std::shared_ptr<Effect> getEffect(int phase) const;

private:
    EffectGroupVO effectGroup_;
    std::vector<std::shared_ptr<Effect>> effects_;
};
