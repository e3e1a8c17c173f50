#pragma once
// A pivot for one display object: it turns and scales the object about a registration
// point instead of the object's own origin.

#include "engine/utils/Point.h"

#include <memory>
#include <optional>

namespace qv {
class DisplayObject;
}

class GameCamera {
public:
    explicit GameCamera(std::shared_ptr<qv::DisplayObject> target, std::optional<Point> regPoint = std::nullopt);

    // The pivot: the point given, or the target's position without one.
    void setRegistrationPoint(std::optional<Point> point = std::nullopt);
    Point registrationPoint() const { return regPoint_; }

    // Degrees. Turning moves the target around the pivot; its own rotation again leaves it.
    double rotation() const;
    void setRotation(double degrees);
    void rotateBy(double degrees) { setRotation(rotation() + degrees); }

    // Scaling keeps the pivot where it lies relative to the target.
    double scaleX() const;
    void setScaleX(double scale);
    double scaleY() const;
    void setScaleY(double scale);

private:
    std::shared_ptr<qv::DisplayObject> target_;
    Point regPoint_;
    double distance_ = 0;
    double angleOffset_ = 0;  // degrees
};
