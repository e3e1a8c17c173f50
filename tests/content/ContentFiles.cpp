/*
 * Finds and loads the XML data files, turns attribute text into numbers and lists, and checks a
 * parsed tree against a table of grammars. The strict readers return nothing for malformed text,
 * and the checker turns that into a problem line. intAttr and framesAttr use the same readers but
 * fall back to 0 or an empty list, so they cannot tell a bad value from a missing one. Run
 * checkGrammar wherever that difference matters. The checker collects problems and carries on, so
 * one run reports them together.
 */
#include "content/ContentFiles.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace content {

std::string contentPath(const std::string& relative) {
    return std::string(QUORVANE_SOURCE_DIR) + "/content/" + relative;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The language folder sits above conf: "unit.xml" with "zh" gives assets/zh/conf/unit.xml, and
// without a language maps.xml gives assets/conf/maps.xml.
std::string assetPath(const std::string& file, const std::string& language) {
    return contentPath("assets/" + (language.empty() ? std::string() : language + "/") + "conf/" + file);
}

// Reports failure by returning false with a text in *error and leaves it to the caller to fail the
// test; on success *error is not touched. out.root is a handle into out.doc, so nodes taken from
// it last only until the same Document is loaded again or destroyed.
bool load(Document& out, const std::string& path, std::string* error) {
    const pugi::xml_parse_result result = out.doc.load_file(path.c_str());
    if (!result) {
        *error = path + ": " + result.description() + " at offset " + std::to_string(result.offset);
        return false;
    }
    out.root = out.doc.document_element();
    if (!out.root) {
        *error = path + ": no root element";
        return false;
    }
    return true;
}

// The whole text must be one number that fits an int. "1.9" stops at the point, so ptr is not at
// the end and nothing is returned; a leading space or plus sign and an overflowing value are
// refused too.
std::optional<int> toInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Keeps empty pieces, so callers can decide whether they are faults. An empty text gives no pieces
// at all.
static std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline reports no last piece when the text ends in a separator. Adding it here makes "3,9,"
    // three pieces, so toFrames refuses the trailing comma.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// An empty piece is not a number, so "3,,9" yields nothing. An empty text is refused as well: a
// frame list has at least one entry.
std::optional<std::vector<int>> toFrames(const std::string& text) {
    std::vector<int> frames;
    for (const std::string& part : split(text, ',')) {
        const auto value = toInt(part);
        if (!value) return std::nullopt;
        frames.push_back(*value);
    }
    if (frames.empty()) return std::nullopt;
    return frames;
}

// More lenient than toFrames about separators: empty parts are skipped, so "81002:10;;" is one
// pair and an empty text is a valid empty list. A part needs exactly one colon with a number on
// both sides; one bad part rejects the whole list. Repeated ids are kept in order.
std::optional<std::vector<std::pair<int, int>>> toAttributes(const std::string& text) {
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& part : split(text, ';')) {
        if (part.empty()) continue;
        const std::vector<std::string> pieces = split(part, ':');
        if (pieces.size() != 2) return std::nullopt;
        const auto id = toInt(pieces[0]);
        const auto value = toInt(pieces[1]);
        if (!id || !value) return std::nullopt;
        pairs.emplace_back(*id, *value);
    }
    return pairs;
}

