/*
 * Serves loads from a map of files in memory. Both kinds of load go through request(), which
 * numbers and queues them, and every delivery, posted or made by hand, ends in complete(), which
 * picks the file or a failure and runs the callback. Expected pictures sit in a list until a load
 * of the same path claims their preparation, which then waits under the load's id.
 */
#include "platform/assets/FakeAssetLoader.h"

#include <algorithm>

#include "platform/assets/AssetPath.h"
#include "platform/loop/EventLoop.h"

namespace qv {

namespace {
// Files are kept under the name the real loader would open, so "a//b" finds "a/b".
std::string fileKey(const std::string& path) {
    // A refused name is stored as it stands; complete() refuses such a load before it looks in the
    // map.
    const AssetPath resolved = resolveAssetPath(path);
    return resolved.ok() ? resolved.relative : path;
}
}  // namespace

// Posting needs a loop, so without one the loader starts held, and holdDeliveries(false) cannot
// change that.
FakeAssetLoader::FakeAssetLoader(EventLoop* loop) : loop_(loop), held_(loop == nullptr) {}

FakeAssetLoader::~FakeAssetLoader() = default;

// Exactly one of a File's three members is set, and adding a path again replaces its entry whole,
// so a text can take the place of an earlier failure.
void FakeAssetLoader::addText(const std::string& path, std::string text) { files_[fileKey(path)] = File{std::move(text), {}, {}}; }

void FakeAssetLoader::addPicture(const std::string& path, PixelBuffer picture) {
    files_[fileKey(path)] = File{{}, std::move(picture), {}};
}

void FakeAssetLoader::addFailure(const std::string& path, std::string reason) {
    files_[fileKey(path)] = File{{}, {}, std::move(reason)};
}

void FakeAssetLoader::removeFile(const std::string& path) { files_.erase(fileKey(path)); }

LoadId FakeAssetLoader::loadText(std::string_view path, TextDone done) {
    return request(PendingLoad{PendingLoad::Kind::Text, std::string(path), std::move(done), {}});
}

LoadId FakeAssetLoader::loadPicture(std::string_view path, PictureDone done) {
    // The id is needed to file the preparation. Completion cannot get in between, as request() at
    // most posts it for a later turn.
    const LoadId id = request(PendingLoad{PendingLoad::Kind::Picture, std::string(path), {}, std::move(done)});
    // Like the file loader, a load takes the first expectation of its path.
    const auto expected = std::find_if(expected_.begin(), expected_.end(),
                                       [&](const ExpectedPicture& e) { return e.path == path; });
    if (expected != expected_.end()) {
        if (expected->prepare) preparations_.emplace(id, std::move(expected->prepare));
        // Each expectation serves one load: a path listed twice prepares its first two loads, and
        // a third gets none.
        expected_.erase(expected);
    }
    return id;
}

void FakeAssetLoader::cancel(LoadId id) {
    pending_.erase(id);
    preparations_.erase(id);
}

void FakeAssetLoader::expectPictures(const std::vector<ExpectedPicture>& pictures) {
    // expected_ shrinks as loads claim their entries, while hinted_ keeps the whole list for
    // expectedPictures().
    expected_ = pictures;
    hinted_.clear();
    for (const ExpectedPicture& e : pictures) hinted_.push_back(e.path);
}

LoadId FakeAssetLoader::request(PendingLoad load) {
    const LoadId id = nextId_++;
    requested_.push_back(load.path);
    pending_.emplace(id, std::move(load));
    // Held or posted is settled at the request. Ending the hold later does not post loads made
    // during it, and starting one does not stop those already posted.
    if (!held_) {
        // The weak pointer expires with the loader, so a task that outlives it does not touch the
        // dead object.
        loop_->post([this, alive = std::weak_ptr<bool>(alive_), id] {
            if (alive.lock()) complete(id, nullptr);
        });
    }
    return id;
}

std::vector<std::string> FakeAssetLoader::pendingPaths() const {
    std::vector<std::string> paths;
    for (const auto& [id, load] : pending_) paths.push_back(load.path);
    return paths;
}

std::optional<LoadId> FakeAssetLoader::oldestPending(std::string_view path) const {
    // The map is ordered by growing id, so the first match is the oldest.
    for (const auto& [id, load] : pending_) {
        if (load.path == path) return id;
    }
    return std::nullopt;
}

bool FakeAssetLoader::deliver(std::string_view path) {
    const std::optional<LoadId> id = oldestPending(path);
    if (!id) return false;
    complete(*id, nullptr);
    return true;
}

bool FakeAssetLoader::deliverNext() {
    if (pending_.empty()) return false;
    complete(pending_.begin()->first, nullptr);
    return true;
}

void FakeAssetLoader::deliverAll() {
    // Looks at the queue afresh each time, so it only ends once callbacks stop starting new loads.
    while (deliverNext()) {}
}

bool FakeAssetLoader::failPending(std::string_view path, const std::string& reason) {
    const std::optional<LoadId> id = oldestPending(path);
    if (!id) return false;
    complete(*id, &reason);
    return true;
}

void FakeAssetLoader::complete(LoadId id, const std::string* failure) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return;   // cancelled
    // The load leaves the maps before its callback runs, so the callback can request, cancel or
    // deliver others without disturbing this one.
    PendingLoad load = std::move(found->second);
    pending_.erase(found);
    PicturePreparation prepare;
    if (auto p = preparations_.find(id); p != preparations_.end()) {
        prepare = std::move(p->second);
        preparations_.erase(p);
    }

    // An injected failure wins over everything the folder holds, even over the refusal of a bad
    // name.
    if (failure) return completeWithFailure(load, *failure);
    const AssetPath path = resolveAssetPath(load.path);
    if (!path.ok()) return completeWithFailure(load, "refused: " + path.error);
    const auto file = files_.find(path.relative);
    if (file == files_.end()) return completeWithFailure(load, "cannot open: no such file");
    if (file->second.failure) return completeWithFailure(load, *file->second.failure);
    if (file->second.text) return completeWithText(load, *file->second.text);
    // A copy, because the preparation may take the pixels over and the stored picture must serve
    // later loads.
    PixelBuffer picture = *file->second.picture;
    std::any prepared = prepare ? prepare(picture) : std::any();
    completeWithPicture(load, std::move(picture), std::move(prepared));
}

}  // namespace qv
