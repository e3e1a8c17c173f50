#pragma once
// The keyed container every registry, spawn list and per-actor set is built on.
//
// Keys are whole numbers or texts, and a number and its decimal text are the same key:
// sheet records are put under numeric ids and looked up by the id as text, and keys that
// join numbers (side, unit id, index) are texts too long for 32 bits. Keys are therefore
// kept in text form, and traversals hand them out as text.
//
// Every traversal visits entries in the order their keys were first put. Putting under an
// existing key keeps the entry's place; a key removed and put again goes to the end. The
// battle walks its registries while actors die and spawn, so a traversal tolerates changes:
// an entry removed before the traversal reaches it is not visited, and an entry added during
// the traversal is visited by it, after those that were there before.

#include <concepts>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// A key in its one canonical form: the decimal text of a number, or the text itself.
class MapKey {
public:
    template <std::integral N>
        requires(!std::same_as<N, bool> && !std::same_as<N, char>)
    MapKey(N number) : text_(std::to_string(number)) {}
    MapKey(std::string text) : text_(std::move(text)) {}
    MapKey(std::string_view text) : text_(text) {}
    MapKey(const char* text) : text_(text ? text : "") {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

namespace hashmap_detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};


template <class V>
bool isNull(const V& value) {
    if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else {
        return false;
    }
}
}  // namespace hashmap_detail

template <class V>
class HashMap {
    struct Slot {
        std::string key;
        V value;
        bool live = true;
    };

public:
    HashMap() = default;
    HashMap(const HashMap& other) { copyLiveFrom(other); }
    HashMap& operator=(const HashMap& other) {
        if (this != &other) {
            HashMap copy(other);
            adopt(copy);
        }
        return *this;
    }
    HashMap(HashMap&& other) { takeFrom(other); }
    HashMap& operator=(HashMap&& other) {
        if (this != &other) {
            HashMap taken(std::move(other));
            adopt(taken);
        }
        return *this;
    }

    // Adds the entry, or replaces the value of an existing key (in either key form).
    void put(const MapKey& key, V value) {
        if (auto found = index_.find(key.text()); found != index_.end()) {
            slots_[found->second].value = std::move(value);
            return;
        }
        index_.emplace(key.text(), slots_.size());
        slots_.push_back(Slot{key.text(), std::move(value), true});
        ++live_;
    }

    // Deletes the entry; an absent key changes nothing.
    void remove(const MapKey& key) {
        auto found = index_.find(key.text());
        if (found == index_.end()) return;
        Slot& slot = slots_[found->second];
        slot.live = false;
        slot.value = V{};  // releases what the entry held, even while a traversal runs
        index_.erase(found);
        --live_;
        compactIfIdle();
    }

    // The value under the key, or an empty value when the key is absent.
    V getValue(const MapKey& key) const {
        const V* value = find(key);
        return value ? *value : V{};
    }

    // Pointer to the stored value, or nullptr when the key is absent. Stays valid across
    // puts; a remove outside a traversal may move the other entries.
    V* find(const MapKey& key) {
        auto found = index_.find(key.text());
        return found == index_.end() ? nullptr : &slots_[found->second].value;
    }
    const V* find(const MapKey& key) const {
        auto found = index_.find(key.text());
        return found == index_.end() ? nullptr : &slots_[found->second].value;
    }

    // True only for a key whose value is not null.
    bool containsKey(const MapKey& key) const {
        const V* value = find(key);
        return value && !hashmap_detail::isNull(*value);
    }

    // Number of entries, those holding a null value included.
    std::size_t getLength() const { return live_; }
    bool empty() const { return live_ == 0; }

    // Every value in the map's order, null values included.
    std::vector<V> getValues() const {
        std::vector<V> values;
        values.reserve(live_);
        for (const Slot& slot : slots_)
            if (slot.live) values.push_back(slot.value);
        return values;
    }

    // Every key, in text form, in the map's order.
    std::vector<std::string> getKeys() const {
        std::vector<std::string> keys;
        keys.reserve(live_);
        for (const Slot& slot : slots_)
            if (slot.live) keys.push_back(slot.key);
        return keys;
    }

    void clear() {
        for (Slot& slot : slots_) {
            slot.live = false;
            slot.value = V{};
        }
        index_.clear();
        live_ = 0;
        compactIfIdle();
    }

