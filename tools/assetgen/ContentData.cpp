/*
 * Reads the XML tables under conf and en/conf into flat record lists, then answers lookups that
 * link those records by id. Numeric attributes pass through readInt or readFrameList, so missing
 * or malformed numbers become zeros instead of stopping the load. A table that fails to parse adds
 * a line to the problem list and contributes no records, while the remaining tables are still
 * read. Lookups return pointers into the lists, so loading has to be finished before they are
 * used.
 */
#include "ContentData.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace qv::assetgen {

// Parses as a double and drops the fraction toward zero: "12.9" gives 12 and "-3.7" gives -3.
// Trailing text is ignored, so "7px" gives 7. Null, empty, non-numeric, infinite and NaN text all
// give 0, which callers can't tell from a real 0.
int readInt(const char* text) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || !std::isfinite(v)) return 0;
    return static_cast<int>(std::trunc(v));
}

// Empty entries between commas become 0, so later ones keep their position: "3,,8" gives 3, 0, 8.
// A trailing comma adds nothing.
std::vector<int> readFrameList(const char* text) {
    std::vector<int> out;
    if (!text || !*text) return out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(readInt(part.c_str()));
    return out;
}

// For a row list of 4, 8, 12, 16, 20, 24 this gives 24 when id2 is 0, and the fifth entry, 20,
// when a second sheet is named. With a second sheet but fewer than five rows it gives 0.
int cutFrameCount(const SheetRecord& sheet) {
    if (sheet.animaFrame.empty()) return 0;
    if (sheet.id2 != 0) return sheet.animaFrame.size() > 4 ? sheet.animaFrame[4] : 0;
    return sheet.animaFrame.back();
}

// Matches on the unit's sheet id, not its own id. Several units may share a sheet; the first in
// file order wins.
const UnitRecord* ContentData::unitWithSheet(int sheetId) const {
    for (const auto& u : units)
        if (u.resId == sheetId) return &u;
    return nullptr;
}

const SkillRecord* ContentData::skill(int id) const {
    for (const auto& s : skills)
        if (s.id == id) return &s;
    return nullptr;
}

namespace {

// pugixml yields an empty string for an absent attribute, so that reads as 0.
int attr(const pugi::xml_node& n, const char* name) { return readInt(n.attribute(name).value()); }

// load_file discards what the document held before, so nodes from the previous table must not be
// used after this call.
bool load(const std::string& path, pugi::xml_document& doc, std::vector<std::string>& problems) {
    const auto result = doc.load_file(path.c_str());
    if (!result) {
        problems.push_back(path + ": " + result.description());
        return false;
    }
    return true;
}

SheetRecord readSheet(const pugi::xml_node& n) {
    SheetRecord r;
    r.id = attr(n, "id");                         // sheet id
    r.id2 = attr(n, "id2");                       // second sheet continuing the frames
    r.file = attr(n, "imgFile");                  // picture file id
    r.cellW = attr(n, "displayW");                // cell width
    r.cellH = attr(n, "displayH");                // cell height
    r.centerX = attr(n, "centerX");               // draw offset of the frames
    r.centerY = attr(n, "centerY");
    // An absent attribute means one row ending at 0, while a present but empty one gives an empty
    // list.
    r.animaFrame = n.attribute("animaFrame") ? readFrameList(n.attribute("animaFrame").value())
                                             : std::vector<int>{0};  // last frame of each row
    r.atkAnimaFrame = readFrameList(n.attribute("atkAnimaFrame").value());  // combo steps
    r.imgIcon = attr(n, "imgIcon");               // buff icon
    r.name = n.attribute("name").value();
    return r;
}

}  // namespace

