// Child order, stage arrival and departure, and lifetimes of the display tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"

using namespace qv;

namespace {

// The name lets order and the event logs spell out which container is where.
std::shared_ptr<Container> named(const std::string& n) {
    auto c = Container::create();
    c->setName(n);
    return c;
}

// Children are listed from bottom to top, so the last letter is the one drawn over the others.
std::string order(const Container& c) {
    std::string s;
    for (const auto& k : c.children()) s += k->name();
    return s;
}

}  // namespace

TEST(DisplayTree, ChildOrderWithIndicesAndMoves) {
    auto root = Container::create();
    auto a = root->addChild(named("a"));
    auto b = root->addChild(named("b"));
    // Index 0 is the bottom, which pushes a and b up by one: "cab".
    root->addChildAt(named("c"), 0);
    root->addChildAt(named("d"), 99);  // clamped to the top
    EXPECT_EQ(order(*root), "cabd");
    // Moving a from index 1 to 0 shifts c up and leaves b and d where they were.
    root->setChildIndex(*a, 0);
    EXPECT_EQ(order(*root), "acbd");
    root->addChild(a);  // adding a child again moves it on top
    EXPECT_EQ(order(*root), "cbda");
    EXPECT_EQ(root->childIndex(*b), 1);
    EXPECT_EQ(root->childByName("d")->name(), "d");

    auto other = Container::create();
    other->addChild(b);  // leaves its old parent first
    EXPECT_EQ(order(*root), "cda");
    EXPECT_EQ(b->parent(), other.get());
}

TEST(DisplayTree, RefusesToContainItsOwnAncestor) {
    auto outer = Container::create();
    auto inner = outer->addChild(Container::create());
    // The outer container already owns the inner one, so accepting this would close a ring of
    // owning pointers that could not be freed. The call is refused and both containers stay as
    // they were.
    inner->addChild(outer);
    inner->addChild(inner);
    EXPECT_EQ(inner->numChildren(), 0u);
    EXPECT_EQ(outer->parent(), nullptr);
}

TEST(DisplayTree, StageEventsReachEveryDescendantInTreeOrder) {
    auto stage = Stage::create();
    auto branch = named("branch");
    auto leaf = branch->addChild(named("leaf"));
    auto deep = leaf->addChild(named("deep"));
    std::vector<std::string> log;
    for (auto o : {std::static_pointer_cast<DisplayObject>(branch), std::static_pointer_cast<DisplayObject>(leaf),
                   std::static_pointer_cast<DisplayObject>(deep)}) {
        // A raw pointer is enough because the listener belongs to the object, and a shared one
        // would keep the object alive through itself.
        DisplayObject* raw = o.get();
        o->addEventListener(EventType::ADDED_TO_STAGE, [&log, raw](Event&) { log.push_back("+" + raw->name()); });
        o->addEventListener(EventType::REMOVED_FROM_STAGE, [&log, raw](Event&) { log.push_back("-" + raw->name()); });
    }
    // Only the branch is added, yet each descendant gets its own arrival event, parents before
    // their children.
    stage->addChild(branch);
    EXPECT_EQ(deep->stage(), stage.get());
    // Departure follows the same order as arrival, from the branch down, not from the leaves up.
    branch->removeFromParent();
    EXPECT_FALSE(deep->onStage());
    EXPECT_EQ(log, (std::vector<std::string>{"+branch", "+leaf", "+deep", "-branch", "-leaf", "-deep"}));

    // Off the stage, adding and removing sends no stage events.
    log.clear();
    // This container is not on a stage, so the branch changes parent without an arrival or
    // departure.
    auto loose = Container::create();
    loose->addChild(branch);
    loose->removeChild(*branch);
    EXPECT_TRUE(log.empty());
}

TEST(DisplayTree, RemovedObjectThatNobodyHoldsDies) {
    auto root = Container::create();
    std::weak_ptr<DisplayObject> watch;
    {
        // The local handle ends with the block, so from there on the root alone keeps the child
        // and its bitmap alive.
        auto child = root->addChild(Container::create());
        child->addChild(Bitmap::create(BitmapData::create(2, 2)));
        watch = child;
    }
    EXPECT_FALSE(watch.expired());
    root->removeChildAt(0);
    EXPECT_TRUE(watch.expired());
}

TEST(DisplayTree, ParentLinkIsWeak) {
    auto child = Bitmap::create();
    {
        auto parent = Container::create();
        parent->addChild(child);
    }
    // The child does not keep its parent alive, and the link reads as null once the parent is gone
    // instead of dangling.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(DisplayTree, ObjectRemovingItselfOrItsParentFromItsHandlerIsSafe) {
    auto stage = Stage::create();
    auto parent = stage->addChild(Container::create());
    // Weak pointers observe both objects without prolonging their lives, so the checks at the end
    // can tell whether anything still holds them.
    std::weak_ptr<DisplayObject> watchChild, watchParent;
    {
        auto child = parent->addChild(Container::create());
        auto sibling = parent->addChild(Container::create());
        watchChild = child;
        watchParent = parent;
        // On arrival of its sibling's removal the child takes itself and its parent away.
        child->addEventListener(EventType::REMOVED_FROM_STAGE, [](Event& e) {
            // This runs inside the removal started by the "boom" handler, so the object asks to be
            // removed a second time while the first removal is under way.
            e.currentObject()->removeFromParent();
        });
        child->addEventListener("boom", [](Event& e) {
            DisplayObject* self = e.currentObject();
            // The owning pointer is taken before the child leaves, since afterwards the child no
            // longer knows its parent. It also keeps the parent alive through its own removal.
            auto p = self->parentPtr();
            self->removeFromParent();
            p->removeFromParent();
            EXPECT_EQ(self->name(), "");  // still alive while its handler runs
        });
        // A second listener on the same object still runs after the first has detached it, and
        // sees it already off the stage.
        child->addEventListener("boom", [](Event& e) { EXPECT_FALSE(e.currentObject()->onStage()); });
        // The event bubbles, so the dispatch has to carry on past a parent that was removed on the
        // way.
        Event boom("boom", true);
        child->dispatchEvent(boom);
        EXPECT_EQ(stage->numChildren(), 0u);
    }
    // The handle outside the block would keep the parent alive, so it must go before the two
    // checks.
    parent.reset();
    EXPECT_TRUE(watchChild.expired());
    EXPECT_TRUE(watchParent.expired());
}

TEST(DisplayTree, StageHandlerRemovingAnotherArrivingObjectSkipsIt) {
    auto stage = Stage::create();
    auto branch = Container::create();
    auto first = branch->addChild(Container::create());
    auto second = branch->addChild(Container::create());
    int secondArrivals = 0;
    // The first child's arrival handler removes its sibling before the sibling's turn comes.
    first->addEventListener(EventType::ADDED_TO_STAGE, [&](Event&) { branch->removeChild(*second); });
    second->addEventListener(EventType::ADDED_TO_STAGE, [&](Event&) { ++secondArrivals; });
    stage->addChild(branch);
    // The local handle keeps the second child alive, so its event is skipped because it left the
    // stage, not because it died.
    EXPECT_EQ(secondArrivals, 0);
    EXPECT_FALSE(second->onStage());
    EXPECT_TRUE(first->onStage());
}
