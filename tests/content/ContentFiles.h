// Reading the authored data files and text bundles in the content tests, and the element and
// attribute grammar every data file must follow.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace content {

inline const std::vector<std::string> kLanguages = {"en", "zh", "tw"};
inline const std::vector<std::string> kCommonFiles = {"maps.xml",  "roles.xml", "skills.xml", "skill.xml",
                                                      "levels.xml", "objs.xml",  "buffs.xml"};
inline const std::vector<std::string> kLanguageFiles = {"unit.xml", "item.xml", "plots.xml"};

// Path below the source tree's content folder, e.g. "assets/conf/maps.xml".
std::string contentPath(const std::string& relative);
std::string readFile(const std::string& path);

// "conf/maps.xml" or "zh/conf/unit.xml" below content/assets.
std::string assetPath(const std::string& file, const std::string& language = "");

// A parsed data file; fails the calling test when the file is missing or malformed.
struct Document {
    pugi::xml_document doc;
    pugi::xml_node root;
};
bool load(Document& out, const std::string& path, std::string* error);

// Strict readings of the attribute forms the data uses.
std::optional<int> toInt(const std::string& text);
std::optional<std::vector<int>> toFrames(const std::string& text);
// Attribute list "81002:10;81001:10": pairs in order, or nothing when a part is malformed.
std::optional<std::vector<std::pair<int, int>>> toAttributes(const std::string& text);

enum class Kind { Int, Text, Frames, AttributeList };

struct AttributeRule {
    Kind kind;
    bool required;
};

struct ElementRule {
    std::string name;
    std::map<std::string, AttributeRule> attributes;
    std::vector<ElementRule> children;
};

// The grammar of one data file: its root element's name and its children.
struct FileRule {
    std::string root;
    std::vector<ElementRule> children;
};

// The grammar of a data file by name ("maps.xml", "unit.xml", ...).
const FileRule& ruleOf(const std::string& fileName);

// Every place where the document breaks its grammar, as readable lines.
std::vector<std::string> checkGrammar(const pugi::xml_node& root, const FileRule& rule);

int intAttr(const pugi::xml_node& node, const char* name);
std::vector<int> framesAttr(const pugi::xml_node& node, const char* name);

std::string join(const std::vector<std::string>& lines);

}  // namespace content