// Appends to the lists without clearing them, so a second call on the same data would duplicate
// its records.
void loadContentData(const std::string& dir, ContentData& data, std::vector<std::string>& problems) {
    // The caller may pass in earlier problems; only those added from here on count against
    // completeness.
    const std::size_t before = problems.size();
    pugi::xml_document doc;
    if (load(dir + "/conf/maps.xml", doc, problems)) {
        // The values are matched to the record's fields by position, so their order matters.
        for (auto n : doc.document_element().children("map"))
            data.maps.push_back({attr(n, "id"), attr(n, "imgFile"), attr(n, "type"), attr(n, "layer")});
    }
    if (load(dir + "/conf/roles.xml", doc, problems)) {
        for (auto n : doc.document_element().children("resImg")) data.roles.push_back(readSheet(n));
    }
    if (load(dir + "/conf/skills.xml", doc, problems)) {
        for (auto g : doc.document_element().children("effectGroup")) {
            for (auto e : g.children("effect")) {
                EffectRecord r;
                // Group values are copied onto every effect, so each record stands alone; a group
                // without effects leaves no trace.
                r.groupId = attr(g, "id");
                r.groupType = attr(g, "type");  // hit kind
                r.groupName = g.attribute("name").value();
                r.resId = attr(e, "resId");     // effect sheet id
                r.file = attr(e, "imgFile");
                r.statu = attr(e, "statu");     // phase
                r.cellW = attr(e, "displayW");
                r.cellH = attr(e, "displayH");
                // Read as a single number, unlike the lists in readSheet: "6,12" would give 6.
                r.frames = attr(e, "animaFrame");  // one entry: frames of a pass
                r.offsetY = attr(e, "offsetY");
                r.name = e.attribute("name").value();
                data.effects.push_back(r);
            }
        }
    }
    // Both tables go into one list, objects first and buffs after them.
    for (const char* file : {"/conf/objs.xml", "/conf/buffs.xml"}) {
        if (load(dir + file, doc, problems)) {
            for (auto n : doc.document_element().children("resImg")) data.objects.push_back(readSheet(n));
        }
    }
    if (load(dir + "/conf/skill.xml", doc, problems)) {
        for (auto n : doc.document_element().children("obj")) {
            SkillRecord r;
            r.id = attr(n, "id");
            r.icon = attr(n, "icon");        // button picture
            r.soundId = attr(n, "soundId");
            r.buff = attr(n, "buff");
            r.debuff = attr(n, "debuff");
            r.name = n.attribute("name").value();
            r.enName = n.attribute("enName").value();
            data.skills.push_back(r);
        }
    }
    if (load(dir + "/en/conf/unit.xml", doc, problems)) {
        for (auto n : doc.document_element().children("obj")) {
            UnitRecord r;
            r.id = attr(n, "id");
            r.icon = attr(n, "icon");        // portrait
            r.resId = attr(n, "resid");      // role sheet
            r.type = attr(n, "type");        // 0 hero, 1 normal, 2 elite, 3 lord
            r.arms = attr(n, "arms");        // class
            r.race = attr(n, "race");
            r.name = n.attribute("name").value();
            // The slots are fixed by position, and a skill the unit lacks stays in its slot as 0.
            r.skills[0] = attr(n, "SkillNor");
            r.skills[1] = attr(n, "SkillSpl");
            r.skills[2] = attr(n, "SkillEx1");
            r.skills[3] = attr(n, "SkillEx2");
            data.units.push_back(r);
        }
    }
    if (load(dir + "/en/conf/item.xml", doc, problems)) {
        for (auto n : doc.document_element().children("obj")) {
            ItemRecord r;
            r.id = attr(n, "id");
            r.icon = attr(n, "icon");        // item picture
            r.type = attr(n, "type");        // 1..5 equipment, 9 consumable
            r.lv = attr(n, "lv");
            r.price = attr(n, "price");
            r.name = n.attribute("name").value();
            data.items.push_back(r);
        }
    }
    // Reflects only tables that failed to load; attributes that fell back to 0 don't clear it.
    data.complete = problems.size() == before;
}

}  // namespace qv::assetgen
