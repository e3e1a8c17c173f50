#pragma once
// The local persistent store: named values, each a JSON value that may nest records.
// Records keep their keys in the order they were written (ordered_json): the partner
// order of the profile depends on it. Changes live in memory until flush() writes the
// whole store at once.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Store {
public:
    using Value = nlohmann::ordered_json;

    virtual ~Store() = default;

    // The value under name, or nothing.
    virtual std::optional<Value> get(std::string_view name) const = 0;
    virtual bool has(std::string_view name) const = 0;
    // Puts a value under name; a name already there keeps its place in keys().
    virtual void set(std::string_view name, Value value) = 0;
    // False when there was no such name.
    virtual bool remove(std::string_view name) = 0;
    virtual void clear() = 0;
    // Every name, in the order first set.
    virtual std::vector<std::string> keys() const = 0;
    bool empty() const { return keys().empty(); }

    // Writes the whole store to its medium. False when that failed; lastError() says why,
    // and what was stored before stays as it was.
    virtual bool flush() = 0;
    virtual std::string lastError() const = 0;
};

}  // namespace qv
