#pragma once
// The on-screen analogue stick. It adds itself to its parent, takes a press on its press
// area (or its dock) inside the active rectangle, follows that one pointer anywhere on the
// screen until it is released, and reports to one receiver every frame while held and
// once more, with power 0, when let go. The members keep this class's own naming style.
//
// The pointer arrives in the runtime's stage coordinates; appScaleX and appScaleY turn
// screen distances into design distances (1 where the stage is the design screen, as on
// the desktop, so nothing is ever scaled twice).

#include "engine/ui/JoyStickReport.h"
#include "platform/display/Container.h"

#include <functional>
#include <memory>
#include <optional>

namespace qv {
class Bitmap;
}

class JoyStick : public qv::Container {
    struct Token {};

public:
    static constexpr int UP = 1;
    static constexpr int DOWN = 2;
    static constexpr int LEFT = 3;
    static constexpr int RIGHT = 4;
    static constexpr int UP_LEFT = 5;
    static constexpr int UP_RIGHT = 6;
    static constexpr int DOWN_LEFT = 7;
    static constexpr int DOWN_RIGHT = 8;
    static constexpr int CENTER = 9;

    using Receiver = std::function<void(const JoyStickReport&)>;

    static std::shared_ptr<JoyStick> create(qv::Container& parent, int ballRadius = 50, int moveAreaRadius = 100,
                                            bool followTouchPoint = true, bool canVisible = true,
                                            bool autoHide = false);
    JoyStick(Token, int ballRadius, int moveAreaRadius, bool followTouchPoint, bool canVisible, bool autoHide);
    ~JoyStick() override;

    void setBallTexture(std::shared_ptr<qv::Bitmap> picture, bool useSize = false);
    void setStickTexture(std::shared_ptr<qv::Bitmap> picture);
    void setDockTexture(std::shared_ptr<qv::Bitmap> picture, bool useSize = false);
    // Ball and dock back on the centre, the stick from the centre at length 0.
    void resetTexturePosition();
    void callBackFunc(Receiver receiver) { CallBackFunction = std::move(receiver); }
    // The press area keeps the size it was built with.
    void activeRectangle(const qv::Rect& rect) { ActiveRect = rect; }
    // Ends the reports and sends one with power 0 (the touch, if any, stays tracked).
    void stopTimer();

    static int getDirectionID(Point vector, double tolerance = 0.5);

    int Ball_Radius;
    int MoveArea_Radius;
    bool isFollowTouchPoint;
    bool isCanVisible;
    bool isAutoHide;
    qv::Rect ActiveRect{0, 0, 300, 350};
    std::optional<int> TouchID;
    Receiver CallBackFunction;
    std::optional<double> angle;
    double power = 0;
    std::optional<Point> direction;

    // For the HUD and tests: whether a pointer is held and reports run.
    bool isHeld() const { return TouchID.has_value(); }
    bool isReporting() const { return reporting_; }
    const std::shared_ptr<qv::Container>& ballLayer() const { return ball_; }
    const std::shared_ptr<qv::Container>& stickLayer() const { return stick_; }
    const std::shared_ptr<qv::Container>& dockLayer() const { return dock_; }

private:
    void build(qv::Container& parent);
    void onPress(qv::Event& event);
    void onMove(qv::Event& event);
    void onRelease(qv::Event& event);
    void follow(double stageX, double stageY);
    void report();
    void stopFollowing();
    static void putPicture(qv::Container& layer, std::shared_ptr<qv::Bitmap> picture, bool centred);
    static const qv::PointerEvent* trackedPointer(const qv::Event& event, const std::optional<int>& touch);

    std::shared_ptr<qv::Container> dock_;
    std::shared_ptr<qv::Container> stick_;
    std::shared_ptr<qv::Container> ball_;
    std::shared_ptr<qv::Bitmap> stickPicture_;
    bool reporting_ = false;
    bool leftTree_ = false;
    // The stage listened to while a pointer is held.
    std::weak_ptr<qv::DisplayObject> screen_;
    qv::ListenerHandle moveListener_ = 0;
    qv::ListenerHandle releaseListener_ = 0;
};
