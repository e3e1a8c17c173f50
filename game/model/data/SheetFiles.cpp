#include "game/model/data/SheetFiles.h"

#include "game/model/data/FrameList.h"

#include <set>

namespace sheet_files {
namespace {

constexpr int kMapPicture = 0;
constexpr int kRoleSheet = 1;
constexpr int kObjectSheet = 2;

using bounded::RecordPlace;
using qv::xml::XmlElement;

// maps.xml <map>; name is not read.
std::shared_ptr<ResImgVO> readMap(const RecordPlace& place) {
    const XmlElement& e = place.element;
    auto vo = std::make_shared<ResImgVO>();
    vo->setResType(kMapPicture);
    vo->setId(e.intAttribute("id"));          // map id
    vo->setIcon(e.intAttribute("imgFile"));   // picture file id
    vo->setType(e.intAttribute("type"));      // map type 1 to 7, named by a troop's mapId
    vo->setLayer(e.intAttribute("layer"));    // 0 front edge, 1 front centre, 2 background
    return vo;
}

// The attributes that role, object and buff sheets share; name, offsetX, offsetY are not read.
std::shared_ptr<ResImgVO> readSheet(const RecordPlace& place, int resType) {
    const XmlElement& e = place.element;
    auto vo = std::make_shared<ResImgVO>();
    vo->setResType(resType);
    vo->setId(e.intAttribute("id"));                             // sheet resource id
    vo->setIcon(e.intAttribute("imgFile"));                      // picture file id
    vo->setDisplayW(e.intAttribute("displayW"));                 // frame cell size
    vo->setDisplayH(e.intAttribute("displayH"));
    vo->setAnimaFrame(frame_list::rowTable(place, "animaFrame"));  // per row its last frame; absent: [0]
    vo->setCenterX(e.intAttribute("centerX"));                   // drawing offsets of the frames
    vo->setCenterY(e.intAttribute("centerY"));
    return vo;
}

Records readAll(const qv::xml::XmlDocument& document, const char* name,
                std::shared_ptr<ResImgVO> (*read)(const RecordPlace&)) {
    Records records;
    for (const auto& element : document.root().children(name))
        records.push_back(read(RecordPlace{document, element, records.size() + 1}));
    return records;
}

}  // namespace

Records parseMaps(const qv::xml::XmlDocument& document) { return readAll(document, "map", readMap); }

Records parseRoles(const qv::xml::XmlDocument& document) {
    return readAll(document, "resImg", [](const RecordPlace& place) {
        auto vo = readSheet(place, kRoleSheet);
        vo->setId2(place.element.intAttribute("id2"));                          // continuing sheet; 0 none
        vo->setAtkAnimaFrame(frame_list::comboTable(place, "atkAnimaFrame"));   // combo steps; only where given
        return vo;
    });
}

Records parseObjs(const qv::xml::XmlDocument& document) {
    return readAll(document, "resImg", [](const RecordPlace& place) { return readSheet(place, kObjectSheet); });
}

Records parseBuffs(const qv::xml::XmlDocument& document) {
    return readAll(document, "resImg", [](const RecordPlace& place) {
        auto vo = readSheet(place, kObjectSheet);
        vo->setImgIcon(place.element.intAttribute("imgIcon"));  // the buff's icon picture id
        return vo;
    });
}

Records parseSkillSheets(const qv::xml::XmlDocument& document, const HashMap<std::shared_ptr<ResImgVO>>& known) {
    Records records;
    std::set<int> seen;
    std::size_t number = 0;
    for (const auto& group : document.root().children("effectGroup")) {
        for (const auto& e : group.children("effect")) {
            ++number;
            const int id = e.intAttribute("resId");  // effect sheet resource id
            if (known.containsKey(id) || !seen.insert(id).second) continue;
            auto vo = std::make_shared<ResImgVO>();
            vo->setResType(kRoleSheet);
            vo->setId(id);
            vo->setIcon(e.intAttribute("imgFile"));                    // picture file id
            vo->setDisplayW(e.intAttribute("displayW"));               // frame cell size
            vo->setDisplayH(e.intAttribute("displayH"));
            // one entry for effects
            vo->setAnimaFrame(frame_list::rowTable(RecordPlace{document, e, number, "resId"}, "animaFrame"));
            records.push_back(std::move(vo));
        }
    }
    return records;
}

}  // namespace sheet_files
