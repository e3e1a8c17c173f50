#pragma once
// An assets folder in memory for tests. Files are added by path; a load of a path
// that holds no file fails, as does one that the real loader would refuse.
//
// Posted delivery (with an event loop) completes each load on a later turn, in request
// order, like the real loader. Held delivery keeps every load pending until the test
// completes it, in any order it likes, with the file's content or an injected failure.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/PendingLoad.h"

namespace qv {

class EventLoop;

class FakeAssetLoader : public AssetLoader {
public:
    // Without a loop, delivery is held.
    explicit FakeAssetLoader(EventLoop* loop = nullptr);
    ~FakeAssetLoader() override;

    void addText(const std::string& path, std::string text);
    void addPicture(const std::string& path, PixelBuffer picture);
    // Every load of that path fails with this reason.
    void addFailure(const std::string& path, std::string reason);
    void removeFile(const std::string& path);

    void holdDeliveries(bool held) { held_ = held || !loop_; }
    bool holdsDeliveries() const { return held_; }

    LoadId loadText(std::string_view path, TextDone done) override;
    LoadId loadPicture(std::string_view path, PictureDone done) override;
    void cancel(LoadId id) override;
    std::size_t pendingCount() const override { return pending_.size(); }

    // Held loads, oldest first.
    std::vector<std::string> pendingPaths() const;
    // Completes the oldest held load of that path with what the folder holds; false if none.
    bool deliver(std::string_view path);
    bool deliverNext();
    // Completes held loads until none is left (also those that the callbacks start).
    void deliverAll();
    // Completes the oldest held load of that path with a failure instead of its file.
    bool failPending(std::string_view path, const std::string& reason);

    // Every path asked for, in request order.
    const std::vector<std::string>& requested() const { return requested_; }
    // Nothing is read ahead here, but an expected picture is prepared as the file loader
    // prepares it, when its load completes. The paths the last hint named:
    void expectPictures(const std::vector<ExpectedPicture>& pictures) override;
    const std::vector<std::string>& expectedPictures() const { return hinted_; }

private:
    struct File {
        std::optional<std::string> text;
        std::optional<PixelBuffer> picture;
        std::optional<std::string> failure;
    };

    LoadId request(PendingLoad load);
    std::optional<LoadId> oldestPending(std::string_view path) const;
    void complete(LoadId id, const std::string* failure);

    EventLoop* loop_;
    bool held_;
    std::map<std::string, File> files_;       // by the name inside the folder
    std::map<LoadId, PendingLoad> pending_;   // ids grow: request order
    std::vector<std::string> requested_;
    std::vector<ExpectedPicture> expected_;  // not yet asked for
    std::vector<std::string> hinted_;
    std::map<LoadId, PicturePreparation> preparations_;
    LoadId nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv
