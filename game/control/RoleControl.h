#pragma once
// The battle's rules of where a role may stand and how it steps and walks, which opponent
// it goes for and what a hit check does. Static operations only; nothing is kept.

#include "engine/ui/JoyStickReport.h"
#include "engine/utils/Point.h"

#include <functional>
#include <memory>
#include <optional>

class Character;
class EffectGroup;
namespace qv {
class DisplayObject;
}

class RoleControl {
public:
    static constexpr int MS_PER_PIXEL = 3;   // a walk's pace
    static constexpr int MAX_SIDE_MARGIN = 100;
    static constexpr int NEAR_BOUND = 600;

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
    // ignore death, the ability and the field's bounds.
    static void roleMoveToTarget(const std::shared_ptr<Character>& role, Point point,
                                 std::function<void()> onArrive = nullptr, bool force = false);

    // The nearest living opponent of that side that is not hiding, nearer than the bound.
    static std::shared_ptr<Character> getNearCharacter(const std::shared_ptr<Character>& role, int side,
                                                       int bound = NEAR_BOUND);
    // A robot's approach or cast, every driver frame while it moves.
    static void checkAttackDist(const std::shared_ptr<Character>& role);
    // One hit check of the attacker's group against its opponents.
    static void doTargetIsHit(const std::shared_ptr<Character>& attacker, const std::shared_ptr<EffectGroup>& group,
                              const std::shared_ptr<qv::DisplayObject>& projectile,
                              std::function<void(const std::shared_ptr<qv::DisplayObject>&)> onHit);
};
