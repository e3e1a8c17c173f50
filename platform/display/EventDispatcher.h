#pragma once
// Listener registry of one object. Listeners of a type run in the order they were added;
// a dispatch works on a snapshot, so a handler may add or remove listeners, or remove
// its own object from the tree, without disturbing the dispatch in progress. A listener
// removed during a dispatch is not called afterwards.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Event.h"

namespace qv {

using ListenerHandle = std::uint64_t;
using EventHandler = std::function<void(Event&)>;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerHandle addEventListener(std::string_view type, EventHandler handler);
    void removeEventListener(std::string_view type, ListenerHandle id);
    void removeAllEventListeners();
    bool hasEventListener(std::string_view type) const;

    // Sends the event to this object (and, for display objects, up the tree when it bubbles).
    virtual void dispatchEvent(Event& event);

protected:
    // Runs this object's listeners for the event with this object as current target.
    void notifyListeners(Event& event);
    static void setTarget(Event& event, EventDispatcher* target) { event.target_ = target; }

private:
    struct Listener {
        std::string type;
        ListenerHandle id;
        EventHandler handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerHandle nextId_ = 1;
};

}  // namespace qv
