/*
 * Moves characters in two ways: step by step from a joystick report, and by a timed tween to a
 * point. getMoveObj makes the report, and doCharacterMove applies it to a role whose status is
 * MOVE. roleMoveToTarget hands the walk to GameEffectUtil, with callbacks that settle the role at
 * its end. Both check positions with checkLocIsInMap.
 */
#include "game/control/RoleControl.h"

#include "engine/conf/MapConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/constant/GameConst.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/FightInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/role/Character.h"

#include <algorithm>
#include <cmath>
#include <numbers>

JoyStickReport RoleControl::getMoveObj(Point from, Point to) {
    JoyStickReport report;
    report.power = 1;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Guards the division: equal points, or coordinates that are not finite, give a zero
    // direction. An offset of (3, 4) has length 5 and gives (0.6, 0.8) at about 53 degrees.
    if (length > 0 && std::isfinite(length)) {
        report.direction = Point{dx / length, dy / length};
        report.angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
    } else {
        report.direction = Point{0, 0};
        report.angle = 0;
    }
    return report;
}

int RoleControl::getMapOffsetW(int width) { return std::min(width / 2, MAX_SIDE_MARGIN); }

bool RoleControl::checkLocIsInMap(std::optional<Point> point, int width) {
    if (!point) return false;
    const int m = getMapOffsetW(width);
    // The limits themselves count as inside. The side margin depends on the width, but the top and
    // bottom limits do not.
    return m <= point->x && point->x <= MapConst::MAP_W - m && MapConst::BG_H <= point->y &&
           point->y <= MapConst::MAP_H - MapConst::MOVE_PADDING_B;
}

void RoleControl::doCharacterMove(const std::shared_ptr<Character>& role, const JoyStickReport& report) {
    if (!role || !role->isMayMove || role->status != RoleConst::MOVE) return;
    // Tested before the pause, so letting go of the stick still puts the role into its waiting
    // action while the game is paused.
    if (report.power == 0) {
        role->waitAction();
        return;
    }
    // A stick held as the pause window opens walks nobody under it.
    if (FightInfo::gameStatus == GameConst::PAUSE) return;
    // This tests where the role stands now, not where the step will land, so one step can cross
    // the edge. checkisOutMap therefore follows each step.
    if (checkLocIsInMap(role->position()) && report.direction) {
        const int dx = ValueCalcControl::cutToInt(report.direction->x * role->speed);
        const int dy = ValueCalcControl::cutToInt(report.direction->y * role->speed);
        if (dx != 0) {
            // A timid role faces away from its movement: with dx = 3 both sides are true, the
            // comparison is false and it turns left.
            const bool right = (dx > 0) != (role->behavior == RoleConst::BEHAVIOR_TIMID);
            role->direction(right ? RoleConst::RIGHT : RoleConst::LEFT);
        }
        role->setPosition(role->x() + dx, role->y() + dy);
    }
    role->checkisOutMap();
}

bool RoleControl::roleMoveToTarget(const std::shared_ptr<Character>& role, Point point, std::function<void()> onArrive,
                                   bool force) {
    if (!role) return false;
    const bool mayWalk = role->status != RoleConst::DIE && role->isMayMove;
    // force lifts both the state test and the map test. On a false return no walk has begun and
    // onArrive will not be called.
    if (!(mayWalk || force) || !(checkLocIsInMap(point) || force)) return false;

    role->stopAtkQueue();
    if (role->status == RoleConst::NORMAL) role->doAutoMove();
    if (point.x > role->x()) role->direction(RoleConst::RIGHT);
    else if (point.x < role->x()) role->direction(RoleConst::LEFT);

    int duration = ValueCalcControl::cutToInt(SceneUtil::getDist(role->position(), point) * MS_PER_PIXEL);
    const int profileSpeed = UserInfo::userVO ? UserInfo::userVO->getSpeed() : 0;
    if (profileSpeed > 0 && role->speed < profileSpeed)
        duration += ValueCalcControl::cutToInt(static_cast<double>(duration) * role->speed / profileSpeed);

    // Shared by the end and the stop; the tween holds both callbacks, and so the role.
    auto arrive = std::make_shared<std::function<void()>>([role, onArrive] {
        if (role->status != RoleConst::DIE) role->doNormal();
        if (onArrive) onArrive();
    });
    GameEffectUtil::toMove(
        role, point, duration, 1, true, [arrive] { (*arrive)(); },
        [role, arrive] {
            // If the role is still in AUTO_MOVE, the stop ends here, and neither doNormal nor
            // onArrive is run by it.
            if (role->status == RoleConst::AUTO_MOVE) return;
            // Stop where it stands, on whole pixels: the move of no length takes the walk
            // over and runs the end handling at once.
            const Point here{static_cast<double>(ValueCalcControl::cutToInt(role->x())),
                             static_cast<double>(ValueCalcControl::cutToInt(role->y()))};
            role->setPosition(here.x, here.y);
            GameEffectUtil::toMove(role, here, 0, 1, true, [arrive] { (*arrive)(); });
        });
    return true;
}
