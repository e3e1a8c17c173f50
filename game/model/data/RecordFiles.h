#pragma once
// The record files of the data (unit.xml, skill.xml, levels.xml, item.xml, plots.xml),
// each read into new records in document order without touching a registry.

#include "engine/object/skill/SkillVO.h"
#include "game/model/PlotInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/RoleVO.h"
#include "game/model/record/TroopVO.h"
#include "platform/xml/XmlDocument.h"

#include <memory>
#include <vector>

namespace record_files {

// Each unit's level and experience come from the profile's hero record (made if missing).
std::vector<std::shared_ptr<RoleVO>> parseUnits(const qv::xml::XmlDocument& document);
std::vector<std::shared_ptr<SkillVO>> parseSkills(const qv::xml::XmlDocument& document);
// A new stage registry: troop id to stage, a repeated id keeping the later element.
HashMap<std::shared_ptr<TroopVO>> parseTroops(const qv::xml::XmlDocument& document);
// Throws DataFileError naming the item and the malformed attribute list.
std::vector<std::shared_ptr<EquipVO>> parseItems(const qv::xml::XmlDocument& document);

struct Plots {
    PlotInfo::StoryList openingStory;
    HashMap<std::shared_ptr<PlotInfo::SceneStories>> levelStory;
};
Plots parsePlots(const qv::xml::XmlDocument& document);

}  // namespace record_files