    // Visits every entry as (key text, value&), tolerating changes as described above.
    template <class Fn>
    void forEach(Fn&& fn) {
        TraversalGuard guard(*this);
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].live) continue;
            // Copies: the callback may remove this very entry, and a shared value (an
            // actor) must outlive the callback that removes it.
            // A shared value is handed over as that copy, so the callback's own reference stays
            // set when the callback (or one it calls) removes the entry.
            const std::string key = slots_[i].key;
            if constexpr (hashmap_detail::IsSharedPtr<V>::value) {
                V held = slots_[i].value;
                fn(key, held);
            } else {
                fn(key, slots_[i].value);
            }
        }
    }

    // Range-for over the entries: `for (auto entry : map.entries()) { entry.key; entry.value; }`.
    // The range object keeps the map in traversal mode while the loop runs.
    // As in forEach: a shared value is the entry's copy, so it stays set and alive through a
    // loop body that removes the entry; any other value is the entry's own.
    using EntryValue = std::conditional_t<hashmap_detail::IsSharedPtr<V>::value, V, V&>;
    struct Entry {
        const std::string& key;
        EntryValue value;
    };
    class Iterator {
    public:
        Iterator(HashMap* map, std::size_t at) : map_(map), at_(at) { skipDead(); }
        Entry operator*() const {
            Slot& slot = map_->slots_[at_];
            return Entry{slot.key, slot.value};
        }
        Iterator& operator++() {
            ++at_;
            skipDead();
            return *this;
        }
        // Compared only with the end sentinel, whose position is re-read each time, so
        // entries added during the loop are reached.
        bool operator!=(const Iterator&) const { return at_ < map_->slots_.size(); }

    private:
        void skipDead() {
            while (at_ < map_->slots_.size() && !map_->slots_[at_].live) ++at_;
        }
        HashMap* map_;
        std::size_t at_;
    };
    class Range {
    public:
        explicit Range(HashMap& map) : map_(map) { ++map_.traversals_; }
        ~Range() { map_.endTraversal(); }
        Range(const Range&) = delete;
        Range& operator=(const Range&) = delete;
        Iterator begin() { return Iterator(&map_, 0); }
        Iterator end() { return Iterator(&map_, 0); }

    private:
        HashMap& map_;
    };
    Range entries() { return Range(*this); }

private:
    class TraversalGuard {
    public:
        explicit TraversalGuard(HashMap& map) : map_(map) { ++map_.traversals_; }
        ~TraversalGuard() { map_.endTraversal(); }
        TraversalGuard(const TraversalGuard&) = delete;
        TraversalGuard& operator=(const TraversalGuard&) = delete;

    private:
        HashMap& map_;
    };

    void endTraversal() {
        --traversals_;
        compactIfIdle();
    }

    // Dead slots stay in place while any traversal runs, so positions do not shift under it.
    void compactIfIdle() {
        if (traversals_ > 0 || live_ == slots_.size()) return;
        std::deque<Slot> kept;
        for (Slot& slot : slots_)
            if (slot.live) kept.push_back(std::move(slot));
        slots_.swap(kept);
        index_.clear();
        for (std::size_t i = 0; i < slots_.size(); ++i) index_.emplace(slots_[i].key, i);
    }

    void copyLiveFrom(const HashMap& other) {
        for (const Slot& slot : other.slots_)
            if (slot.live) put(MapKey(slot.key), slot.value);
    }

    // The traversal count stays with each map: it belongs to the loops running over this
    // object, whatever entries it holds.
    void swapEntries(HashMap& other) noexcept {
        slots_.swap(other.slots_);
        index_.swap(other.index_);
        std::swap(live_, other.live_);
    }

    // Replaces the entries by those of a map no one else sees. Under a traversal this is a
    // removal of every entry and a put of each new one, so the running loops skip the old
    // entries they have not reached and visit the new ones, as for any other change.
    void adopt(HashMap& fresh) {
        if (traversals_ == 0) {
            swapEntries(fresh);
            return;
        }
        clear();
        for (Slot& slot : fresh.slots_)
            if (slot.live) put(MapKey(slot.key), std::move(slot.value));
    }

    // Moving out of a map under traversal empties it the way clear() does, keeping its
    // slots in place for the loops still running over it.
    void takeFrom(HashMap& other) {
        if (other.traversals_ == 0) {
            swapEntries(other);
            return;
        }
        for (Slot& slot : other.slots_)
            if (slot.live) put(MapKey(slot.key), std::move(slot.value));
        other.clear();
    }

    // A deque keeps references to values valid while entries are appended.
    std::deque<Slot> slots_;
    // Lookup only; never traversed, so its own order never shows.
    std::unordered_map<std::string, std::size_t> index_;
    std::size_t live_ = 0;
    int traversals_ = 0;
};

// Walks a map reached through a shared holder, such as a registry that a callback may replace
// or drop: the walk keeps the map it started on alive to its end. A null holder walks nothing.
template <class V, class Fn>
void forEachHeld(std::shared_ptr<HashMap<V>> map, Fn&& fn) {
    if (map) map->forEach(std::forward<Fn>(fn));
}
