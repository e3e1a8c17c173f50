#pragma once
// What the generator needs to know from the game's data files: which pictures exist,
// their cell sizes and frame tables, and enough about each unit, skill and item to
// choose how it looks. Read with our own small parser; the game reads the same files.

#include <map>
#include <string>
#include <vector>

namespace qv::assetgen {

struct MapPicture {
    int id = 0;      // map record id 200t000l
    int file = 0;    // picture id 800000xx
    int type = 0;    // map type 1..7
    int layer = 0;   // 0 side, 1 centre, 2 background
};

struct SheetRecord {
    int id = 0;
    int id2 = 0;
    int file = 0;
    int cellW = 0, cellH = 0;
    int centerX = 0, centerY = 0;
    std::vector<int> animaFrame;
    std::vector<int> atkAnimaFrame;
    int imgIcon = 0;   // buff sheets: their icon id
    std::string name;  // the data's own label, a hint for the art
};

struct EffectRecord {
    int groupId = 0;
    int groupType = 0;  // 1 melee, 2 projectile, 3 remote, 4 area
    std::string groupName;
    int resId = 0, file = 0;
    int statu = 0;      // 0 start, 1 fly, 2 hit
    int cellW = 0, cellH = 0;
    int frames = 0;     // animaFrame: the index closing a pass
    int offsetY = 0;
    std::string name;
};

struct UnitRecord {
    int id = 0, icon = 0, resId = 0, type = 0, arms = 0, race = 0;
    std::string name;  // English
    int skills[4] = {0, 0, 0, 0};  // normal, special, extra 1, extra 2
};

struct SkillRecord {
    int id = 0, icon = 0, soundId = 0, buff = 0, debuff = 0;
    std::string name, enName;
};

struct ItemRecord {
    int id = 0, icon = 0, type = 0, lv = 0, price = 0;
    std::string name;  // English
};

struct ContentData {
    std::vector<MapPicture> maps;
    std::vector<SheetRecord> roles;    // roles.xml, file order
    std::vector<EffectRecord> effects; // every effect element of skills.xml, file order
    std::vector<SheetRecord> objects;  // objs.xml then buffs.xml
    std::vector<UnitRecord> units;     // en/conf/unit.xml
    std::vector<SkillRecord> skills;   // skill.xml
    std::vector<ItemRecord> items;     // en/conf/item.xml
    bool complete = false;             // every file was there

    const UnitRecord* unitWithSheet(int sheetId) const;
    const SkillRecord* skill(int id) const;
};

// Frames the game cuts from a sheet: entry 4 of the row table when a second sheet
// continues it, else the last entry.
int cutFrameCount(const SheetRecord& sheet);

// Loads what exists; names missing or unreadable files in `problems`.
void loadContentData(const std::string& contentDir, ContentData& data, std::vector<std::string>& problems);

// Same reading rules as the game: decimal integer cut toward zero, else 0.
int readInt(const char* text);
std::vector<int> readFrameList(const char* text);

}  // namespace qv::assetgen
