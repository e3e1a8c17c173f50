#include "game/model/data/RecordFiles.h"

#include "game/control/HeroControl.h"
#include "game/model/data/AttributeList.h"
#include "game/model/data/BoundedNumbers.h"
#include "game/model/data/DataFileError.h"

#include <string>

namespace record_files {

using qv::xml::XmlElement;

namespace {
// Each scene starts with as many normal enemies as the stage has scenes, and every enemy a
// stage adds counts against its budget: both far above what a stage of the game asks.
constexpr int kMaxSceneCount = 20;
constexpr int kMaxTroopCount = 1000;
// A skill's reach in units of 50 px becomes the radius of the range circle drawn for it
// (a picture twice as wide): beyond the whole battlefield it means nothing more.
constexpr int kMaxSkillDist = 40;
}  // namespace

std::vector<std::shared_ptr<RoleVO>> parseUnits(const qv::xml::XmlDocument& document) {
    std::vector<std::shared_ptr<RoleVO>> units;
    for (const auto& e : document.root().children("obj")) {
        auto vo = std::make_shared<RoleVO>();
        vo->setRoleId(e.intAttribute("id"));              // unit id
        vo->setRoleName(e.textAttribute("name"));         // text: the name in the file's language
        vo->setIcon(e.intAttribute("icon"));              // portrait picture id
        vo->setResId(e.intAttribute("resid"));            // role sheet id
        vo->setType(e.intAttribute("type"));              // 0 hero, 1 normal, 2 elite, 3 lord
        vo->setArms(e.intAttribute("arms"));              // class 1 to 5
        vo->setRace(e.intAttribute("race"));              // race 1 to 6
        vo->setUnlockLv(e.intAttribute("level"));         // the stage after which a hero is offered
        vo->setAtk(e.intAttribute("atk"));
        vo->setMaxMag(e.intAttribute("magic"));           // mana and its ceiling alike
        vo->setMag(e.intAttribute("magic"));
        vo->setDef(e.intAttribute("defence"));
        vo->setMaxHp(e.intAttribute("hlp"));              // hit points and their ceiling alike
        vo->setHp(e.intAttribute("hlp"));
        vo->setSpd(e.intAttribute("speed"));
        vo->setDge(e.intAttribute("evasion"));            // dodge chance in percent
        vo->setCrk(e.intAttribute("crkb"));               // critical chance in percent
        vo->setPrice(e.intAttribute("price"));            // gold to unlock the hero
        vo->setSkillNor(e.intAttribute("SkillNor"));      // skill ids; 0 none
        vo->setSkillSpl(e.intAttribute("SkillSpl"));
        vo->setSkillEx1(e.intAttribute("SkillEx1"));
        vo->setSkillEx2(e.intAttribute("SkillEx2"));
        // desc, dander, scriptID, effect and moveMode are not read.
        const auto hero = HeroControl::getHeroInfo(vo->getRoleId());
        vo->setLv(hero->lv);
        vo->setExp(hero->exp);
        units.push_back(std::move(vo));
    }
    return units;
}

std::vector<std::shared_ptr<SkillVO>> parseSkills(const qv::xml::XmlDocument& document) {
    std::vector<std::shared_ptr<SkillVO>> skills;
    std::size_t number = 0;
    for (const auto& e : document.root().children("obj")) {
        const bounded::RecordPlace place{document, e, ++number};
        auto vo = std::make_shared<SkillVO>();
        vo->setId(e.intAttribute("id"));                    // skill id
        vo->setName(e.textAttribute("name"));               // text: the Chinese name
        vo->setEnName(e.textAttribute("enName"));           // text: the English name
        vo->setIcon(e.intAttribute("icon"));                // button picture id
        vo->setEffectId(e.intAttribute("EffectID"));        // its effect group
        vo->setDist(bounded::count(place, "Dist", 0, kMaxSkillDist));  // range in units of 50 px
        vo->setCd(e.intAttribute("CD"));                    // cooldown in seconds
        vo->setMpCast(e.intAttribute("mpCast"));
        vo->setHitCast(e.intAttribute("hitCast"));          // damage points
        vo->setLevelUpCast(e.intAttribute("levelUpCast"));  // gold base of an upgrade
        vo->setActionMode(e.intAttribute("actionMode"));    // 0 normal, 1 teleport
        vo->setBuff(e.intAttribute("buff"));                // on the caster; 0 none
        vo->setDebuff(e.intAttribute("debuff"));            // on the targets hit; 0 none
        vo->setSoundId(e.intAttribute("soundId"));          // embedded skill sound 1 to 23
        // desc, species, AType, cType, SType, Ttype, Sharp and dndCast are not read.
        skills.push_back(std::move(vo));
    }
    return skills;
}

HashMap<std::shared_ptr<TroopVO>> parseTroops(const qv::xml::XmlDocument& document) {
    HashMap<std::shared_ptr<TroopVO>> troops;
    std::size_t number = 0;
    for (const auto& e : document.root().children("Troop")) {
        const bounded::RecordPlace place{document, e, ++number};
        auto vo = std::make_shared<TroopVO>();
        vo->setId(e.intAttribute("id"));                  // stage number from 1
        vo->setLevel(e.intAttribute("level"));            // troop level
        vo->setTroopCount(bounded::count(place, "troopCount", 0, kMaxTroopCount));  // enemies the stage spawns in all
        vo->setSceneCount(bounded::count(place, "sceneCount", 0, kMaxSceneCount));  // also normal enemies per scene
        vo->setMapId(e.intAttribute("mapId"));            // a map type, not a map id
        // formation, isBoss, icon, name, arms, armsType and swaprate are not read.
        auto units = std::make_shared<TroopVO::UnitList>();
        for (const auto& u : e.children("Unit")) {
            auto unit = std::make_shared<UnitVO>();
            unit->setId(u.intAttribute("id"));      // unit id
            unit->setType(u.intAttribute("type"));  // 0 normal, 1 boss; num is not read
            units->put(unit->getId(), unit);
        }
        vo->setUnitList(std::move(units));
        troops.put(vo->getId(), vo);
    }
    return troops;
}

std::vector<std::shared_ptr<EquipVO>> parseItems(const qv::xml::XmlDocument& document) {
    std::vector<std::shared_ptr<EquipVO>> items;
    for (const auto& e : document.root().children("obj")) {
        auto vo = std::make_shared<EquipVO>();
        vo->setId(e.intAttribute("id"));               // item id
        vo->setName(e.textAttribute("name"));          // text
        vo->setDescript(e.textAttribute("desc"));      // text
        vo->setIcon(e.intAttribute("icon"));           // item picture id
        vo->setType(e.intAttribute("type"));           // 1 to 5 equipment, 9 consumable
        vo->setLv(e.intAttribute("lv"));               // player level needed to buy it
        vo->setPrice(e.intAttribute("price"));
        const std::string list = e.textAttribute("expropertie");  // attribute list
        try {
            parseAttributeList(list, vo->getAttributes());
        } catch (const AttributeListError& error) {
            throw DataFileError("obj " + std::to_string(items.size() + 1) + " (id " + e.textAttribute("id") +
                                "): expropertie \"" + list + "\": " + error.what());
        }
        items.push_back(std::move(vo));
    }
    return items;
}

namespace {
std::shared_ptr<StoryVO> readStory(const XmlElement& e, bool withSpeaker) {
    auto story = std::make_shared<StoryVO>();
    story->setId(e.intAttribute("id"));               // the line's number; lines keep document order
    if (withSpeaker) {
        story->setRoleId(e.intAttribute("roleId"));       // the speaking unit
        story->setDirection(e.intAttribute("direction")); // 0 portrait left, 1 right
    }
    story->setContent(e.textAttribute("content"));    // text
    return story;
}
}  // namespace

Plots parsePlots(const qv::xml::XmlDocument& document) {
    Plots plots;
    const XmlElement root = document.root();
    for (const auto& opening : root.children("opening"))
        for (const auto& line : opening.children("story")) plots.openingStory.push_back(readStory(line, false));
    for (const auto& storys : root.children("storys")) {
        for (const auto& level : storys.children("level")) {
            auto scenes = std::make_shared<PlotInfo::SceneStories>();
            for (const auto& scene : level.children("scene")) {
                auto lines = std::make_shared<PlotInfo::StoryList>();
                for (const auto& line : scene.children("story")) lines->push_back(readStory(line, true));
                // Scene "1" at status "2" is "12"; scene 12 at status 3 is "123".
                scenes->put(std::to_string(scene.intAttribute("id")) + std::to_string(scene.intAttribute("stat")),
                            std::move(lines));
            }
            plots.levelStory.put(level.intAttribute("id"), std::move(scenes));
        }
    }
    return plots;
}

}  // namespace record_files
