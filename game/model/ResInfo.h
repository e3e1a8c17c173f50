#pragma once
// The registries of the records read from the ten data files, each keyed by id and
// traversed in file order, and the list of files the start-up chain loads.
//
// Each setter reads its whole file into new records first and only then puts them into
// the registry, so a file that cannot be taken leaves every registry as it was.

#include "engine/object/ResImgVO.h"
#include "engine/object/skill/SkillVO.h"
#include "engine/utils/HashMap.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/RoleVO.h"
#include "game/model/record/TroopVO.h"
#include "platform/xml/XmlDocument.h"

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>

class ResInfo {
public:
    template <class V>
    using Registry = HashMap<std::shared_ptr<V>>;
    using FileEntry = std::pair<int, std::string>;  // [file id, file name]

    // The files still to load at start-up, in order; the chain takes them off the front.
    static std::deque<FileEntry>& getXmlList() { return xmlList_; }
    // File ids read from the language folder.
    static const std::set<int>& getLangList() { return langList_; }

    static Registry<ResImgVO>& getResImgList() { return resImgList_; }
    static void setResImgList(Registry<ResImgVO> v) { resImgList_ = std::move(v); }
    static Registry<RoleVO>& getRoleVOList() { return roleVOList_; }
    static void setRoleVOList(Registry<RoleVO> v) { roleVOList_ = std::move(v); }
    static Registry<ResImgVO>& getMapList() { return mapList_; }
    static void setMapList(Registry<ResImgVO> v) { mapList_ = std::move(v); }
    static Registry<SkillVO>& getSkillInfoList() { return skillInfoList_; }
    static void setSkillInfoList(Registry<SkillVO> v) { skillInfoList_ = std::move(v); }
    static Registry<TroopVO>& getTroopList() { return troopList_; }
    static void setTroopList(Registry<TroopVO> v) { troopList_ = std::move(v); }
    static Registry<ResImgVO>& getObjsList() { return objsList_; }
    static void setObjsList(Registry<ResImgVO> v) { objsList_ = std::move(v); }
    static Registry<EquipVO>& getEquips() { return equips_; }
    static void setEquips(Registry<EquipVO> v) { equips_ = std::move(v); }
    // The whole skills.xml document, kept for the scene preloading.
    static const std::shared_ptr<const qv::xml::XmlDocument>& getSkills() { return skills_; }
    static void setSkills(std::shared_ptr<const qv::xml::XmlDocument> v) { skills_ = std::move(v); }

    // The parsers, one per file. setEquips may throw DataFileError; nothing changes then.
    static void setMaps(const qv::xml::XmlDocument& document);
    static void setRoles(const qv::xml::XmlDocument& document);
    // Keeps the document and registers the effect sheets not described yet.
    static void setSkillResImg(std::shared_ptr<const qv::xml::XmlDocument> document);
    static void setUnitInfo(const qv::xml::XmlDocument& document);
    static void setSkillInfo(const qv::xml::XmlDocument& document);
    static void setTroopList(const qv::xml::XmlDocument& document);
    static void setObjs(const qv::xml::XmlDocument& document);
    static void setBuffs(const qv::xml::XmlDocument& document);
    static void setEquips(const qv::xml::XmlDocument& document);
    static void setPlots(const qv::xml::XmlDocument& document);

    // Every map record of that type under its layer, a later one replacing an earlier.
    static Registry<ResImgVO> getMapsByType(int type);
    static std::shared_ptr<ResImgVO> getResImgVO(const std::string& id) { return resImgList_.getValue(id); }
    static void setResImgVO(std::shared_ptr<ResImgVO> vo);

    // Empty registries and the full file list (a new run, a test).
    static void reset();

private:
    static std::deque<FileEntry> initialXmlList();

    inline static std::deque<FileEntry> xmlList_ = initialXmlList();
    inline static const std::set<int> langList_{4, 9, 10};
    inline static Registry<ResImgVO> resImgList_;
    inline static Registry<RoleVO> roleVOList_;
    inline static Registry<ResImgVO> mapList_;
    inline static Registry<SkillVO> skillInfoList_;
    inline static Registry<TroopVO> troopList_;
    inline static Registry<ResImgVO> objsList_;
    inline static Registry<EquipVO> equips_;
    inline static std::shared_ptr<const qv::xml::XmlDocument> skills_;
};
