/*
 * Turns a user profile into a JSON record and rebuilds one from it, and reads the id sets, records
 * and stage ids stored beside it. Reading goes through small helpers that separate an absent or
 * null value, which is silent, from an unusable one, which is reported through refuse and replaced
 * or dropped. Integers pass through asInt, so range and type are settled before any field rule is
 * applied. Field names in toJson and restore must stay in step, or a saved value will read as
 * missing.
 */
#include "game/control/archive/ProfileFormat.h"

#include "engine/conf/ItemConst.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "platform/core/Log.h"
#include "platform/xml/IntText.h"

#include <cmath>
#include <limits>
#include <optional>

namespace profile_format {
namespace {

// The replace handler keeps dump from throwing on text that is not valid UTF-8, so reporting a
// damaged value cannot itself stop the restore. Long values are cut to 60 bytes to keep the
// diagnostic short.
void refuse(const std::string& field, const Json& value, const std::string& taken) {
    std::string shown = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (shown.size() > 60) shown = shown.substr(0, 60) + "...";
    qv::log::diagnostic("profile " + field + " " + shown + " cannot be used; " + taken);
}

// A stored whole number within the int range; reals and texts are no ints here.
std::optional<int> asInt(const Json& value) {
    if (value.is_number_integer()) {
        // The library counts unsigned numbers as integers too, so they are handled first: a value
        // above the signed 64-bit limit would otherwise turn negative in the conversion below and
        // could slip past the range test.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        const auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

// Looks the id up in the loaded role list, so the role data must be in place before a profile is
// restored; with an empty list the partner and unlocked heroes would be dropped.
bool isUnit(int id) { return ResInfo::getRoleVOList().containsKey(id); }

// Reads one int field: missing gives `missing`, a wrong type or a value `valid` refuses
// gives `fallback`, named in a diagnostic.
template <class Valid>
int readInt(const Json& record, const char* field, int missing, int fallback, Valid valid) {
    const auto found = record.find(field);
    // An explicit null counts as absent, so it takes `missing` without a diagnostic.
    if (found == record.end() || found->is_null()) return missing;
    const std::optional<int> value = asInt(*found);
    // The type is tested before the rule, so `valid` is never handed a value that failed to
    // convert.
    if (!value || !valid(*value)) {
        refuse(std::string("userVO.") + field, *found, "taking " + std::to_string(fallback));
        return fallback;
    }
    return *value;
}

// For fields without a rule of their own: any int passes, negatives included, and absent and
// unusable values end up the same.
int readInt(const Json& record, const char* field, int missing) {
    return readInt(record, field, missing, missing, [](int) { return true; });
}

// Takes the stock whole or not at all: the id must be the one expected for this field and the
// count at least 0. With item id 7 expected, a stored id of 8 and count 20 gives id 7 with the
// `fresh` count, not 20.
std::shared_ptr<IdNumberVO> readStock(const Json& record, const char* field, int itemId, int fresh) {
    const auto found = record.find(field);
    if (found == record.end() || found->is_null()) return nullptr;  // made when the store shows it
    if (found->is_object()) {
        const auto id = found->find("id");
        const auto num = found->find("num");
        if (id != found->end() && num != found->end()) {
            const auto i = asInt(*id);
            const auto n = asInt(*num);
            if (i && n && *i == itemId && *n >= 0) return std::make_shared<IdNumberVO>(*i, *n);
        }
    }
    refuse(std::string("userVO.") + field, *found, "taking " + std::to_string(fresh));
    return std::make_shared<IdNumberVO>(itemId, fresh);
}

// A set of unit ids: entries that are no units of the data are dropped alone, in order.
std::optional<UserVO::IdSet> readUnitSet(const Json& record, const char* field) {
    const auto found = record.find(field);
    if (found == record.end() || found->is_null()) return std::nullopt;
    UserVO::IdSet set;
    if (!found->is_object()) {
        refuse(std::string("userVO.") + field, *found, "taking the new profile's");
        // No set and an empty set differ: nullopt leaves the choice of default to the setter's
        // side, while a record whose entries were all dropped returns a set that is present but
        // empty.
        return std::nullopt;
    }
    for (const auto& [key, value] : found->items()) {
        const std::optional<int> id = asInt(value);
        // The key must be exactly the decimal text of the value: "12" with 12 passes, "012" with
        // 12 is dropped. This keeps the keys in the form idSetToJson writes back.
        if (!id || std::to_string(*id) != key || !isUnit(*id)) {
            refuse(std::string("userVO.") + field + "." + key, value, "dropping it");
            continue;
        }
        set.put(*id, *id);
    }
    return set;
}

}  // namespace

// Writes each entry under the set's own text key, so a set holding 3 and 8 becomes {"3": 3, "8":
// 8}, the shape that readUnitSet and readIdSet accept.
Json idSetToJson(const HashMap<int>& set) {
    Json json = Json::object();
    for (const auto& key : set.getKeys()) json[key] = set.getValue(key);
    return json;
}

Json toJson(UserVO& user) {
    const auto stock = [](const std::shared_ptr<IdNumberVO>& s) {
        // A stock that does not exist is written as null, which readStock reads back as no stock,
        // so the difference from a stock of 0 survives a save.
        return s ? Json{{"id", s->getId()}, {"num", s->getNum()}} : Json();
    };
    Json skills = Json::object();
    for (const auto& key : user.getSkillLevelSet().getKeys()) skills[key] = user.getSkillLevelSet().getValue(key);
    Json heroes = Json::object();
    user.getHerosInfoSet().forEach([&](const std::string& key, std::shared_ptr<HeroInfoVO>& h) {
        // An empty hero entry is left out, since the reader would refuse a record without its
        // three numbers.
        if (h) heroes[key] = Json{{"roleId", h->roleId}, {"lv", h->lv}, {"exp", h->exp}};
    });
    Json json = Json::object();
    json["name"] = user.getName();
    json["lv"] = user.getLv();
    json["gold"] = user.getGold();
    json["exp"] = user.getExp();
    json["nextLvExp"] = user.getNextLvExp();
    json["hp"] = user.getHp();
    json["mp"] = user.getMp();
    json["speed"] = user.getSpeed();
    json["atk"] = user.getAtk();
    json["def"] = user.getDef();
    json["dge"] = user.getDge();
    json["crk"] = user.getCrk();
    json["hpSteal"] = user.getHpSteal();
    json["mainHero"] = user.getMainHero();
    json["equipSword"] = user.getEquipSword();
    json["equipWand"] = user.getEquipWand();
    json["equipHelmet"] = user.getEquipHelmet();
    json["equipClothes"] = user.getEquipClothes();
    json["equipItem"] = user.getEquipItem();
    json["pharmacyHp"] = stock(user.getPharmacyHp());
    json["pharmacyMp"] = stock(user.getPharmacyMp());
    json["expBottle"] = stock(user.getExpBottle());
    json["spiritMagic"] = stock(user.getSpiritMagic());
    json["skillLevelSet"] = std::move(skills);
    json["partnerHeros"] = idSetToJson(user.getPartnerHeros());
    json["herosInfoSet"] = std::move(heroes);
    json["unlockHeros"] = idSetToJson(user.getUnlockHeros());
    return json;
}

// Overwrites the user field by field, and an absent field gets its default rather than keeping
// what the user held before. One bad field costs that field or entry alone; only a record that is
// no object at all gives way to a whole new profile.
void restore(UserVO& user, const Json& stored) {
    if (!stored.is_object()) {
        refuse("userVO", stored, "taking a new profile");
        user = *UserInfo::newProfile();
        return;
    }
    const Json& r = stored;
    // An absent name becomes empty text, while a name of the wrong type takes the new profile's
    // name.
    if (const auto name = r.find("name"); name == r.end() || name->is_null()) {
        user.setName("");
    } else if (name->is_string()) {
        user.setName(name->get<std::string>());
    } else {
        refuse("userVO.name", *name, "taking the new profile's");
        user.setName(UserInfo::NEW_PROFILE_NAME);
    }
    user.setLv(readInt(r, "lv", 1, 1, [](int v) { return v >= 1; }));
    // The two defaults differ on purpose of the call: a record without gold reads 0, but a
    // negative or non-integer value takes the new profile's gold.
    user.setGold(readInt(r, "gold", 0, UserInfo::newProfileGold(), [](int v) { return v >= 0; }));
    user.setExp(readInt(r, "exp", 0, 0, [](int v) { return v >= 0; }));
    // The stored threshold replaces the computed one only when it can be a threshold.
    const int computed = user.getNextLvExp();
    // `computed` is read after the level has been set, so it is the threshold the user holds at
    // that point; an absent or refused value simply sets it again. A stored 0 is refused because a
    // threshold must be positive.
    user.setNextLvExp(readInt(r, "nextLvExp", computed, computed, [](int v) { return v > 0; }));
    user.setHp(readInt(r, "hp", 0));
    user.setMp(readInt(r, "mp", 0));
    user.setSpeed(readInt(r, "speed", 0));
    user.setAtk(readInt(r, "atk", 0));
    user.setDef(readInt(r, "def", 0));
    user.setDge(readInt(r, "dge", 0));
    user.setCrk(readInt(r, "crk", 0));
    user.setHpSteal(readInt(r, "hpSteal", 0));
    // The default hero is used both when the field is absent and when the id is no unit in the
    // role list.
    user.setMainHero(readInt(r, "mainHero", UserVO::DEFAULT_MAIN_HERO, UserVO::DEFAULT_MAIN_HERO, isUnit));
    user.setPartnerHeros(readUnitSet(r, "partnerHeros"));
    user.setEquipSword(readInt(r, "equipSword", 0));
    user.setEquipWand(readInt(r, "equipWand", 0));
    user.setEquipHelmet(readInt(r, "equipHelmet", 0));
    user.setEquipClothes(readInt(r, "equipClothes", 0));
    user.setEquipItem(readInt(r, "equipItem", 0));
    // The last argument is the count given when the stored stock is unusable: 5 for the two
    // pharmacy stocks, 3 for the two below. An absent stock stays unset.
    user.setPharmacyHp(readStock(r, "pharmacyHp", ItemConst::PHARMACY_HP, 5));
    user.setPharmacyMp(readStock(r, "pharmacyMp", ItemConst::PHARMACY_MP, 5));
    user.setExpBottle(readStock(r, "expBottle", ItemConst::EXP_BOTTLE, 3));
    user.setSpiritMagic(readStock(r, "spiritMagic", ItemConst::SPIRIT_MAGIC, 3));

    // Collected in a local set and moved in at the end, so an absent or unusable record replaces
    // the user's old levels with an empty set.
    UserVO::SkillLevelSet skills;
    if (const auto found = r.find("skillLevelSet"); found != r.end() && !found->is_null()) {
        if (!found->is_object()) refuse("userVO.skillLevelSet", *found, "taking an empty set");
        else
            for (const auto& [key, value] : found->items()) {
                // Only the level is checked, as an int of at least 0; the key is kept as stored.
                const auto level = asInt(value);
                if (level && *level >= 0) skills.put(key, *level);
                else refuse("userVO.skillLevelSet." + key, value, "dropping it");
            }
    }
    user.setSkillLevelSet(std::move(skills));

    UserVO::HeroInfoSet heroes;
    if (const auto found = r.find("herosInfoSet"); found != r.end() && !found->is_null()) {
        if (!found->is_object()) refuse("userVO.herosInfoSet", *found, "taking an empty set");
        else
            for (const auto& [key, value] : found->items()) {
                // These stay empty when the entry is no object or lacks a number, so the single
                // test below covers a bad shape, a missing part and a bad value alike.
                std::optional<int> roleId, lv, exp;
                if (value.is_object()) {
                    if (auto f = value.find("roleId"); f != value.end()) roleId = asInt(*f);
                    if (auto f = value.find("lv"); f != value.end()) lv = asInt(*f);
                    if (auto f = value.find("exp"); f != value.end()) exp = asInt(*f);
                }
                // Each number is tested for presence before it is read. Under key "3", role 3 with
                // level 1 and exp 0 is kept, while level 0, exp -1 or role 4 drops the hero.
                if (!roleId || std::to_string(*roleId) != key || !lv || *lv < 1 || !exp || *exp < 0) {
                    refuse("userVO.herosInfoSet." + key, value, "dropping it");
                    continue;
                }
                heroes.put(*roleId, std::make_shared<HeroInfoVO>(HeroInfoVO{*roleId, *lv, *exp}));
            }
    }
    user.setHerosInfoSet(std::move(heroes));

    user.setUnlockHeros(readUnitSet(r, "unlockHeros"));  // none: the getter's default pair
}

// A null pointer stands for a value the store does not have and gives an empty set silently.
// Unlike readUnitSet, ids are not looked up in the role list; an entry needs only to match its
// key.
HashMap<int> readIdSet(const Json* stored, const char* name) {
    HashMap<int> set;
    if (!stored || stored->is_null()) return set;
    if (!stored->is_object()) {
        refuse(name, *stored, "taking an empty set");
        return set;
    }
    for (const auto& [key, value] : stored->items()) {
        const auto id = asInt(value);
        if (id && std::to_string(*id) == key) set.put(*id, *id);
        else refuse(std::string(name) + "." + key, value, "dropping it");
    }
    return set;
}

// Returns a copy, so later changes do not reach the stored value. The entries inside are not
// examined, which leaves their checking to whoever reads them.
Json readRecord(const Json* stored, const char* name) {
    if (!stored || stored->is_null()) return Json::object();
    if (stored->is_object()) return *stored;
    refuse(name, *stored, "taking an empty set");
    return Json::object();
}

// Absent, 0, negative, fractional and oversized values all lead to 1, so the result is at least 1
// in every case.
int readOpenId(const Json* stored, const char* name) {
    if (!stored || stored->is_null()) return 1;
    const std::optional<int> id = asInt(*stored);
    if (id && *id >= 1) return *id;
    refuse(name, *stored, "taking 1");
    return 1;
}

}  // namespace profile_format
