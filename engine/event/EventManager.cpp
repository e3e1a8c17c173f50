/*
 * Ties a listener to the time its display object spends in the tree. Registering adds the listener
 * and a second one that watches for the object's removal; for the per-frame type it also adds a
 * loop listener that dispatches the event on the object. The ids of all three sit in one shared
 * record owned by the watcher's closure, and the watcher uses them to undo everything together.
 */
#include "engine/event/EventManager.h"

#include "platform/core/Context.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/loop/EventLoop.h"

#include <string>

namespace {

struct Registration {
    std::string type;
    qv::ListenerHandle listener = 0;
    qv::ListenerHandle watcher = 0;
    qv::ListenerId frame = 0;
    qv::EventLoop* loop = nullptr;

    void end(qv::DisplayObject& target) {
        target.removeEventListener(type, listener);
        target.removeEventListener(qv::EventType::REMOVED_FROM_STAGE, watcher);
        // Only a per-frame registration has a frame id and a loop; for other types both keep their
        // zero defaults and this step is skipped.
        if (frame && loop) loop->removeFrameListener(frame);
        frame = 0;
    }
};

}  // namespace

void EventManager::registerEventListener(const std::shared_ptr<qv::DisplayObject>& target, std::string_view type,
                                         qv::EventHandler listener) {
    if (!target || !listener || target->hasEventListener(type)) return;
    auto registration = std::make_shared<Registration>();
    registration->type = std::string(type);
    registration->listener = target->addEventListener(type, std::move(listener));

    if (type == ENTER_FRAME) {
        // The loop holds the object weakly: a repeating listener never keeps it alive, and
        // it drops itself once the object is gone.
        qv::EventLoop* loop = qv::context().loop;
        // The id exists only after addFrameListener returns, so the closure shares a cell that is
        // filled in afterwards.
        auto frameId = std::make_shared<qv::ListenerId>(0);
        std::weak_ptr<qv::DisplayObject> weak = target;
        *frameId = loop->addFrameListener([weak, loop, frameId] {
            auto object = weak.lock();
            if (!object) {
                loop->removeFrameListener(*frameId);
                return;
            }
            qv::Event frame(ENTER_FRAME);
            object->dispatchEvent(frame);
        });
        registration->loop = loop;
        registration->frame = *frameId;
    }

    // Lives on the target, so it runs only while the target exists.
    qv::DisplayObject* raw = target.get();
    registration->watcher = target->addEventListener(qv::EventType::REMOVED_FROM_STAGE,
                                                     [raw, registration](qv::Event& event) {
                                                         // A removal notice about another object must not end
                                                         // this registration.
                                                         if (event.targetObject() != raw) return;
                                                         registration->end(*raw);
                                                     });
}
