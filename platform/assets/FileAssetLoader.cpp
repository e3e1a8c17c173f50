#include "platform/assets/FileAssetLoader.h"

#include <SDL.h>

#include <algorithm>

#include "platform/assets/AssetPath.h"
#include "platform/assets/PictureReadAhead.h"
#include "platform/loop/EventLoop.h"

namespace qv {

struct FileAssetLoader::State {
    std::string folder;
    LoadId nextId = 1;
    std::map<LoadId, PendingLoad> pending;   // ids grow, so this is request order
    std::unique_ptr<PictureReadAhead> readAhead;  // made on the first hint
    std::map<LoadId, PictureReadAhead::Claim> readAheadClaims;
};

namespace {

// Measured on stage 1: six workers keep the decoding of the large sheets going side by side
// while the loop's thread stores the frames; the window lets them look far enough ahead to
// start a large sheet early. The budget is what bounds the memory: pictures decoding at a
// time take at most 16 MiB together (two of the largest sheets of a stage would take 18).
constexpr int kMaxReadAheadWorkers = 6;
constexpr int kReadAheadWindow = 16;
constexpr std::size_t kReadAheadBudget = std::size_t(16) << 20;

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
    const LoadId id = request(PendingLoad{PendingLoad::Kind::Picture, std::string(path), {}, std::move(done)});
    if (state_->readAhead) {
        const AssetPath resolved = resolveAssetPath(path);
        if (resolved.ok()) {
            if (auto claim = state_->readAhead->claim(assetFilePath(state_->folder, resolved)))
                state_->readAheadClaims.emplace(id, std::move(claim));
        }
    }
    return id;
}

void FileAssetLoader::cancel(LoadId id) {
    state_->pending.erase(id);
    if (auto claim = state_->readAheadClaims.find(id); claim != state_->readAheadClaims.end()) {
        state_->readAhead->drop(claim->second);
        state_->readAheadClaims.erase(claim);
    }
}

void FileAssetLoader::expectPictures(const std::vector<ExpectedPicture>& pictures) {
    if (!state_->readAhead) {
        if (pictures.empty()) return;
        const int workers = std::clamp(SDL_GetCPUCount() - 1, 1, kMaxReadAheadWorkers);
        state_->readAhead = std::make_unique<PictureReadAhead>(
            PictureReadAhead::Limits{workers, kReadAheadWindow, kReadAheadBudget});
    }
    std::vector<std::pair<std::string, PicturePreparation>> files;
    for (const ExpectedPicture& picture : pictures) {
        const AssetPath resolved = resolveAssetPath(picture.path);
        if (resolved.ok()) files.emplace_back(assetFilePath(state_->folder, resolved), picture.prepare);
    }
    state_->readAhead->expect(std::move(files));
}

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
    PictureReadAhead::Claim claim;
    if (auto claimed = state.readAheadClaims.find(id); claimed != state.readAheadClaims.end()) {
        claim = std::move(claimed->second);
        state.readAheadClaims.erase(claimed);
    }

    const AssetPath path = resolveAssetPath(load.path);
    if (!path.ok()) return completeWithFailure(load, "refused: " + path.error);
    const std::string file = assetFilePath(state.folder, path);
    if (load.kind == PendingLoad::Kind::Picture) {
        ReadPicture read = claim ? state.readAhead->take(claim) : readPictureFile(file);
        if (!read.picture) return completeWithFailure(load, read.reason);
        return completeWithPicture(load, std::move(*read.picture), std::move(read.prepared));
    }
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return completeWithFailure(load, std::string("cannot open: ") + SDL_GetError());
    std::string text;
    const bool whole = readAll(stream, text);
    SDL_RWclose(stream);
    if (!whole) return completeWithFailure(load, "cannot read the whole file");
    completeWithText(load, std::move(text));
}

}  // namespace qv