namespace {

// Shorthands for the table below. The flag decides only whether the attribute must be present; an
// optional one is still checked when it is written.
AttributeRule I{Kind::Int, false};
AttributeRule IR{Kind::Int, true};
AttributeRule T{Kind::Text, false};
AttributeRule TR{Kind::Text, true};
AttributeRule FR{Kind::Frames, true};
AttributeRule F{Kind::Frames, false};
AttributeRule AL{Kind::AttributeList, false};

// Built on the first call and kept until the program ends, so the references that ruleOf hands out
// stay valid. A new attribute or element in a data file has to be entered here, or the checker
// reports it as unknown.
const std::map<std::string, FileRule>& rules() {
    static const std::map<std::string, FileRule> all = [] {
        std::map<std::string, FileRule> r;
        r["maps.xml"] = {"maps", {{"map", {{"id", IR}, {"imgFile", IR}, {"type", IR}, {"layer", IR}, {"name", T}}, {}}}};
        r["roles.xml"] = {"res",
                          {{"resImg",
                            {{"id", IR}, {"id2", I}, {"imgFile", IR}, {"displayW", IR}, {"displayH", IR},
                             {"animaFrame", FR}, {"atkAnimaFrame", F}, {"centerX", I}, {"centerY", I},
                             {"name", T}, {"offsetX", I}, {"offsetY", I}},
                            {}}}};
        const ElementRule subEffect{"subEffect", {{"id", IR}, {"offsetX", I}, {"offsetY", I}, {"startDelay", I}}, {}};
        // animaFrame is a single number here, unlike the frame lists in roles.xml, objs.xml and
        // buffs.xml, so "4,8" is a fault in an effect.
        const ElementRule effect{"effect",
                                 {{"resId", IR}, {"imgFile", IR}, {"statu", IR}, {"animaFrame", IR}, {"loop", IR},
                                  {"playSpeed", IR}, {"startDelay", I}, {"offsetX", I}, {"offsetY", I},
                                  {"displayW", IR}, {"displayH", IR}, {"colorTransR", I}, {"colorTransG", I},
                                  {"colorTransB", I}, {"zIndex", I}, {"blendMode", T}, {"name", T}},
                                 {subEffect}};
        r["skills.xml"] = {"root", {{"effectGroup", {{"id", IR}, {"type", IR}, {"name", T}}, {effect}}}};
        r["unit.xml"] = {"Objects",
                         {{"obj",
                           {{"id", IR}, {"name", TR}, {"icon", IR}, {"resid", IR}, {"type", IR}, {"arms", IR},
                            {"race", IR}, {"level", IR}, {"atk", IR}, {"magic", IR}, {"defence", IR}, {"hlp", IR},
                            {"speed", IR}, {"evasion", IR}, {"crkb", IR}, {"price", IR}, {"SkillNor", IR},
                            {"SkillSpl", IR}, {"SkillEx1", IR}, {"SkillEx2", IR}, {"desc", T}, {"dander", T},
                            {"scriptID", T}, {"effect", T}, {"moveMode", T}},
                           {}}}};
        r["skill.xml"] = {"Objects",
                          {{"obj",
                            {{"id", IR}, {"name", TR}, {"enName", TR}, {"icon", IR}, {"EffectID", IR}, {"Dist", IR},
                             {"CD", IR}, {"mpCast", IR}, {"hitCast", IR}, {"levelUpCast", IR}, {"actionMode", IR},
                             {"buff", IR}, {"debuff", IR}, {"soundId", IR}, {"desc", T}, {"species", T},
                             {"AType", T}, {"cType", T}, {"SType", T}, {"Ttype", T}, {"Sharp", T}, {"dndCast", T}},
                            {}}}};
        r["levels.xml"] = {"Troops",
                           {{"Troop",
                             {{"id", IR}, {"level", IR}, {"troopCount", IR}, {"sceneCount", IR}, {"mapId", IR},
                              {"formation", T}, {"isBoss", T}, {"icon", T}, {"name", T}, {"arms", T},
                              {"armsType", T}, {"swaprate", T}},
                             {{"Unit", {{"id", IR}, {"type", IR}, {"num", T}}, {}}}}}};
        const std::map<std::string, AttributeRule> objAttributes{
            {"id", IR}, {"imgFile", IR}, {"displayW", IR}, {"displayH", IR}, {"animaFrame", FR},
            {"centerX", I}, {"centerY", I}, {"name", T}, {"offsetX", I}, {"offsetY", I}};
        r["objs.xml"] = {"res", {{"resImg", objAttributes, {}}}};
        // Copied from the objs.xml attributes so that the two stay alike; a buff record
        // additionally must name an icon.
        auto buffAttributes = objAttributes;
        buffAttributes["imgIcon"] = IR;
        r["buffs.xml"] = {"res", {{"resImg", buffAttributes, {}}}};
        r["item.xml"] = {"Objects",
                         {{"obj",
                           {{"id", IR}, {"name", TR}, {"desc", TR}, {"icon", IR}, {"type", IR}, {"lv", IR},
                            {"price", IR}, {"expropertie", AL}},
                           {}}}};
        // Two shapes share the element name story. Which one applies depends on the parent: a
        // scene's line also needs a speaker and a direction, an opening line does not.
        const ElementRule openingStory{"story", {{"id", IR}, {"content", TR}}, {}};
        const ElementRule sceneStory{"story", {{"id", IR}, {"roleId", IR}, {"direction", IR}, {"content", TR}}, {}};
        r["plots.xml"] = {"plots",
                          {{"opening", {}, {openingStory}},
                           {"storys", {}, {{"level", {{"id", IR}}, {{"scene", {{"id", IR}, {"stat", IR}}, {sceneStory}}}}}}}};
        return r;
    }();
    return all;
}

// Checks one element and then calls itself for its children, with where growing into a path such
// as maps/map[2]. The grammar sets no number of children, so an element that is absent or repeated
// is not a problem.
void checkElement(const pugi::xml_node& node, const ElementRule& rule, const std::string& where,
                  std::vector<std::string>& problems) {
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const auto found = rule.attributes.find(attribute.name());
        if (found == rule.attributes.end()) {
            problems.push_back(where + ": unknown attribute " + attribute.name());
            continue;
        }
        const std::string value = attribute.value();
        bool ok = true;
        switch (found->second.kind) {
            case Kind::Int: ok = toInt(value).has_value(); break;
            case Kind::Frames: ok = toFrames(value).has_value(); break;
            case Kind::AttributeList: ok = toAttributes(value).has_value(); break;
            // Text can be wrong in one way only: a required one that is present but empty.
            case Kind::Text: ok = !(found->second.required && value.empty()); break;
        }
        if (!ok) problems.push_back(where + ": bad " + attribute.name() + "=\"" + value + "\"");
    }
    // A second pass, because the first sees only attributes that are there. A malformed required
    // attribute is present, so it is reported as bad and not also as missing.
    for (const auto& [name, attributeRule] : rule.attributes) {
        if (attributeRule.required && !node.attribute(name.c_str()))
            problems.push_back(where + ": missing " + name);
    }
    int index = 0;
    for (const pugi::xml_node& child : node.children()) {
        // Skipped before the count, so a comment does not shift the numbers in the reports. The
        // parser drops whitespace between elements by default, so indentation does not count as
        // stray text.
        if (child.type() == pugi::node_comment) continue;
        ++index;
        const std::string childWhere = where + "/" + child.name() + "[" + std::to_string(index) + "]";
        if (child.type() != pugi::node_element) {
            problems.push_back(where + ": stray text");
            continue;
        }
        const ElementRule* childRule = nullptr;
        for (const ElementRule& candidate : rule.children)
            if (candidate.name == child.name()) childRule = &candidate;
        if (!childRule) {
            problems.push_back(childWhere + ": element not read by the game");
            continue;
        }
        checkElement(child, *childRule, childWhere, problems);
    }
}

}  // namespace

// An unknown file name throws std::out_of_range.
const FileRule& ruleOf(const std::string& fileName) { return rules().at(fileName); }

std::vector<std::string> checkGrammar(const pugi::xml_node& root, const FileRule& rule) {
    std::vector<std::string> problems;
    if (rule.root != root.name()) problems.push_back(std::string("root is ") + root.name() + ", not " + rule.root);
    // The root gets a rule without attributes, so one written on it is reported as unknown. The
    // children are checked even when the root's name is wrong.
    checkElement(root, ElementRule{rule.root, {}, rule.children}, rule.root, problems);
    return problems;
}

// A missing attribute reads as empty text in pugixml, which toInt refuses, so it gives 0 just as a
// malformed one does.
int intAttr(const pugi::xml_node& node, const char* name) { return toInt(node.attribute(name).value()).value_or(0); }

std::vector<int> framesAttr(const pugi::xml_node& node, const char* name) {
    return toFrames(node.attribute(name).value()).value_or(std::vector<int>{});
}

std::string join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace content
