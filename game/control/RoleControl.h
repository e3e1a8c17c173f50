#pragma once
// The battle's rules of where a role may stand and how it steps and walks, which opponent
// it goes for and what a hit check does. Static operations only; nothing is kept.
// RoleControl.cpp has the movement, RoleControlCombat.cpp targets, reach and hits,
// RoleControlView.cpp pick-ups, depth order, culling and the camera.

#include "engine/ui/JoyStickReport.h"
#include "engine/utils/Point.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Character;
class EffectGroup;
class Item;
namespace qv {
class DisplayObject;
}

class RoleControl {
public:
    static constexpr int MS_PER_PIXEL = 3;   // a walk's pace
    static constexpr int MAX_SIDE_MARGIN = 100;
    static constexpr int NEAR_BOUND = 600;
    static constexpr int MELEE_REACH = 60;       // the least reach of a melee robot
    static constexpr int FLY_REACH = 400;        // a projectile robot casts from nearer than this
    static constexpr int ITEM_REACH = 100;       // pick-ups nearer than this are taken
    static constexpr int VIEW_MARGIN = 100;      // culled beyond half a screen plus this
    static constexpr int FLY_TOUCH_SLACK = 20;   // a projectile's touch radius falls short by this
    static constexpr int ATTACK_RESUME_MS = 1000;  // a robot moves on after a normal attack
    static constexpr int SKILL_RESUME_MS = 2000;   // and after any other cast
    static constexpr int FLY_LAUNCH_MS = 300;      // a projectile leaves this long after its cast

    // A straight move from one point toward another, as a full-power stick report; between
    // two equal points the direction is (0, 0) and the angle 0.
    static JoyStickReport getMoveObj(Point from, Point to);
    // Inside the walkable field with a side margin for the width; the top edge is the
    // background band's, 50 px above the clamp's.
    static bool checkLocIsInMap(std::optional<Point> point, int width = 0);
    // Half the width, cut, at most 100.
    static int getMapOffsetW(int width);
    // One step along the report, for a role in MOVE that may move: power 0 stands it; a
    // step only from inside the field; facing by the step; then the clamp. No step while
    // the battle is paused.
    static void doCharacterMove(const std::shared_ptr<Character>& role, const JoyStickReport& report);
    // Walks the role to the point at 3 ms a pixel (slower roles take longer), ending in
    // NORMAL and then the callback; a role that leaves AUTO_MOVE stops where it is. A new
    // walk replaces the running one, whose end handling then does not run. Forced walks
    // ignore death, the ability and the field's bounds. Returns whether the walk started.
    static bool roleMoveToTarget(const std::shared_ptr<Character>& role, Point point,
                                 std::function<void()> onArrive = nullptr, bool force = false);

    // --- pick-ups, depth and view (heartbeat) -------------------------------------------
    // A role that moves, sprints, walks or glides takes every pick-up nearer than 100 px.
    static void checkItemDist(const std::shared_ptr<Character>& role);
    // Every role of the registry in its order; empty without a registry.
    static std::vector<std::shared_ptr<Character>> getMapDisplayList();
    // Every pick-up of the registry in its order; empty without a registry.
    static std::vector<std::shared_ptr<Item>> getItemDisplayList();
    // The roles take the lowest child positions of their layer, ordered by y.
    static void resetRoleListIndex();
    // Hides every role but the main hero, and every pick-up, farther than half a screen
    // plus 100 px from the view centre, and shows the others. Without a main hero no
    // role changes.
    static void checkPlayerView();
    // Scrolls the battle view's scene to keep the role in view.
    static void setRoleCenter(const std::shared_ptr<Character>& role);

    // --- targets, reach and hits ---------------------------------------------------------
    // The nearest role of that side that is neither dead nor hiding, strictly nearer than
    // the bound; between distances of one whole number the one registered first stays.
    static std::shared_ptr<Character> getNearCharacter(const std::shared_ptr<Character>& role, int side,
                                                       int bound = NEAR_BOUND);
    // A robot's approach or cast, every driver frame while it moves.
    static void checkAttackDist(const std::shared_ptr<Character>& role);
    // One hit check of the attacker's group against its opponents; the callback runs once
    // with the projectile when one was given and any opponent was touched.
    static void doTargetIsHit(const std::shared_ptr<Character>& attacker, const std::shared_ptr<EffectGroup>& group,
                              const std::shared_ptr<qv::DisplayObject>& projectile,
                              std::function<void(const std::shared_ptr<qv::DisplayObject>&)> onHit);
    // Arms the hit checks of a cast whose animation has just started: the effect on the
    // caster with its checks (none while a combo segment is queued), and for a projectile
    // group the launch 300 ms later.
    static void checkTargetHit(const std::shared_ptr<Character>& caster, const std::shared_ptr<EffectGroup>& group);
    // Resolves one opponent: dodge, damage, critical hit, the hurt and the debuff. Returns
    // whether it was touched (a dodge counts).
    static bool characterHit(const std::shared_ptr<Character>& target, const std::shared_ptr<Character>& attacker,
                             const std::shared_ptr<EffectGroup>& group,
                             const std::shared_ptr<qv::DisplayObject>& projectile);
    // The touch test of melee groups (a 60 px band, then the figures' pixels) and of
    // projectiles (their radii, then the pixels); false for every other case.
    static bool checkIsHit(const std::shared_ptr<EffectGroup>& group, const std::shared_ptr<qv::DisplayObject>& projectile,
                           const std::shared_ptr<Character>& target, const std::shared_ptr<Character>& attacker);
};
