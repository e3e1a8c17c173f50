#pragma once
// The store held in memory only: for tests, and the working copy of the file store.

#include "platform/store/Store.h"

namespace qv {

class MemoryStore : public Store {
public:
    MemoryStore() : values_(Value::object()) {}

    std::optional<Value> get(std::string_view name) const override;
    bool has(std::string_view name) const override;
    void set(std::string_view name, Value value) override;
    bool remove(std::string_view name) override;
    void clear() override;
    std::vector<std::string> keys() const override;

    // Counts flushes and keeps a copy of what each one wrote, so a test sees what was saved.
    bool flush() override;
    std::string lastError() const override { return lastError_; }

    // The next flush fails with this reason (tests of a failed save).
    void failNextFlush(std::string reason) { failNextFlush_ = std::move(reason); }
    int flushCount() const { return flushCount_; }
    // The whole store as of the last successful flush.
    const Value& flushed() const { return flushed_; }
    // Every value, as one JSON object.
    const Value& values() const { return values_; }

private:
    Value values_;
    Value flushed_ = Value::object();
    std::string lastError_;
    std::optional<std::string> failNextFlush_;
    int flushCount_ = 0;
};

}  // namespace qv
