/*
 * Keeps listeners in registration order and runs those whose type matches the event. Each dispatch
 * works on a snapshot of shared pointers, so handlers may add or remove listeners while it runs: a
 * removed one is skipped through its flag, and an added one waits for a later dispatch.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace qv {

// Null when the target is unset or is not a display object.
DisplayObject* Event::targetObject() const { return dynamic_cast<DisplayObject*>(target_); }
DisplayObject* Event::currentObject() const { return dynamic_cast<DisplayObject*>(currentTarget_); }

ListenerHandle EventDispatcher::addEventListener(std::string_view type, EventHandler handler) {
    ListenerHandle id = nextId_++;
    listeners_.push_back(std::make_shared<Listener>(Listener{std::string(type), id, std::move(handler)}));
    return id;
}

void EventDispatcher::removeEventListener(std::string_view type, ListenerHandle id) {
    // Both the handle and the type must match; otherwise nothing is removed.
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const auto& l) { return l->id == id && l->type == type; });
    if (it == listeners_.end()) return;
    (*it)->removed = true;  // a dispatch holding a snapshot skips it from now on
    listeners_.erase(it);
}

void EventDispatcher::removeAllEventListeners() {
    // Flag before clearing, because a running dispatch may still hold these listeners.
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l->type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    notifyListeners(event);
}

void EventDispatcher::notifyListeners(Event& event) {
    bool any = false;
    for (const auto& l : listeners_) {
        if (l->type == event.type()) {
            any = true;
            break;
        }
    }
    // Leaves before the snapshot allocates; the event's current target then stays unchanged.
    if (!any) return;
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& l : listeners_)
        if (l->type == event.type()) snapshot.push_back(l);
    for (const auto& l : snapshot) {
        if (l->removed) continue;
        // Set again before each handler, since an earlier one may have dispatched this same event
        // elsewhere.
        event.currentTarget_ = this;
        // The handler may drop its own registration, and with it this std::function: the
        // snapshot's shared_ptr keeps the listener (and its captures) alive for the call.
        l->handler(event);
    }
}

}  // namespace qv
