// The per-frame steps of Character that the scene's driver runs in START: sprint,
// knock-back, glide and jump. They share frameCount with the combo's stop.

#include "game/model/role/Character.h"

#include "engine/conf/PlayTypeConst.h"
#include "game/control/RoleControl.h"
#include "game/control/ValueCalcControl.h"

#include <algorithm>

// Runs 15 moving frames and returns to NORMAL on the call after them. At speed 4 with direction
// (1, 0) that is 12 a frame, 180 in all. Frames count even when the map check blocks the step, so
// a sprint at the edge still ends.
void Character::roleSprint() {
    if (frameCount < SPRINT_FRAMES) {
        if (joyObj_ && joyObj_->direction && RoleControl::checkLocIsInMap(position(), displayW)) {
            const Point dir = *joyObj_->direction;
            setX(x() + ValueCalcControl::cutToInt(dir.x * speed * SPRINT_FACTOR));
            setY(y() + ValueCalcControl::cutToInt(dir.y * speed * SPRINT_FACTOR));
        }
        checkisOutMap();
        ++frameCount;
        return;
    }
    status = RoleConst::NORMAL;
    playAnima(RoleConst::NORMAL, PlayTypeConst::LOOP_YES);
    frameCount = 0;
}

void Character::roleRepel() {
    if (frameCount < maxCount) {
        if (RoleControl::checkLocIsInMap(position(), displayW)) {
            // Away from the attacker; straight under it, away from where it faces.
            bool right = x() > movePoint.x;
            if (x() == movePoint.x) right = direction() == RoleConst::LEFT;
            // With the attacker at x 100 and the actor at 130, a repelValue of 15 moves it to 145.
            setX(x() + (right ? repelValue : -repelValue));
        }
        ++frameCount;
    } else {
        frameCount = 0;
        actionStatus = 0;
    }
    checkisOutMap();
}

void Character::roleGlide() {
    // Outside an attack the glide stands still, keeping its count.
    if (status != RoleConst::ATTACK) return;
    if (frameCount < maxCount) {
        if (RoleControl::checkLocIsInMap(position(), displayW)) {
            setX(x() + (direction() == RoleConst::RIGHT ? GLIDE_STEP : -GLIDE_STEP));
            // Unlike the knock-back, a glide counts only the frames in which it moved.
            ++frameCount;
        }
    } else {
        frameCount = 0;
        actionStatus = 0;
    }
    checkisOutMap();
}

void Character::roleJump() {
    if (!animaContainer) return;
    double height = animaContainer->y();
    if (jumpCount < JUMP_RISE_FRAMES) {
        jumpSpeed -= RoleConst::JUMP_VECTOR;
        height -= jumpSpeed;
    } else if (height < 0) {
        jumpSpeed += RoleConst::JUMP_VECTOR;
        // Up is negative. From -3 at a speed of 8 the sum is 5, capped to 0, so the actor never
        // sinks below the ground; the next call then ends the jump.
        height = std::min(0.0, height + jumpSpeed);
    } else {
        height = 0;
        actionStatus = 0;
    }
    animaContainer->setY(height);
    if (effectContainer) effectContainer->setY(height);
    ++jumpCount;
}
