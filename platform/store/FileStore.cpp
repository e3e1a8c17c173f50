#include "platform/store/FileStore.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/store/DiskSync.h"

namespace qv {
namespace fs = std::filesystem;

namespace {

std::string fileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// The file's bytes, or nothing when it does not exist or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

// Far deeper than a profile nests. Copying, comparing and writing a value recurse once per
// level, so a file nested deeper could run the program out of stack: it counts as damaged.
constexpr int kMaxNesting = 32;

// Whether arrays and objects nest deeper than kMaxNesting, brackets inside strings aside.
// A scan of the bytes, before anything recursive touches them.
bool nestsTooDeep(const std::string& bytes) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The store in a file's bytes, or nothing when they are not a JSON object (or one nested
// too deeply to handle safely).
std::optional<Store::Value> parseStore(const std::string& bytes) {
    if (nestsTooDeep(bytes)) return std::nullopt;
    Store::Value parsed = Store::Value::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// Moves a damaged file to the first free NAME.damaged-N; returns the new name, or
// empty when it could not be moved (it is then left where it is, untouched).
std::string setAside(const std::string& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const std::string candidate = path + ".damaged-" + std::to_string(n);
        if (fs::exists(candidate, ec) || ec) continue;
        fs::rename(path, candidate, ec);
        return ec ? std::string() : candidate;
    }
    return {};
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace

FileStore::FileStore(std::string folder, std::string name)
    : folder_(std::move(folder)), path_((fs::path(folder_) / (name + ".json")).string()) {
    open();
}

std::string FileStore::defaultFolder() {
    char* pref = SDL_GetPrefPath("Quorvane", "quorvane");
    if (!pref) return {};
    std::string folder = pref;
    SDL_free(pref);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

void FileStore::open() {
    // Why the main file could not serve, for the diagnostic that names both files.
    std::string problem;
    if (std::optional<std::string> bytes = readWholeFile(path_)) {
        if (std::optional<Value> stored = parseStore(*bytes)) {
            for (auto& [name, value] : stored->items()) values_.set(name, std::move(value));
            return;
        }
        const std::string movedTo = setAside(path_);
        problem = fileNameOf(path_) + " is damaged, " +
                  (movedTo.empty() ? "and could not be moved aside" : "moved aside as " + fileNameOf(movedTo));
    } else if (fileExists(path_)) {
        problem = fileNameOf(path_) + " cannot be read";
    }

    const std::string backup = backupPath();
    std::optional<std::string> backupBytes = readWholeFile(backup);
    if (!backupBytes) {
        if (!problem.empty()) log::diagnostic("store " + problem + "; no backup " + fileNameOf(backup) + ", starting empty");
        return;
    }
    if (std::optional<Value> stored = parseStore(*backupBytes)) {
        for (auto& [name, value] : stored->items()) values_.set(name, std::move(value));
        // A good backup without a main file is what a save interrupted between its two
        // renames leaves behind.
        log::diagnostic("store " + (problem.empty() ? fileNameOf(path_) + " is missing" : problem) +
                        "; using the backup " + fileNameOf(backup));
        return;
    }
    const std::string movedTo = setAside(backup);
    log::diagnostic("store " + (problem.empty() ? fileNameOf(path_) + " is missing" : problem) + "; the backup " +
                    fileNameOf(backup) + " is damaged too, " +
                    (movedTo.empty() ? "left in place" : "moved aside as " + fileNameOf(movedTo)) + "; starting empty");
}

bool FileStore::stopsAfter(WriteStep step) {
    if (stopAfter_ != step) return false;
    lastError_ = "write stopped after step " + std::to_string(static_cast<int>(step));
    return true;
}

bool FileStore::fail(std::string error) {
    lastError_ = std::move(error);
    log::diagnostic("store not saved: " + lastError_);
    return false;
}

bool FileStore::flush() {
    lastError_.clear();
    // Invalid UTF-8 in a text must not stop a save: it is written as U+FFFD.
    const std::string bytes = values_.values().dump(-1, ' ', false, Value::error_handler_t::replace);
    if (stopsAfter(WriteStep::Serialise)) return false;

    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return fail("cannot make the folder " + folder_ + ": " + ec.message());

    const std::string temporary = temporaryPath();
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return fail(systemError("cannot create " + temporary));
    const auto discardTemporary = [&](std::string error) {
        if (file) std::fclose(file);
        std::remove(temporary.c_str());
        return fail(std::move(error));
    };
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) return discardTemporary(systemError("cannot write " + temporary));
    if (stopsAfter(WriteStep::WriteTemporary)) {
        std::fclose(file);
        return false;
    }
    if (!disk::syncFile(file)) return discardTemporary(systemError("cannot sync " + temporary));
    if (stopsAfter(WriteStep::SyncTemporary)) {
        std::fclose(file);
        return false;
    }
    const int closed = std::fclose(file);
    file = nullptr;
    if (closed != 0) return discardTemporary(systemError("cannot close " + temporary));
    if (stopsAfter(WriteStep::CloseTemporary)) return false;

    if (fileExists(path_)) {
        fs::rename(path_, backupPath(), ec);
        if (ec) return discardTemporary("cannot keep the backup " + backupPath() + ": " + ec.message());
    }
    if (stopsAfter(WriteStep::KeepBackup)) return false;
    fs::rename(temporary, path_, ec);
    // The old content is safe as the backup, which the next open falls back to.
    if (ec) return discardTemporary("cannot replace " + path_ + ": " + ec.message());
    if (stopsAfter(WriteStep::ReplaceStore)) return false;

    // Some file systems cannot sync a folder; the file itself is on disk by now.
    disk::syncFolder(folder_);
    if (stopsAfter(WriteStep::SyncFolder)) return false;
    return true;
}

}  // namespace qv
