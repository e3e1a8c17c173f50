/*
 * Fills the registries from XML documents: each setter has sheet_files or record_files build new
 * records and then stores them. Troops and plots are swapped whole, while the other setters merge
 * into their registry by id. Load order matters in two places, since the skill sheets are parsed
 * against the sheets registered so far and the buff sheets go on top of the object sheets.
 */
#include "game/model/ResInfo.h"

#include "engine/conf/AssetsConst.h"
#include "game/model/ItemInfo.h"
#include "game/model/PlotInfo.h"
#include "game/model/data/RecordFiles.h"
#include "game/model/data/SheetFiles.h"

namespace {
// The records are dereferenced unchecked, so the list must hold no null.
void putAll(ResInfo::Registry<ResImgVO>& registry, const sheet_files::Records& records) {
    for (const auto& record : records) registry.put(record->getId(), record);
}
}  // namespace

// Roles stand before skills because setSkillResImg reads resImgList_, and objs before buffs so
// that the buff sheet wins an id they share.
std::deque<ResInfo::FileEntry> ResInfo::initialXmlList() {
    return {{AssetsConst::MAPS_ID, "maps.xml"},   {AssetsConst::ROLES_ID, "roles.xml"},
            {AssetsConst::SKILLS_ID, "skills.xml"}, {AssetsConst::UNIT_ID, "unit.xml"},
            {AssetsConst::SKILL_INFO_ID, "skill.xml"}, {AssetsConst::TROOPS_ID, "levels.xml"},
            {AssetsConst::OBJS_ID, "objs.xml"},   {AssetsConst::BUFFS_ID, "buffs.xml"},
            {AssetsConst::ITEM_ID, "item.xml"},   {AssetsConst::PLOTS_ID, "plots.xml"}};
}

void ResInfo::setMaps(const qv::xml::XmlDocument& document) { putAll(mapList_, sheet_files::parseMaps(document)); }

void ResInfo::setRoles(const qv::xml::XmlDocument& document) {
    putAll(resImgList_, sheet_files::parseRoles(document));
}

void ResInfo::setSkillResImg(std::shared_ptr<const qv::xml::XmlDocument> document) {
    if (!document) return;
    // Parsing comes before the move below, which leaves document null.
    auto sheets = sheet_files::parseSkillSheets(*document, resImgList_);
    skills_ = std::move(document);
    putAll(resImgList_, sheets);
}

void ResInfo::setUnitInfo(const qv::xml::XmlDocument& document) {
    // A unit the file lacks keeps its old record; a unit it has keeps its place.
    for (const auto& unit : record_files::parseUnits(document)) roleVOList_.put(unit->getRoleId(), unit);
}

void ResInfo::setSkillInfo(const qv::xml::XmlDocument& document) {
    for (const auto& skill : record_files::parseSkills(document)) skillInfoList_.put(skill->getId(), skill);
}

// A troop that the new document lacks is gone afterwards, unlike a unit or a skill.
void ResInfo::setTroopList(const qv::xml::XmlDocument& document) { troopList_ = record_files::parseTroops(document); }

void ResInfo::setObjs(const qv::xml::XmlDocument& document) { putAll(objsList_, sheet_files::parseObjs(document)); }

// A buff sheet replaces an object sheet of the same id.
void ResInfo::setBuffs(const qv::xml::XmlDocument& document) { putAll(objsList_, sheet_files::parseBuffs(document)); }

void ResInfo::setEquips(const qv::xml::XmlDocument& document) {
    auto items = record_files::parseItems(document);  // throws before anything changes
    ItemInfo::initEquipList();
    // The store list was just emptied but equips_ was not: an item known only from an earlier
    // document can still be looked up by id, yet is no longer listed.
    for (auto& item : items) {
        equips_.put(item->getId(), item);
        ItemInfo::equipList.push_back(std::move(item));
    }
}

void ResInfo::setPlots(const qv::xml::XmlDocument& document) {
    auto plots = record_files::parsePlots(document);
    PlotInfo::initPlotList();
    PlotInfo::openingStory = std::move(plots.openingStory);
    PlotInfo::levelStory = std::move(plots.levelStory);
}

// The returned registry is new, but its records are the ones mapList_ holds, so a change to a
// record shows in both.
ResInfo::Registry<ResImgVO> ResInfo::getMapsByType(int type) {
    Registry<ResImgVO> layers;
    mapList_.forEach([&](const std::string&, std::shared_ptr<ResImgVO>& map) {
        if (map && map->getType() == type) layers.put(map->getLayer(), map);
    });
    return layers;
}

void ResInfo::setResImgVO(std::shared_ptr<ResImgVO> vo) {
    if (vo) resImgList_.put(vo->getId(), vo);
}

// The store list and the story lines live in ItemInfo and PlotInfo and stay until setEquips and
// setPlots replace them.
void ResInfo::reset() {
    xmlList_ = initialXmlList();
    resImgList_.clear();
    roleVOList_.clear();
    mapList_.clear();
    skillInfoList_.clear();
    troopList_.clear();
    objsList_.clear();
    equips_.clear();
    skills_.reset();
}
