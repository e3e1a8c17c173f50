/*
 * Pins down how long a listener registered through the manager lives: until its object leaves the
 * stage, directly or with an ancestor, or until the object is destroyed. Frame events come from
 * running the fixture's loop in simulated time, pointer events are dispatched by hand, and
 * counters show which listeners still answer.
 */
#include "RuntimeFixture.h"

#include "engine/event/EventManager.h"
#include "platform/display/Container.h"
#include "platform/display/Event.h"

namespace {

class EventManagerTest : public RuntimeFixture {};

TEST_F(EventManagerTest, SecondFrameListenerIsDroppedAndBothEndWhenLeavingTheTree) {
    auto parent = qv::Container::create();
    auto widget = qv::Container::create();
    parent->addChild(widget);
    stage->addChild(parent);
    int first = 0, second = 0;
    EventManager::registerEventListener(widget, EventManager::ENTER_FRAME, [&](qv::Event&) { ++first; });
    // A repeated registration for the same object and event is ignored, so the first callback
    // stays in place.
    EventManager::registerEventListener(widget, EventManager::ENTER_FRAME, [&](qv::Event&) { ++second; });
    runFor(100);  // five frames at 50 fps
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 0);

    stage->removeChild(*parent);  // leaves with its ancestor
    runFor(100);
    EXPECT_EQ(first, 5);
    stage->addChild(parent);  // coming back does not bring the listener back
    runFor(100);
    EXPECT_EQ(first, 5);
    EXPECT_FALSE(widget->hasEventListener(EventManager::ENTER_FRAME));
    // The listener that watches for the removal has to go as well, or one would pile up with each
    // registration.
    EXPECT_FALSE(widget->hasEventListener(qv::EventType::REMOVED_FROM_STAGE));
}

TEST_F(EventManagerTest, PointerListenerEndsWithTheObjectAndCanBeRegisteredAgain) {
    auto button = qv::Container::create();
    stage->addChild(button);
    int presses = 0;
    auto press = [&] {
        qv::PointerEvent down(qv::EventType::MOUSE_DOWN, 0, 0);
        button->dispatchEvent(down);
    };
    EventManager::registerEventListener(button, qv::EventType::MOUSE_DOWN, [&](qv::Event&) { ++presses; });
    press();
    stage->removeChild(*button);
    // Dispatched straight to the detached object, so the unchanged count shows that the listener
    // itself is gone.
    press();
    EXPECT_EQ(presses, 1);
    stage->addChild(button);
    // Leaving the stage must also free the slot, or this would be dropped as a duplicate. The
    // total of 11 is 1 from the old listener and 10 from the new.
    EventManager::registerEventListener(button, qv::EventType::MOUSE_DOWN, [&](qv::Event&) { presses += 10; });
    press();
    EXPECT_EQ(presses, 11);
}

TEST_F(EventManagerTest, ChildLeavingDoesNotEndTheParentsListener) {
    auto parent = qv::Container::create();
    auto child = qv::Container::create();
    parent->addChild(child);
    stage->addChild(parent);
    int frames = 0;
    EventManager::registerEventListener(parent, EventManager::ENTER_FRAME, [&](qv::Event&) { ++frames; });
    parent->removeChild(*child);
    runFor(20);
    EXPECT_EQ(frames, 1);
}

TEST_F(EventManagerTest, FrameListenerNeitherKeepsItsObjectAliveNorOutlivesIt) {
    std::weak_ptr<qv::Container> watch;
    int frames = 0;
    {
        auto orphan = qv::Container::create();  // never on the stage
        watch = orphan;
        // An object off the stage still gets its frame, one in 20 ms. A registration that held a
        // strong reference would keep watch from expiring.
        EventManager::registerEventListener(orphan, EventManager::ENTER_FRAME, [&](qv::Event&) { ++frames; });
        runFor(20);
    }
    EXPECT_TRUE(watch.expired());
    runFor(100);
    EXPECT_EQ(frames, 1);
}

TEST_F(EventManagerTest, ListenerRemovingItsObjectFromTheTreeIsSafe) {
    auto widget = qv::Container::create();
    stage->addChild(widget);
    int frames = 0;
    EventManager::registerEventListener(widget, EventManager::ENTER_FRAME, [&](qv::Event&) {
        ++frames;
        // This ends the listener while it is still running; of the five frames due, only the first
        // is counted.
        stage->removeChild(*widget);
    });
    runFor(100);
    EXPECT_EQ(frames, 1);
}

}  // namespace
