/*
 * Answers questions about the scene's fighters by walking roleList with forEachHeld and gathering
 * the answer in captured locals. The callbacks return nothing, so a first match is kept by testing
 * the captured result, not by ending the walk.
 */
#include "game/model/GameInfo.h"

#include "engine/conf/RoleConst.h"
#include "game/model/FightInfo.h"
#include "game/model/role/Hero.h"

nlohmann::ordered_json& GameInfo::getItemStatSet() {
    // A null handed to setItemStatSet becomes an empty object here, so callers can add keys at
    // once.
    if (itemStatSet_.is_null()) itemStatSet_ = nlohmann::ordered_json::object();
    return itemStatSet_;
}

// The lookups walk the registry in placement order, holding the map they started on. Without
// a registry (no scene shown) they find nothing.

std::shared_ptr<Hero> GameInfo::getCurrBattlePartner() {
    if (!FightInfo::mainHero) return nullptr;
    const std::string mainKey = FightInfo::mainHero->objKey;
    std::shared_ptr<Hero> partner;
    forEachHeld(roleList, [&](const std::string&, std::shared_ptr<Character>& actor) {
        if (partner || !actor) return;
        // If an actor that passes is no Hero, the cast leaves partner null and the search goes on.
        if (actor->type == RoleConst::PLAYER && actor->status != RoleConst::DIE && actor->objKey != mainKey)
            partner = std::dynamic_pointer_cast<Hero>(actor);
    });
    return partner;
}

int GameInfo::getCurrBattleHeroCount() {
    int count = 0;
    forEachHeld(roleList, [&](const std::string&, std::shared_ptr<Character>& actor) {
        if (actor && actor->type == RoleConst::PLAYER && actor->status != RoleConst::DIE) ++count;
    });
    return count;
}

std::shared_ptr<RoleVO> GameInfo::getRoleVOByRoleId(int roleId) {
    std::shared_ptr<RoleVO> found;
    forEachHeld(roleList, [&](const std::string&, std::shared_ptr<Character>& actor) {
        if (!found && actor && actor->roleVO && actor->roleVO->getRoleId() == roleId) found = actor->roleVO;
    });
    return found;
}
