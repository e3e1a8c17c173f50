#pragma once
// The battle's set-up controller: before a stage's pictures load it turns the profile and
// the troop into the spawn records of the party and the enemies and uses up the items armed
// for the battle (FightControl.cpp). At every scene start it sets the scene up; during the
// fight it replaces fallen enemies while the stage's budget lasts (FightControlScene.cpp),
// revives the main hero for gold, steers him from the joystick, switches the controlled
// hero and toggles auto-battle (FightControlHeroes.cpp). It keeps the battle's spawn
// lists and per-scene counters.

#include "engine/ui/JoyStickReport.h"
#include "engine/utils/HashMap.h"
#include "engine/utils/Point.h"
#include "game/model/record/RoleLoadVO.h"

#include <functional>
#include <memory>
#include <string>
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
    // Enemies counted against the stage's budget in this scene (the role layer counts each
    // one it places), pick-ups made, bosses killed.
    inline static int roleRefCount = 0;
    inline static int objRefCount = 0;
    inline static int bossDieCount = 0;
    // Changes at every scene start and when the battle is left: a delayed step of a scene's
    // end does nothing once it has changed.
    inline static int sceneSerial = 0;
    // From the victory clean-up until the next scene start no replacement is placed.
    inline static bool replacementsStopped = false;

    // Builds both sides' spawn lists for the troop, starts a new reward record and takes
    // over the armed items (saving when it took any).
    static void initLoadInfo(const TroopVO& troop);
    // At every scene start: REDEY, the scene built with its actors, a new list of the dead,
    // the depth order, the view centre and the scroll windows, the HUD buttons and the
    // camera for the main hero, the battle music and the armed spirit magic.
    static void initGame();
    // A copy of a random normal enemy at a random point, while the budget lasts.
    static void addNpcToScene();
    // Stands the party member of record `index` again at the point for `price` gold, when
    // he fell in this scene and the fight goes on; the fallback runs when the gold is short.
    static void resurrectionHero(int index, Point point, int price, std::function<void()> fallback = nullptr);
    // The joystick's every report: kept for the combo and the sprint, and one step of the
    // main hero.
    static void onJoyStickActive(const JoyStickReport& report);
    // Hands the player the party member of that key; the former main hero becomes a partner.
    static void switchmainHero(const std::string& key);
    static void resetAotumaticBattle();
    // Leaving the battle: the spawn lists and the dead dropped, and nothing pending of its
    // scenes acts any more.
    static void dispose();
};
