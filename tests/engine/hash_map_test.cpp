#include "engine/utils/HashMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> visitedKeys(HashMap<int>& map) {
    std::vector<std::string> keys;
    map.forEach([&](const std::string& key, int&) { keys.push_back(key); });
    return keys;
}

TEST(HashMapTest, NumberAndItsDecimalTextAreOneKey) {
    HashMap<std::string> map;
    map.put(81000027, "sheet");
    EXPECT_EQ(map.getValue("81000027"), "sheet");
    map.put("5", "text");
    map.put(5, "number");
    EXPECT_EQ(map.getLength(), 2u);
    EXPECT_EQ(map.getValue(5), "number");
    map.remove("81000027");
    EXPECT_FALSE(map.containsKey(81000027));
    // Joined keys stay text: they do not fit 32 bits.
    map.put(std::to_string(1) + "11000030" + "0", "actor");
    EXPECT_EQ(map.getValue(1110000300LL), "actor");
}

TEST(HashMapTest, AbsentKeysAndNullValues) {
    HashMap<std::shared_ptr<int>> map;
    map.remove(7);  // absent: nothing changes
    EXPECT_EQ(map.getLength(), 0u);
    EXPECT_EQ(map.getValue(7), nullptr);
    map.put(1, nullptr);
    map.put(2, std::make_shared<int>(2));
    EXPECT_EQ(map.getLength(), 2u);
    EXPECT_FALSE(map.containsKey(1));  // an entry, but holding null
    EXPECT_TRUE(map.containsKey(2));
    const auto values = map.getValues();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], nullptr);
    EXPECT_EQ(*values[1], 2);
}

