#pragma once
// The battle's set-up controller: before a stage's pictures load it turns the profile and
// the troop into the spawn records of the party and the enemies and uses up the items armed
// for the battle. It keeps the battle's spawn lists and per-scene counters.
//
// Replacements, revival and hero control come with the battle flow; until then initGame
// builds the scene, sets up the camera and leaves the HUD buttons, the music and the spirit
// magic alone, and the others do the least the screens ask of them.

#include "engine/utils/HashMap.h"
#include "engine/utils/Point.h"
#include "game/model/record/RoleLoadVO.h"

#include <functional>
#include <memory>
#include <vector>

class TroopVO;

class FightControl {
public:
    static constexpr int HERO_START_X = 200;     // where the party walks to from the left edge
    static constexpr int HERO_START_Y = 400;
    static constexpr int HERO_ROW_GAP = 100;
    static constexpr int NPC_START = 400;        // spawning replaces it

    // The party in spawn order, the main hero first; the HUD's partner panels follow it.
    inline static std::vector<std::shared_ptr<RoleLoadVO>> playerRoleList;
    // One record per normal enemy kind, and per boss in the troop's order.
    inline static std::vector<std::shared_ptr<RoleLoadVO>> npcRoleList;
    inline static std::vector<std::shared_ptr<RoleLoadVO>> bossRoleList;
    // Unit id to RoleConst::DIE: the heroes dead in the current scene.
    inline static std::shared_ptr<HashMap<int>> diePlayerList;
    // The items armed for this battle.
    inline static std::vector<int> itemUseStat;
    inline static int roleRefCount = 0;
    inline static int objRefCount = 0;
    inline static int bossDieCount = 0;

    // Builds both sides' spawn lists for the troop, starts a new reward record and takes
    // over the armed items (saving when it took any).
    static void initLoadInfo(const TroopVO& troop);
    // At every scene start: REDEY, the scene built with its actors, the depth order, the
    // view centre, the scroll windows and the camera on the main hero.
    static void initGame();
    static void dispose();
    static void resetAotumaticBattle();

    // Temporary stand-ins for the battle flow (game/control/standin/FightFlow.cpp): a
    // replacement enemy asked for is only counted; a revival acts only in START, runs the
    // fallback when the gold is below the price and otherwise notes what it was asked.
    static void addNpcToScene();
    static void resurrectionHero(int index, Point point, int price, std::function<void()> fallback = nullptr);
};
