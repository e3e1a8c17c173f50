// Event dispatch: bubbling, current targets and handlers that change what is dispatched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Container.h"

using namespace qv;

TEST(Events, BubbleFromTargetThroughAncestorsWithCurrentTarget) {
    auto top = Container::create();
    auto mid = top->addChild(Container::create());
    auto leaf = mid->addChild(Container::create());
    using Pair = std::pair<DisplayObject*, DisplayObject*>;
    std::vector<Pair> seen;  // (target, current)
    for (auto* o : {top.get(), mid.get(), leaf.get()})
        o->addEventListener("ping", [&](Event& e) { seen.push_back({e.targetObject(), e.currentObject()}); });

    Event bubbling("ping", true);
    leaf->dispatchEvent(bubbling);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Pair(leaf.get(), leaf.get()));
    EXPECT_EQ(seen[1], Pair(leaf.get(), mid.get()));
    EXPECT_EQ(seen[2], Pair(leaf.get(), top.get()));

    seen.clear();
    Event flat("ping");
    leaf->dispatchEvent(flat);
    EXPECT_EQ(seen.size(), 1u);

    seen.clear();
    mid->addEventListener("ping", [](Event& e) { e.stopPropagation(); });
    Event stopped("ping", true);
    leaf->dispatchEvent(stopped);
    EXPECT_EQ(seen.size(), 2u);  // mid's own listeners all run, top's do not
}

TEST(Events, HandlersMayRemoveListenersDuringDispatch) {
    auto o = Container::create();
    std::string log;
    ListenerHandle second = 0;
    ListenerHandle first = o->addEventListener("e", [&](Event&) {
        log += "1";
        o->removeEventListener("e", first);   // itself
        o->removeEventListener("e", second);  // a later one: not called any more
        o->addEventListener("e", [&](Event&) { log += "N"; });  // waits for the next dispatch
    });
    second = o->addEventListener("e", [&](Event&) { log += "2"; });
    o->addEventListener("e", [&](Event&) { log += "3"; });

    Event e("e");
    o->dispatchEvent(e);
    EXPECT_EQ(log, "13");
    log.clear();
    o->dispatchEvent(e);
    EXPECT_EQ(log, "3N");
    EXPECT_TRUE(o->hasEventListener("e"));
    EXPECT_FALSE(o->hasEventListener("other"));
    o->removeAllEventListeners();
    EXPECT_FALSE(o->hasEventListener("e"));
}

TEST(Events, ListenerCapturesLiveUntilItsCallReturnsEvenWhenRemoved) {
    auto o = Container::create();
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    ListenerHandle id = 0;
    id = o->addEventListener("e", [&, token](Event&) {
        o->removeEventListener("e", id);
        EXPECT_EQ(*token, 7);  // the capture is still there after the removal
    });
    token.reset();
    Event e("e");
    o->dispatchEvent(e);
    EXPECT_TRUE(watch.expired());
}

TEST(Events, AncestorRemovedByAHandlerStillHearsTheBubble) {
    auto top = Container::create();
    auto mid = top->addChild(Container::create());
    auto leaf = mid->addChild(Container::create());
    bool topHeard = false;
    Container* midRaw = mid.get();
    leaf->addEventListener("e", [&](Event&) { top->removeChild(*midRaw); });
    top->addEventListener("e", [&](Event&) { topHeard = true; });
    std::weak_ptr<Container> watchMid = mid;
    mid.reset();
    Event e("e", true);
    leaf->dispatchEvent(e);
    EXPECT_TRUE(topHeard);  // the path was fixed when the dispatch started
    // Once the dispatch let go of it, nobody holds the removed container.
    EXPECT_TRUE(watchMid.expired());
    EXPECT_EQ(leaf->parent(), nullptr);
}