TEST(HashMapTest, OrderOfFirstPut) {
    HashMap<int> map;
    map.put(3, 30);
    map.put(1, 10);
    map.put(2, 20);
    EXPECT_EQ(visitedKeys(map), (std::vector<std::string>{"3", "1", "2"}));
    map.remove(3);
    map.put(3, 31);
    map.put(1, 11);  // replacing keeps the place
    EXPECT_EQ(visitedKeys(map), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(map.getKeys(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(map.getValues(), (std::vector<int>{11, 20, 31}));
}

TEST(HashMapTest, TraversalSeesRemovalsAndAdditionsMadeDuringIt) {
    HashMap<int> map;
    map.put(1, 1);
    map.put(2, 2);
    map.put(3, 3);
    std::vector<std::string> seen;
    map.forEach([&](const std::string& key, int&) {
        seen.push_back(key);
        if (key == "1") map.remove(2);
        if (key == "3") map.put(4, 4);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(map.getKeys(), (std::vector<std::string>{"1", "3", "4"}));
}

TEST(HashMapTest, RangeForToleratesChangesAndCompactsAfterwards) {
    HashMap<int> map;
    for (int k = 1; k <= 4; ++k) map.put(k, k * 10);
    std::vector<std::string> seen;
    for (auto entry : map.entries()) {
        seen.push_back(entry.key);
        if (entry.key == "1") {
            map.remove(1);  // the current entry
            map.remove(3);  // one not reached yet
            map.put(3, 33);  // put again: goes to the end and is still visited
        }
        entry.value += 1;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "4", "3"}));
    EXPECT_EQ(map.getKeys(), (std::vector<std::string>{"2", "4", "3"}));
    EXPECT_EQ(map.getValues(), (std::vector<int>{21, 41, 34}));
    EXPECT_EQ(map.getLength(), 3u);
}

TEST(HashMapTest, ValueRemovedInsideItsOwnVisitStaysAliveForTheCallback) {
    HashMap<std::shared_ptr<std::string>> map;
    map.put("a", std::make_shared<std::string>("actor"));
    std::weak_ptr<std::string> watch = map.getValue("a");
    map.forEach([&](const std::string& key, std::shared_ptr<std::string>& value) {
        std::shared_ptr<std::string> self = value;
        self.reset();
        map.remove(key);
        EXPECT_FALSE(watch.expired());  // still held by the traversal
    });
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(map.getLength(), 0u);
}

TEST(HashMapTest, ValueRemovedInsideARangeForBodyStaysAliveForTheBody) {
    HashMap<std::shared_ptr<std::string>> map;
    map.put("a", std::make_shared<std::string>("actor"));
    std::weak_ptr<std::string> watch = map.getValue("a");
    for (auto entry : map.entries()) {
        std::string* self = entry.value.get();
        map.remove(entry.key);
        ASSERT_FALSE(watch.expired());  // still held by the loop
        EXPECT_EQ(*self, "actor");
    }
    EXPECT_TRUE(watch.expired());
}

// A walk hands a shared value over as its own copy: a body that removes the entry it is
// visiting (an actor killed during its own turn) still reads the value it was given.
TEST(HashMapTest, ValueHandedToAWalkStaysSetWhenTheWalkRemovesItsEntry) {
    HashMap<std::shared_ptr<std::string>> map;
    map.put("a", std::make_shared<std::string>("actor"));
    map.forEach([&](const std::string& key, std::shared_ptr<std::string>& value) {
        map.remove(key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, "actor");
    });
    map.put("b", std::make_shared<std::string>("boss"));
    for (auto entry : map.entries()) {
        map.remove(entry.key);
        ASSERT_NE(entry.value, nullptr);
        EXPECT_EQ(*entry.value, "boss");
    }
}

// An assignment inside a traversal counts as removing every entry and putting each new
// one: the running loop skips the old entries and visits the new ones after them, and the
// count of running loops stays with the map, so later traversals keep their rules.
TEST(HashMapTest, AssignmentDuringATraversalFollowsTheTraversalRules) {
    HashMap<int> refill;
    for (int k = 1; k <= 4; ++k) refill.put(k, k);

    HashMap<int> map;
    map.put(1, 1);
    map.put(9, 9);
    std::vector<std::string> seen;
    bool assigned = false;
    map.forEach([&](const std::string& key, int&) {
        seen.push_back(key);
        if (!assigned) {
            assigned = true;
            map = refill;
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "1", "2", "3", "4"}));
    EXPECT_EQ(map.getKeys(), (std::vector<std::string>{"1", "2", "3", "4"}));

    seen.clear();
    map.forEach([&](const std::string& key, int&) {
        seen.push_back(key);
        map.remove(key);  // the current entry: the others must not shift under the loop
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(refill.getLength(), 4u);
}

TEST(HashMapTest, MovingOutOfAMapUnderTraversalEmptiesItForTheLoop) {
    HashMap<int> map;
    for (int k = 1; k <= 3; ++k) map.put(k, k);
    HashMap<int> moved;
    std::vector<std::string> seen;
    map.forEach([&](const std::string& key, int&) {
        seen.push_back(key);
        moved = std::move(map);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1"}));
    EXPECT_TRUE(map.empty());

    // Neither map is left counting the other's loop.
    for (HashMap<int>* each : {&map, &moved}) {
        for (int k = 1; k <= 3; ++k) each->put(k, k);
        seen.clear();
        each->forEach([&](const std::string& key, int&) {
            seen.push_back(key);
            each->remove(key);
        });
        EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3"}));
    }
}

TEST(HashMapTest, WalkOverASharedRegistryKeepsTheMapItStartedOn) {
    using Registry = HashMap<std::shared_ptr<int>>;
    auto holder = std::make_shared<Registry>();
    for (int k = 1; k <= 3; ++k) holder->put(k, std::make_shared<int>(k));
    std::weak_ptr<Registry> first = holder;
    std::vector<std::string> seen;
    forEachHeld(holder, [&](const std::string& key, std::shared_ptr<int>&) {
        seen.push_back(key);
        if (key == "1") {
            holder = std::make_shared<Registry>();  // a callback starts another scene
            holder->put(7, std::make_shared<int>(7));
        }
        EXPECT_FALSE(first.expired());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(holder->getKeys(), (std::vector<std::string>{"7"}));
    forEachHeld(std::shared_ptr<Registry>(), [&](const std::string&, std::shared_ptr<int>&) { ADD_FAILURE(); });
}

TEST(HashMapTest, CopyKeepsOrderAndIsIndependent) {
    HashMap<int> map;
    map.put("b", 1);
    map.put("a", 2);
    map.remove("b");
    map.put("b", 3);
    HashMap<int> copy = map;
    copy.put("c", 4);
    EXPECT_EQ(copy.getKeys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.getLength(), 2u);
}

}  // namespace
