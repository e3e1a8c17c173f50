#pragma once
// Values a shared buff instance keeps for each fighter it affects: one queue per fighter,
// earliest first. Fighters are told apart by their object, never by their key (keys come
// back in the next scene, after a restart and after a revival). The store holds them
// weakly, so it keeps no cleared fighter alive, and a freed fighter's entry keeps its
// control block, so a new fighter can never be taken for it.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>

template <class Actor, class T>
class PerActor {
public:
    void push(const std::shared_ptr<Actor>& actor, T value) {
        dropFreed();
        values_[actor].push_back(std::move(value));
    }
    // The earliest value kept for the fighter, forgotten; none when nothing is kept.
    std::optional<T> take(const std::shared_ptr<Actor>& actor) {
        auto found = values_.find(actor);
        if (found == values_.end()) return std::nullopt;
        T value = std::move(found->second.front());
        found->second.pop_front();
        if (found->second.empty()) values_.erase(found);
        return value;
    }
    std::optional<T> peek(const std::shared_ptr<Actor>& actor) const {
        auto found = values_.find(actor);
        if (found == values_.end()) return std::nullopt;
        return found->second.front();
    }
    std::size_t size() const { return values_.size(); }

private:
    // A fighter freed with a value still kept (a start that never got its end).
    void dropFreed() {
        for (auto it = values_.begin(); it != values_.end();) it = it->first.expired() ? values_.erase(it) : ++it;
    }

    std::map<std::weak_ptr<Actor>, std::deque<T>, std::owner_less<std::weak_ptr<Actor>>> values_;
};
