#include "platform/assets/FileAssetLoader.h"

#include <SDL.h>

#include "platform/assets/AssetPath.h"
#include "platform/assets/PictureDecoder.h"
#include "platform/loop/EventLoop.h"

namespace qv {

struct FileAssetLoader::State {
    std::string folder;
    LoadId nextId = 1;
    std::map<LoadId, PendingLoad> pending;   // ids grow, so this is request order
};

namespace {

// SDL_RWread answers 0 both at the end and on an error (a folder opens but cannot be
// read): a stream that knows its size must deliver all of it.
bool readAll(SDL_RWops* stream, std::string& bytes) {
    const Sint64 size = SDL_RWsize(stream);
    char chunk[16384];
    std::size_t got = 0;
    while ((got = SDL_RWread(stream, chunk, 1, sizeof chunk)) > 0) bytes.append(chunk, got);
    return size < 0 || static_cast<Sint64>(bytes.size()) == size;
}

}  // namespace

FileAssetLoader::FileAssetLoader(EventLoop& loop, std::string folder) : loop_(loop), state_(std::make_shared<State>()) {
    state_->folder = std::move(folder);
}

FileAssetLoader::~FileAssetLoader() = default;

const std::string& FileAssetLoader::folder() const { return state_->folder; }

LoadId FileAssetLoader::loadText(std::string_view path, TextDone done) {
    return request(PendingLoad{PendingLoad::Kind::Text, std::string(path), std::move(done), {}});
}

LoadId FileAssetLoader::loadPicture(std::string_view path, PictureDone done) {
    return request(PendingLoad{PendingLoad::Kind::Picture, std::string(path), {}, std::move(done)});
}

void FileAssetLoader::cancel(LoadId id) { state_->pending.erase(id); }

std::size_t FileAssetLoader::pendingCount() const { return state_->pending.size(); }

LoadId FileAssetLoader::request(PendingLoad load) {
    const LoadId id = state_->nextId++;
    state_->pending.emplace(id, std::move(load));
    loop_.post([weak = std::weak_ptr<State>(state_), id] {
        if (std::shared_ptr<State> state = weak.lock()) complete(*state, id);
    });
    return id;
}

void FileAssetLoader::complete(State& state, LoadId id) {
    const auto found = state.pending.find(id);
    if (found == state.pending.end()) return;   // cancelled
    PendingLoad load = std::move(found->second);
    state.pending.erase(found);

    const AssetPath path = resolveAssetPath(load.path);
    if (!path.ok()) return completeWithFailure(load, "refused: " + path.error);
    SDL_RWops* stream = SDL_RWFromFile(assetFilePath(state.folder, path).c_str(), "rb");
    if (!stream) return completeWithFailure(load, std::string("cannot open: ") + SDL_GetError());

    if (load.kind == PendingLoad::Kind::Text) {
        std::string text;
        const bool whole = readAll(stream, text);
        SDL_RWclose(stream);
        if (!whole) return completeWithFailure(load, "cannot read the whole file");
        return completeWithText(load, std::move(text));
    }
    std::string error;
    std::optional<PixelBuffer> picture = decodePicture(stream, &error);
    SDL_RWclose(stream);
    if (!picture) return completeWithFailure(load, error);
    completeWithPicture(load, std::move(*picture));
}

}  // namespace qv
