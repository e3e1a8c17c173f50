/*
 * Moves a display object whenever it is turned or scaled, so that the registration point stays
 * put. Turning uses the distance and angle stored by setRegistrationPoint, while scaling works
 * from the target's current position and size. Without a target the setters do nothing and the
 * getters report rotation 0 and scale 1.
 */
#include "engine/utils/GameCamera.h"

#include "platform/display/DisplayObject.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
double radians(double degrees) { return degrees * kPi / 180; }
double degrees(double radians) { return radians * 180 / kPi; }

}  // namespace

GameCamera::GameCamera(std::shared_ptr<qv::DisplayObject> target, std::optional<Point> regPoint)
    : target_(std::move(target)) {
    setRegistrationPoint(regPoint);
}

void GameCamera::setRegistrationPoint(std::optional<Point> point) {
    if (!target_) return;
    const Point at{target_->x(), target_->y()};
    regPoint_ = point.value_or(at);
    const double dx = regPoint_.x - at.x, dy = regPoint_.y - at.y;
    distance_ = std::hypot(dx, dy);
    // Chosen so that the present rotation maps back to the present position: subtracting this
    // offset gives the direction from pivot to target.
    angleOffset_ = 180 - degrees(std::atan2(dy, dx)) + target_->rotation();
}

double GameCamera::rotation() const { return target_ ? target_->rotation() : 0; }

void GameCamera::setRotation(double r) {
    if (!target_ || r == target_->rotation()) return;
    // With the pivot 10 to the right of an unrotated target the offset is 180, so r = 90 gives -90
    // degrees and puts the target 10 above the pivot.
    const double a = radians(r - angleOffset_);
    target_->setPosition(regPoint_.x + distance_ * std::cos(a), regPoint_.y + distance_ * std::sin(a));
    target_->setRotation(r);
}

double GameCamera::scaleX() const { return target_ ? target_->scaleX() : 1; }
double GameCamera::scaleY() const { return target_ ? target_->scaleY() : 1; }

void GameCamera::setScaleX(double s) {
    if (!target_) return;
    const double before = target_->width();
    target_->setScaleX(s);
    // A target that shows nothing has no width to keep the pivot by.
    if (before <= 0) return;
    // The pivot's place as a fraction of the old width. At 50 of 100 it is 0.5, so growing to 200
    // moves x left by 50.
    const double share = (regPoint_.x - target_->x()) / before;
    target_->setX(target_->x() - (target_->width() - before) * share);
}

void GameCamera::setScaleY(double s) {
    if (!target_) return;
    const double before = target_->height();
    target_->setScaleY(s);
    if (before <= 0) return;
    const double share = (regPoint_.y - target_->y()) / before;
    target_->setY(target_->y() - (target_->height() - before) * share);
}
