#pragma once
// The camera of the battle: whom the view follows, and two zoom pulses on a display
// object of choice (nothing in the battle starts them).

#include "engine/utils/GameCamera.h"
#include "engine/utils/Point.h"
#include "platform/loop/EventLoop.h"

#include <memory>

namespace qv {
class DisplayObject;
}

class CameraManager {
public:
    // Scale step of the zoom pulses, shared by both.
    static constexpr double VECTOR_V = 0.1;

    static CameraManager& getInstance();

    // The view follows the living main hero, else the partner, else nobody; it always
    // scrolls the battle view's scene, never the main menu's.
    void setCameraCenter();

    // The object the pulses act on, pivoting about its own position until told otherwise.
    void setCameraTarget(std::shared_ptr<qv::DisplayObject> target);
    void setCameraRegPoint(Point point);
    // Zooms in to 1.4, holds, and back to 1.
    void cameraCloser();
    // Dips to 0.9, holds, and back to 1.
    void cameraZoom();

    double scale() const { return scale_; }
    double step() const { return step_; }

    CameraManager() = default;
    ~CameraManager();
    CameraManager(const CameraManager&) = delete;
    CameraManager& operator=(const CameraManager&) = delete;

private:
    void applyScale();
    void endPulse();
    void continueAfter(int ms, void (CameraManager::*next)());

    std::shared_ptr<qv::DisplayObject> target_;
    std::unique_ptr<GameCamera> camera_;
    double scale_ = 1;
    double step_ = VECTOR_V;
    qv::CallId pending_ = 0;
    qv::EventLoop* pendingLoop_ = nullptr;
};
