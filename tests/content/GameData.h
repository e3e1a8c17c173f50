// The authored data, loaded once into plain tables for the cross-file checks.
#pragma once

#include "content/ContentFiles.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content {

struct Sheet {
    int id = 0, w = 0, h = 0;
    std::vector<int> frames, combo;
};
struct EffectUse {
    int resId = 0, statu = 0, frames = 0, loop = 0, w = 0, h = 0;
    std::vector<int> borrowed;  // groups named by sub-effects
};
struct Group {
    int id = 0, type = 0;
    std::vector<EffectUse> effects;
};
struct Skill {
    int id = 0, effectId = 0, icon = 0, dist = 0, cd = 0, mp = 0, buff = 0, debuff = 0, sound = 0, mode = 0;
};
struct Unit {
    int id = 0, icon = 0, sheet = 0, type = 0, arms = 0, race = 0, level = 0, price = 0;
    int skills[4] = {};  // normal, first, second, special
};
struct Troop {
    int id = 0, level = 0, troopCount = 0, sceneCount = 0, mapId = 0;
    std::vector<std::pair<int, int>> units;  // unit id, type
};
struct Item {
    int id = 0, icon = 0, type = 0, lv = 0, price = 0;
    std::vector<std::pair<int, int>> attributes;
};
struct Line {
    int stage = 0, scene = 0, stat = 0, roleId = 0, direction = 0;
};

struct GameData {
    std::map<int, Sheet> roles;
    std::vector<Group> groups;
    std::map<int, Skill> skills;
    std::vector<Unit> units;        // "en"
    std::vector<Troop> troops;      // file order
    std::vector<std::pair<int, int>> maps;  // (type, layer) per record, with ids below
    std::vector<int> mapIds, mapPictures;
    std::map<int, Sheet> objects;   // objs.xml
    std::map<int, std::pair<Sheet, int>> buffs;  // sheet, icon
    std::vector<Item> items;        // "en"
    std::vector<Line> lines;        // "en"
    int openingLines = 0;

    const Unit* unit(int id) const;
};

// Loads everything once; a load failure is reported through the returned text.
const GameData& gameData(std::string* error);

}  // namespace content
