#pragma once
// Game state that every part of the game reads and writes directly: the application, the
// scene's actor and pick-up registries, the current stage and scene, the difficulty, the
// opened stages, the per-stage results and the items armed for the next battle.

#include "engine/utils/HashMap.h"

#include <nlohmann/json.hpp>

#include <memory>

class Character;
class Hero;
class Item;
class Quorvane;
class RoleVO;
class TroopVO;

class GameInfo {
public:
    // The application object; its main view holds the display layers.
    inline static Quorvane* quorvane = nullptr;

    // Fighting actors of the current scene, by actor key, in the order they were placed
    // (party first, then enemies). None outside a scene. Walk it with forEachHeld (or a
    // local copy of the pointer): a callback of the walk may replace it.
    inline static std::shared_ptr<HashMap<std::shared_ptr<Character>>> roleList;
    // Pick-ups lying on the battlefield; none outside a battle scene.
    inline static std::shared_ptr<HashMap<std::shared_ptr<Item>>> itemList;

    inline static std::shared_ptr<TroopVO> currTroopVO;
    inline static int particleNum = 0;
    inline static bool gameInit = false;
    inline static int levelOpenId = 1;
    inline static int hardLevelOpenId = 1;
    inline static int currScene = 1;
    inline static int gameDifficulty = 1;  // 1 normal, 2 hard

    // Stage id to [stars, best score]; as saved, so values may be text or reals.
    inline static nlohmann::ordered_json levelStatSet = nlohmann::ordered_json::object();
    inline static nlohmann::ordered_json hardLevelStatSet = nlohmann::ordered_json::object();

    // Item id to 1: consumables armed for the next battle. Readers always get a set.
    static nlohmann::ordered_json& getItemStatSet();
    static void setItemStatSet(nlohmann::ordered_json set) { itemStatSet_ = std::move(set); }

    // Copies the stars and best scores of the current mode into the stage records.
    static void setLevelStatSet();

    // A running identifier for weathers and particles.
    static int getParticleId() { return ++particleNum; }

    // The first living party actor other than the controlled hero; none without one.
    static std::shared_ptr<Hero> getCurrBattlePartner();
    // Living actors on the party's side, the controlled hero included.
    static int getCurrBattleHeroCount();
    // The unit record of the first actor, either side, alive or dead, of that unit id.
    static std::shared_ptr<RoleVO> getRoleVOByRoleId(int roleId);

private:
    inline static nlohmann::ordered_json itemStatSet_ = nlohmann::ordered_json::object();
};
