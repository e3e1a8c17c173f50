#pragma once
// The one registry of effect groups, filled from skills.xml at start-up and kept for the
// run. A skill's group has the skill's id.
//
// Only getInstance makes the instance: the constructor is private, so any other attempt
// does not compile.

#include "engine/object/skill/EffectGroup.h"
#include "engine/utils/HashMap.h"
#include "platform/xml/XmlDocument.h"

#include <memory>
#include <string_view>
#include <vector>

class SkillEffectCollectionInstance {
public:
    static SkillEffectCollectionInstance& getInstance();

    // Builds every group element directly under the root, in document order; a later
    // group of the same id replaces the earlier one.
    void fillByXml(const qv::xml::XmlDocument& document, std::string_view groupName = "effectGroup");
    // Builds the groups of a document without registering them (the loader's staging copy).
    static std::vector<std::shared_ptr<EffectGroup>> buildGroups(const qv::xml::XmlDocument& document,
                                                                 std::string_view groupName = "effectGroup");
    // Registers groups built by buildGroups.
    void addGroups(const std::vector<std::shared_ptr<EffectGroup>>& groups);

    // The group of that id, or null (also before skills.xml is parsed).
    std::shared_ptr<EffectGroup> getEffectById(int id) const { return groups_.getValue(id); }
    std::size_t size() const { return groups_.getLength(); }

    // Forgets every group (a new run, a test).
    void reset() { groups_.clear(); }

    SkillEffectCollectionInstance(const SkillEffectCollectionInstance&) = delete;
    SkillEffectCollectionInstance& operator=(const SkillEffectCollectionInstance&) = delete;

private:
    SkillEffectCollectionInstance() = default;

    HashMap<std::shared_ptr<EffectGroup>> groups_;
};
