/*
 * Keeps the named values as members of one ordered JSON object, which flush copies to flushed_ in
 * place of a real medium.
 */
#include "platform/store/MemoryStore.h"

namespace qv {

std::optional<Store::Value> MemoryStore::get(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

bool MemoryStore::has(std::string_view name) const { return values_.contains(name); }

void MemoryStore::set(std::string_view name, Value value) { values_[std::string(name)] = std::move(value); }

bool MemoryStore::remove(std::string_view name) { return values_.erase(std::string(name)) > 0; }

// A default Value would be null, not an empty object, and FileStore's parser rejects a file
// holding null.
void MemoryStore::clear() { values_ = Value::object(); }

std::vector<std::string> MemoryStore::keys() const {
    std::vector<std::string> names;
    names.reserve(values_.size());
    for (const auto& [name, value] : values_.items()) names.push_back(name);
    return names;
}

bool MemoryStore::flush() {
    ++flushCount_;
    // The failure serves one flush, which is still counted and leaves flushed_ as it was.
    if (failNextFlush_) {
        lastError_ = *failNextFlush_;
        failNextFlush_.reset();
        return false;
    }
    lastError_.clear();
    flushed_ = values_;
    return true;
}

}  // namespace qv
