#pragma once
// The store kept as one JSON file, NAME.json, in the player's data folder.
//
// A flush replaces the file atomically: the whole store is serialised in memory,
// written to NAME.json.tmp beside it and synced to disk; the old file becomes the
// backup NAME.json.bak, and the new one is renamed into place. Whatever moment the
// program dies at, reopening finds the old content or the new one.
//
// Opening never fails: a missing store is empty; a damaged one (truncated, not JSON,
// not an object, nested deeper than 32 levels) is moved aside as NAME.json.damaged-N,
// never overwritten, and the backup is used when it is sound.

#include <optional>
#include <string>

#include "platform/store/MemoryStore.h"

namespace qv {

class FileStore : public Store {
public:
    // The steps of one flush, in order.
    enum class WriteStep { Serialise, WriteTemporary, SyncTemporary, CloseTemporary, KeepBackup, ReplaceStore, SyncFolder };
    static constexpr int kWriteStepCount = 7;

    // Opens NAME.json in folder (made on the first flush if missing).
    explicit FileStore(std::string folder, std::string name = "zuqArchive");

    // SDL's preference folder of the game, or empty when the system has none.
    static std::string defaultFolder();

    std::optional<Value> get(std::string_view name) const override { return values_.get(name); }
    bool has(std::string_view name) const override { return values_.has(name); }
    void set(std::string_view name, Value value) override { values_.set(name, std::move(value)); }
    bool remove(std::string_view name) override { return values_.remove(name); }
    void clear() override { values_.clear(); }
    std::vector<std::string> keys() const override { return values_.keys(); }

    bool flush() override;
    std::string lastError() const override { return lastError_; }

    const std::string& path() const { return path_; }
    std::string backupPath() const { return path_ + ".bak"; }
    std::string temporaryPath() const { return path_ + ".tmp"; }

    // For tests only: later flushes stop right after the step, leaving the files as a
    // program that died there would (and report failure). nullopt: run to the end.
    struct TestAccess {
        static void stopAfterStep(FileStore& store, std::optional<WriteStep> step) { store.stopAfter_ = step; }
    };

private:
    void open();
    bool stopsAfter(WriteStep step);
    bool fail(std::string error);

    std::string folder_;
    std::string path_;
    MemoryStore values_;
    std::string lastError_;
    std::optional<WriteStep> stopAfter_;
};

}  // namespace qv
