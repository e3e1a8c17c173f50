/*
 * Chooses the hero the view follows and runs two timed zoom pulses on a separate target. A pulse
 * is a chain of delayed calls: each step changes the scale, applies it and books the next step
 * until endPulse restores the resting values. Both pulses share the scale, the step and the one
 * pending call, so one has to end before another starts.
 */
#include "game/control/CameraManager.h"

#include "engine/conf/RoleConst.h"
#include "engine/conf/TimeConst.h"
#include "game/control/RoleControl.h"
#include "game/model/FightInfo.h"
#include "game/model/role/Hero.h"
#include "platform/core/Context.h"
#include "platform/display/DisplayObject.h"

CameraManager& CameraManager::getInstance() {
    static CameraManager instance;
    return instance;
}

CameraManager::~CameraManager() {
    // The booked call holds a bare pointer to this object, so it must not outlive it.
    if (pending_ && pendingLoop_) pendingLoop_->cancelCall(pending_);
}

void CameraManager::setCameraCenter() {
    if (const auto& main = FightInfo::mainHero; main && main->status != RoleConst::DIE) RoleControl::setRoleCenter(main);
    else if (const auto& partner = FightInfo::partnerHero) RoleControl::setRoleCenter(partner);
}

void CameraManager::setCameraTarget(std::shared_ptr<qv::DisplayObject> target) {
    target_ = std::move(target);
    camera_ = target_ ? std::make_unique<GameCamera>(target_) : nullptr;
}

void CameraManager::setCameraRegPoint(Point point) {
    if (camera_) camera_->setRegistrationPoint(point);
}

void CameraManager::applyScale() {
    if (!camera_) return;
    camera_->setScaleX(scale_);
    camera_->setScaleY(scale_);
}

void CameraManager::endPulse() {
    scale_ = 1;
    step_ = VECTOR_V;
    applyScale();
    // The target ends at y 0, whatever its y was before the pulse.
    if (target_) target_->setY(0);
}

void CameraManager::continueAfter(int ms, void (CameraManager::*next)()) {
    pendingLoop_ = qv::context().loop;
    pending_ = pendingLoop_->callLater(ms, [this, next] {
        // Cleared before the step runs, because the step may book a new call and store its id
        // here.
        pending_ = 0;
        (this->*next)();
    });
}

void CameraManager::cameraCloser() {
    scale_ += step_;
    applyScale();
    // From 1 the scale goes 1.1, 1.2, 1.3, 1.4; there the step turns negative, and after the hold
    // it falls back to 1.
    if (scale_ <= 1) {
        endPulse();
    } else if (scale_ >= 1.4) {
        step_ = -step_;
        continueAfter(TimeConst::CAMERA_STOP, &CameraManager::cameraCloser);
    } else {
        continueAfter(TimeConst::CAMERA_FRAME, &CameraManager::cameraCloser);
    }
}

void CameraManager::cameraZoom() {
    scale_ -= step_;
    applyScale();
    if (scale_ >= 1) {
        endPulse();
    } else if (scale_ <= 0.9) {
        step_ = -step_;
        continueAfter(TimeConst::CAMERA_STOP, &CameraManager::cameraZoom);
    } else {
        continueAfter(TimeConst::CAMERA_FRAME, &CameraManager::cameraZoom);
    }
}
