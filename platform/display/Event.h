#pragma once
// String-typed events of the display tree. An event is dispatched to a target and,
// when it bubbles, to every ancestor of the target in turn (the current target).

#include <string>
#include <string_view>

namespace qv {

class EventDispatcher;
class DisplayObject;

namespace EventType {
inline constexpr const char* ADDED = "added";                       // bubbles, to the child added
inline constexpr const char* REMOVED = "removed";                   // to the child, once it has left its parent
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";       // to every object arriving on the stage
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* RENDER = "render";                     // asked for by requestRender()
inline constexpr const char* MOUSE_DOWN = "mouseDown";
inline constexpr const char* MOUSE_UP = "mouseUp";
inline constexpr const char* MOUSE_MOVE = "mouseMove";
inline constexpr const char* MOUSE_OVER = "mouseOver";
inline constexpr const char* MOUSE_OUT = "mouseOut";
inline constexpr const char* MOUSE_LEAVE = "mouseLeave";            // to the stage: the pointer left the screen
inline constexpr const char* TOUCH_BEGIN = "touchBegin";
inline constexpr const char* TOUCH_END = "touchEnd";
inline constexpr const char* TOUCH_MOVE = "touchMove";
}  // namespace EventType

class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }

    // Where the event was sent, and whose listener runs now. Both stay valid for the
    // whole dispatch: the dispatcher holds every object on the event's path.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    DisplayObject* targetObject() const;
    DisplayObject* currentObject() const;

    // The listeners of the current target still run; no further ancestor is reached.
    void stopPropagation() { propagationStopped_ = true; }
    bool propagationStopped() const { return propagationStopped_; }

    template <class T> T* as() { return dynamic_cast<T*>(this); }

private:
    friend class EventDispatcher;
    friend class DisplayObject;
    std::string type_;
    bool bubbles_ = false;
    bool propagationStopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

enum class PointerSource { Mouse, Touch };

// Pointer input, always in design (stage) coordinates.
class PointerEvent : public Event {
public:
    PointerEvent(std::string type, double stageX, double stageY, PointerSource source = PointerSource::Mouse,
                 int touchId = 0, bool primary = true)
        : Event(std::move(type), true), stageX(stageX), stageY(stageY), source(source), touchId(touchId),
          primary(primary) {}

    double stageX, stageY;
    PointerSource source;
    int touchId;
    bool primary;
};

}  // namespace qv
