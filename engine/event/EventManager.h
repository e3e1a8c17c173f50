#pragma once
// Input and per-frame listeners that end with their display object: a listener registered
// here is removed when the object leaves the displayed tree (itself or with an ancestor),
// so widgets and scenes stop answering once they are gone.

#include "platform/display/EventDispatcher.h"

#include <memory>
#include <string_view>

namespace qv {
class DisplayObject;
}

class EventManager {
public:
    // The per-frame event, delivered to the object from the event loop's frame listeners.
    static constexpr const char* ENTER_FRAME = "enterFrame";

    // Adds the listener only when the target has no listener of that type yet (however it
    // was added): a second registration for the same type is dropped. Re-adding the object
    // to the tree does not bring a removed listener back; only a new registration does.
    static void registerEventListener(const std::shared_ptr<qv::DisplayObject>& target, std::string_view type,
                                      qv::EventHandler listener);
};
