/*
 * Turns a press inside an active area, and the drag after it, into an angle, a unit direction and
 * a power from 0 to 1. onPress claims one pointer in TouchID and listens on the stage; follow
 * computes the values and places the pictures, and report hands the stored values to the callback
 * on each frame while held. Release and the first removal from the stage both end in stopTimer,
 * which sends a last report with power 0. Instances come from create, because build needs a shared
 * owner.
 */
#include "engine/ui/JoyStick.h"

#include "engine/conf/MainConst.h"
#include "engine/event/EventManager.h"
#include "engine/ui/InputMode.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRestAlpha = 0.5;
constexpr double kHeldAlpha = 1;
constexpr double kDockAlpha = 0.5;
constexpr double kBallAlpha = 0.7;

}  // namespace

std::shared_ptr<JoyStick> JoyStick::create(qv::Container& parent, int ballRadius, int moveAreaRadius,
                                           bool followTouchPoint, bool canVisible, bool autoHide) {
    auto stick = std::make_shared<JoyStick>(Token{}, ballRadius, moveAreaRadius, followTouchPoint, canVisible, autoHide);
    stick->build(parent);
    return stick;
}

JoyStick::JoyStick(Token, int ballRadius, int moveAreaRadius, bool followTouchPoint, bool canVisible, bool autoHide)
    : Ball_Radius(ballRadius), MoveArea_Radius(moveAreaRadius), isFollowTouchPoint(followTouchPoint),
      isCanVisible(canVisible), isAutoHide(autoHide) {}

// The stage can outlive the joystick, so its two listeners are removed here if a press is still in
// progress.
JoyStick::~JoyStick() { stopFollowing(); }

void JoyStick::build(qv::Container& parent) {
    ActiveRect = {0, 0, 300, 350};
    parent.addChild(shared_from_this());

    // A transparent pad of the default active size around the centre takes the presses.
    auto pad = addChild(qv::Shape::create());
    pad->graphics().beginFill(0x000000, 0);
    pad->graphics().drawRect(-ActiveRect.width / 2, -ActiveRect.height / 2, ActiveRect.width, ActiveRect.height);
    pad->graphics().endFill();
    dock_ = addChild(qv::Container::create());
    dock_->setAlpha(kDockAlpha);
    stick_ = addChild(qv::Container::create());
    stick_->setVisible(false);  // turned and stretched, never shown
    ball_ = addChild(qv::Container::create());
    ball_->setAlpha(kBallAlpha);
    for (const auto& layer : {stick_, ball_}) {
        layer->setMouseEnabled(false);
        layer->setMouseChildren(false);
    }

    setVisible(isCanVisible && !isAutoHide);
    setAlpha(kRestAlpha);

    auto self = std::static_pointer_cast<JoyStick>(shared_from_this());
    std::weak_ptr<JoyStick> weak = self;
    // Leaving the tree for the first time ends the reports.
    addEventListener(qv::EventType::REMOVED_FROM_STAGE, [weak](qv::Event& e) {
        auto stick = weak.lock();
        // Events aimed at another object are ignored, so losing a child layer does not end the
        // reports.
        if (!stick || stick->leftTree_ || e.targetObject() != stick.get()) return;
        stick->leftTree_ = true;
        stick->stopTimer();
    });
    EventManager::registerEventListener(self, InputMode::press(), [this](qv::Event& e) { onPress(e); });
    EventManager::registerEventListener(self, EventManager::ENTER_FRAME, [this](qv::Event&) {
        if (reporting_) report();
    });
}

void JoyStick::putPicture(qv::Container& layer, std::shared_ptr<qv::Bitmap> picture, bool centred) {
    layer.removeChildren();
    if (!picture) return;
    if (centred) picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    layer.addChild(std::move(picture));
}

void JoyStick::setBallTexture(std::shared_ptr<qv::Bitmap> picture, bool useSize) {
    // The width is read before the picture is moved away below; a picture 80 wide gives a radius
    // of 40.
    if (useSize && picture) Ball_Radius = static_cast<int>(picture->width() / 2);
    putPicture(*ball_, std::move(picture), true);
}

void JoyStick::setStickTexture(std::shared_ptr<qv::Bitmap> picture) {
    stickPicture_ = picture;
    // The middle of the left edge sits on the origin, so rotation and x scaling make the stick
    // grow outward from the centre.
    if (picture) picture->setPosition(0, -picture->height() / 2);
    putPicture(*stick_, std::move(picture), false);
}

void JoyStick::setDockTexture(std::shared_ptr<qv::Bitmap> picture, bool useSize) {
    if (useSize && picture) MoveArea_Radius = static_cast<int>(picture->width() / 2);
    putPicture(*dock_, std::move(picture), true);
}

void JoyStick::resetTexturePosition() {
    ball_->setPosition(0, 0);
    dock_->setPosition(0, 0);
    stick_->setPosition(0, 0);
    if (stickPicture_) stickPicture_->setScaleX(0);  // the ball's distance from the centre
}

// Returns null for an event that carries no pointer and, in touch mode, for a finger other than
// the one given. Without a given touch, as on a press, any finger passes.
const qv::PointerEvent* JoyStick::trackedPointer(const qv::Event& event, const std::optional<int>& touch) {
    const auto* pointer = dynamic_cast<const qv::PointerEvent*>(&event);
    if (!pointer) return nullptr;
    if (InputMode::touchPoints && touch && pointer->touchId != *touch) return nullptr;
    return pointer;
}

