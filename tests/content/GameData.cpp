/*
 * Copies the data files into plain tables, one file after another, and keeps the result for the
 * rest of the run. fill does the reading and stops at the first file that does not load; gameData
 * calls it once and then serves either the complete tables or an empty set. Values go through the
 * lenient readers, so a malformed number arrives as 0 without an error.
 */
#include "content/GameData.h"

namespace content {

// Returns the first record with this id, or null. The pointer leads into the units vector and
// lasts as long as that vector is unchanged.
const Unit* GameData::unit(int id) const {
    for (const Unit& u : units)
        if (u.id == id) return &u;
    return nullptr;
}

namespace {

Sheet sheetOf(const pugi::xml_node& node) {
    Sheet s;
    s.id = intAttr(node, "id");
    s.w = intAttr(node, "displayW");
    s.h = intAttr(node, "displayH");
    s.frames = framesAttr(node, "animaFrame");
    if (node.attribute("atkAnimaFrame")) s.combo = framesAttr(node, "atkAnimaFrame");
    return s;
}

// One Document serves all the files and each load replaces the tree, so everything needed is
// copied out before the next load. On failure the tables already read stay filled; the caller must
// discard them.
bool fill(GameData& d, std::string* error) {
    Document doc;
    if (!load(doc, assetPath("roles.xml"), error)) return false;
    // In the tables keyed by id, a repeated id overwrites the earlier record; the vectors keep
    // both.
    for (auto n : doc.root.children("resImg")) d.roles[intAttr(n, "id")] = sheetOf(n);

    if (!load(doc, assetPath("skills.xml"), error)) return false;
    for (auto g : doc.root.children("effectGroup")) {
        Group group{intAttr(g, "id"), intAttr(g, "type"), {}};
        for (auto e : g.children("effect")) {
            // The values here and in the other braced records follow the order of the fields in
            // GameData.h. Nearly all are ints, so a swapped pair would compile without a
            // complaint.
            EffectUse use{intAttr(e, "resId"), intAttr(e, "statu"), intAttr(e, "animaFrame"), intAttr(e, "loop"),
                          intAttr(e, "displayW"), intAttr(e, "displayH"), {}};
            for (auto s : e.children("subEffect")) use.borrowed.push_back(intAttr(s, "id"));
            group.effects.push_back(use);
        }
        d.groups.push_back(group);
    }

    if (!load(doc, assetPath("skill.xml"), error)) return false;
    for (auto n : doc.root.children("obj")) {
        Skill s{intAttr(n, "id"), intAttr(n, "EffectID"), intAttr(n, "icon"), intAttr(n, "Dist"), intAttr(n, "CD"),
                intAttr(n, "mpCast"), intAttr(n, "buff"), intAttr(n, "debuff"), intAttr(n, "soundId"),
                intAttr(n, "actionMode")};
        d.skills[s.id] = s;
    }

    if (!load(doc, assetPath("unit.xml", "en"), error)) return false;
    for (auto n : doc.root.children("obj")) {
        // The skills go in as normal, first, second, special, which is not the order of the
        // attributes in the grammar table.
        Unit u{intAttr(n, "id"), intAttr(n, "icon"), intAttr(n, "resid"), intAttr(n, "type"), intAttr(n, "arms"),
               intAttr(n, "race"), intAttr(n, "level"), intAttr(n, "price"),
               {intAttr(n, "SkillNor"), intAttr(n, "SkillEx1"), intAttr(n, "SkillEx2"), intAttr(n, "SkillSpl")}};
        d.units.push_back(u);
    }

    if (!load(doc, assetPath("levels.xml"), error)) return false;
    for (auto n : doc.root.children("Troop")) {
        Troop t{intAttr(n, "id"), intAttr(n, "level"), intAttr(n, "troopCount"), intAttr(n, "sceneCount"),
                intAttr(n, "mapId"), {}};
        for (auto u : n.children("Unit")) t.units.emplace_back(intAttr(u, "id"), intAttr(u, "type"));
        d.troops.push_back(t);
    }

    if (!load(doc, assetPath("maps.xml"), error)) return false;
    for (auto n : doc.root.children("map")) {
        // These three vectors run in parallel: one index means the same map in each, so they must
        // grow together.
        d.maps.emplace_back(intAttr(n, "type"), intAttr(n, "layer"));
        d.mapIds.push_back(intAttr(n, "id"));
        d.mapPictures.push_back(intAttr(n, "imgFile"));
    }

    if (!load(doc, assetPath("objs.xml"), error)) return false;
    for (auto n : doc.root.children("resImg")) d.objects[intAttr(n, "id")] = sheetOf(n);
    if (!load(doc, assetPath("buffs.xml"), error)) return false;
    for (auto n : doc.root.children("resImg")) d.buffs[intAttr(n, "id")] = {sheetOf(n), intAttr(n, "imgIcon")};

    if (!load(doc, assetPath("item.xml", "en"), error)) return false;
    for (auto n : doc.root.children("obj")) {
        Item i{intAttr(n, "id"), intAttr(n, "icon"), intAttr(n, "type"), intAttr(n, "lv"), intAttr(n, "price"), {}};
        i.attributes = toAttributes(n.attribute("expropertie").value()).value_or(std::vector<std::pair<int, int>>{});
        d.items.push_back(i);
    }

    if (!load(doc, assetPath("plots.xml", "en"), error)) return false;
    for (auto o : doc.root.children("opening"))
        for ([[maybe_unused]] auto s : o.children("story")) ++d.openingLines;
    // The story lines are flattened, and each one carries the ids of its level and scene because
    // the nesting is lost.
    for (auto st : doc.root.children("storys"))
        for (auto level : st.children("level"))
            for (auto scene : level.children("scene"))
                for (auto s : scene.children("story"))
                    d.lines.push_back({intAttr(level, "id"), intAttr(scene, "id"), intAttr(scene, "stat"),
                                       intAttr(s, "roleId"), intAttr(s, "direction")});
    return true;
}

}  // namespace

// The caller must pass a real pointer and look at the text first: after a failure the tables are
// empty, and a loop over them would pass without checking anything.
const GameData& gameData(std::string* error) {
    // Declared before data, whose initialiser writes into it. As it is kept, later calls report
    // the same failure without loading again.
    static std::string loadError;
    static const std::unique_ptr<GameData> data = [] {
        auto d = std::make_unique<GameData>();
        if (!fill(*d, &loadError)) d.reset();
        return d;
    }();
    static const GameData empty;
    *error = loadError;
    return data ? *data : empty;
}

}  // namespace content
