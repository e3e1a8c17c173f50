#pragma once
// Loads the game's files from the assets folder through SDL_RWops, which also reads
// inside a phone's package. Each request posts one task to the event loop; the file
// is read and decoded when that task runs, so completions keep the request order.
// Pictures named by expectPictures are read and decoded ahead on a few worker threads
// (PictureReadAhead.h); the task of such a load takes the decoded pixels, waiting for
// them when they are not ready yet, so the game sees the same turns either way.

#include <map>
#include <memory>
#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/PendingLoad.h"

namespace qv {

class EventLoop;

class FileAssetLoader : public AssetLoader {
public:
    // folder: the assets folder (defaultAssetsFolder(), or the host's --assets DIR).
    FileAssetLoader(EventLoop& loop, std::string folder);
    ~FileAssetLoader() override;

    LoadId loadText(std::string_view path, TextDone done) override;
    LoadId loadPicture(std::string_view path, PictureDone done) override;
    void cancel(LoadId id) override;
    void expectPictures(const std::vector<ExpectedPicture>& pictures) override;
    std::size_t pendingCount() const override;

    const std::string& folder() const;

private:
    struct State;
    LoadId request(PendingLoad load);
    static void complete(State& state, LoadId id);

    EventLoop& loop_;
    // Shared with the posted tasks so that a task outliving the loader does nothing.
    std::shared_ptr<State> state_;
};

}  // namespace qv
