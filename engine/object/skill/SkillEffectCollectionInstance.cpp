/*
 * Builds effect groups from a parsed document and stores them by id; buildGroups touches no shared
 * state, so only addGroups and fillByXml change the registry.
 */
#include "engine/object/skill/SkillEffectCollectionInstance.h"

SkillEffectCollectionInstance& SkillEffectCollectionInstance::getInstance() {
    static SkillEffectCollectionInstance instance;
    return instance;
}

std::vector<std::shared_ptr<EffectGroup>> SkillEffectCollectionInstance::buildGroups(
    const qv::xml::XmlDocument& document, std::string_view groupName) {
    std::vector<std::shared_ptr<EffectGroup>> groups;
    for (const auto& element : document.root().children(groupName)) groups.push_back(EffectGroup::fromXML(element));
    return groups;
}

// Each group is dereferenced for its key, so the vector must hold no null pointer.
void SkillEffectCollectionInstance::addGroups(const std::vector<std::shared_ptr<EffectGroup>>& groups) {
    for (const auto& group : groups) groups_.put(group->effectGroup().getId(), group);
}

void SkillEffectCollectionInstance::fillByXml(const qv::xml::XmlDocument& document, std::string_view groupName) {
    addGroups(buildGroups(document, groupName));
}