void JoyStick::onPress(qv::Event& event) {
    if (TouchID) return;  // one pointer at a time
    const qv::PointerEvent* pointer = trackedPointer(event, std::nullopt);
    if (!pointer) return;
    const double x = pointer->stageX, y = pointer->stageY;
    // The area is tested in stage coordinates with its edges excluded, so a press exactly on the
    // border is ignored.
    if (!(x > ActiveRect.x && x < ActiveRect.right() && y > ActiveRect.y && y < ActiveRect.bottom())) return;

    // In mouse mode the 0 only marks the stick as held, since trackedPointer compares ids in touch
    // mode alone.
    TouchID = InputMode::touchPoints ? pointer->touchId : 0;
    qv::Stage* screen = stage();
    if (screen) {
        screen_ = screen->shared_from_this();
        std::weak_ptr<JoyStick> weak = std::static_pointer_cast<JoyStick>(shared_from_this());
        // Listening on the stage keeps the drag going after the pointer has left the pad.
        moveListener_ = screen->addEventListener(InputMode::move(), [weak](qv::Event& e) {
            if (auto stick = weak.lock()) stick->onMove(e);
        });
        releaseListener_ = screen->addEventListener(InputMode::release(), [weak](qv::Event& e) {
            if (auto stick = weak.lock()) stick->onRelease(e);
        });
    }
    if (isAutoHide && isCanVisible) setVisible(true);
    if (isFollowTouchPoint) {
        if (qv::Container* holder = parent()) {
            // The centre moves under the pointer before follow measures the distance, so such a
            // press starts with the ball at rest.
            const qv::Point at = holder->globalToLocal({x, y});
            setPosition(at.x, at.y);
        }
    }
    reporting_ = true;
    setAlpha(kHeldAlpha);
    follow(x, y);
}

void JoyStick::onMove(qv::Event& event) {
    if (const qv::PointerEvent* pointer = trackedPointer(event, TouchID)) follow(pointer->stageX, pointer->stageY);
}

// Sets angle, power and direction from a pointer position. With radii 100 and 40 the reach is 60;
// an offset of (90, 120) is 150 long and is cut to 60, which gives about 53 degrees, direction
// (0.6, 0.8), the ball at (36, 48) and power 1. At the exact centre the angle is 0 and the
// direction (1, 0), so only a power of 0 tells that the stick is at rest.
void JoyStick::follow(double stageX, double stageY) {
    // Screen distance from the centre, in design pixels.
    const qv::Point centre = localToGlobal({0, 0});
    const double dx = (stageX - centre.x) * MainConst::appScaleX;
    const double dy = (stageY - centre.y) * MainConst::appScaleY;
    const double degrees = (dx == 0 && dy == 0) ? 0 : std::atan2(dy, dx) * 180 / std::numbers::pi;
    // The greatest stick length; a move area no larger than the ball leaves the stick at rest.
    const double reach = std::max(0.0, static_cast<double>(MoveArea_Radius - Ball_Radius));
    const double length = std::min(std::hypot(dx, dy), reach);
    const double radians = degrees * std::numbers::pi / 180;

    stick_->setRotation(degrees);
    if (stickPicture_ && stickPicture_->bitmapData() && stickPicture_->bitmapData()->width() > 0)
        stickPicture_->setScaleX(length / stickPicture_->bitmapData()->width());
    ball_->setPosition(length * std::cos(radians), length * std::sin(radians));

    angle = degrees;
    power = reach > 0 ? length / reach : 0;
    direction = Point{std::cos(radians), std::sin(radians)};
}

void JoyStick::onRelease(qv::Event& event) {
    if (!trackedPointer(event, TouchID)) return;
    auto self = shared_from_this();  // the receiver may drop the joystick
    stopFollowing();
    if (isAutoHide && isCanVisible) setVisible(false);
    resetTexturePosition();
    // This comes last because it calls the receiver, which then finds the pointer released and the
    // ball back in the centre.
    stopTimer();
}

// Frees the stick for the next press. A repeated call finds no stage and removes nothing, so the
// destructor can call it after a normal release.
void JoyStick::stopFollowing() {
    TouchID.reset();
    if (auto screen = screen_.lock()) {
        screen->removeEventListener(InputMode::move(), moveListener_);
        screen->removeEventListener(InputMode::release(), releaseListener_);
    }
    screen_.reset();
    moveListener_ = releaseListener_ = 0;
}

void JoyStick::report() {
    if (!CallBackFunction) return;
    const Receiver receiver = CallBackFunction;  // a receiver may replace itself
    receiver(JoyStickReport{power, direction, angle});
}

// Only the power is cleared; the last report still carries the angle and direction of the final
// move.
void JoyStick::stopTimer() {
    reporting_ = false;
    setAlpha(kRestAlpha);
    power = 0;
    report();
}

// Sorts a direction into eight ways, with t as the tolerance. Diagonals are tested first because
// the bands overlap: at t 0.5, (0.8, -0.6) differs by 0.2 and is UP_RIGHT, while (0.95, -0.31)
// differs by 0.64 and falls through to RIGHT. A zero vector gives CENTER, and so does a direction
// between the bands when t is small, such as (0.87, 0.5) at t 0.2.
int JoyStick::getDirectionID(Point p, double t) {
    const double d = std::abs(std::abs(p.x) - std::abs(p.y));
    if (p.x > 0 && p.y < 0 && d < t) return UP_RIGHT;
    if (p.x < 0 && p.y < 0 && d < t) return UP_LEFT;
    if (p.x < 0 && p.y > 0 && d < t) return DOWN_LEFT;
    if (p.x > 0 && p.y > 0 && d < t) return DOWN_RIGHT;
    if (p.x > 0 && -t < p.y && p.y < t) return RIGHT;
    if (p.x < 0 && -t < p.y && p.y < t) return LEFT;
    if (p.y < 0 && -t < p.x && p.x < t) return UP;
    if (p.y > 0 && -t < p.x && p.x < t) return DOWN;
    return CENTER;
}
