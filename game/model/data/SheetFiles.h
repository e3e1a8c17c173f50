#pragma once
// The picture files of the data (maps.xml, roles.xml, objs.xml, buffs.xml and the sheet
// part of skills.xml), each read into new records in document order. Nothing here touches
// a registry: ResInfo applies what these return.

#include "engine/object/ResImgVO.h"
#include "engine/utils/HashMap.h"
#include "platform/xml/XmlDocument.h"

#include <memory>
#include <vector>

namespace sheet_files {

using Records = std::vector<std::shared_ptr<ResImgVO>>;

Records parseMaps(const qv::xml::XmlDocument& document);
Records parseRoles(const qv::xml::XmlDocument& document);
Records parseObjs(const qv::xml::XmlDocument& document);
Records parseBuffs(const qv::xml::XmlDocument& document);
// One record per effect sheet not yet described: neither in `known` nor met earlier in
// the document, so the first description of a sheet wins.
Records parseSkillSheets(const qv::xml::XmlDocument& document, const HashMap<std::shared_ptr<ResImgVO>>& known);

}  // namespace sheet_files
