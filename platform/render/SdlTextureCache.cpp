/*
 * Keeps SDL textures in a slot hung on each picture, one for each kind asked for, and uploads
 * again when the picture's version has moved on. Slots and cache share one record holding the
 * renderer and the live slots, so either side may be destroyed first. A request finds or makes the
 * slot, refreshes the texture and the opaque rows if they are stale, then sets the scale mode.
 */
#include "platform/render/SdlTextureCache.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace qv {

namespace {

// Finds the longest unbroken run of rows whose every pixel has alpha 255. With rows 2 to 3 and 5
// to 9 opaque, row 4 ends the first run and the result is top 5, count 5. Of equal runs the
// topmost wins, since only a longer one replaces it.
OpaqueRows longestOpaqueRun(const PixelBuffer& px) {
    OpaqueRows best, run;
    const auto w = static_cast<std::size_t>(px.width);
    for (int y = 0; y < px.height; ++y) {
        const std::uint32_t* row = px.pixels.data() + static_cast<std::size_t>(y) * w;
        if (!std::all_of(row, row + w, [](std::uint32_t p) { return (p >> 24) == 0xFF; })) {
            run.count = 0;
            continue;
        }
        if (run.count++ == 0) run.top = y;
        if (run.count > best.count) best = run;
    }
    return best;
}

bool isMirror(TextureKind kind) { return kind == TextureKind::Mirrored || kind == TextureKind::MirroredSilhouette; }
bool isSilhouette(TextureKind kind) {
    return kind == TextureKind::Silhouette || kind == TextureKind::MirroredSilhouette;
}

// The pixels a texture of that kind shows, when they are not the picture's own.
std::vector<std::uint32_t> transformed(const PixelBuffer& px, TextureKind kind) {
    std::vector<std::uint32_t> out(px.pixels.size());
    const bool mirror = isMirror(kind), white = isSilhouette(kind);
    const auto w = static_cast<std::size_t>(px.width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(px.height); ++y) {
        const std::uint32_t* from = px.pixels.data() + y * w;
        std::uint32_t* to = out.data() + y * w;
        for (std::size_t x = 0; x < w; ++x) {
            std::uint32_t p = from[mirror ? w - 1 - x : x];
            // A silhouette keeps the alpha and turns the colour white: 0x80FF0000 becomes
            // 0x80FFFFFF.
            to[x] = white ? (p & 0xFF000000u) | 0x00FFFFFFu : p;
        }
    }
    return out;
}

}  // namespace

// Held by the cache and by each slot, so a slot outliving the cache can still look here and find
// the renderer gone.
struct SdlTextures::Shared {
    SDL_Renderer* renderer = nullptr;  // null once the cache is gone
    std::set<SdlTextures*> live;       // destruction only: the order is never seen
};

SdlTextures::~SdlTextures() {
    destroy();
    if (owner_) owner_->live.erase(this);
}

// Leaves the live set untouched, because releaseAll calls this while iterating over it; only the
// destructor erases the slot.
void SdlTextures::destroy() {
    for (MadeTexture& m : made) {
        // With the renderer gone the handles are merely forgotten, as SDL destroys a renderer's
        // textures along with it.
        if (m.texture && owner_ && owner_->renderer) SDL_DestroyTexture(m.texture);
        m = MadeTexture{};
    }
    opaqueVersion = 0;
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : shared_(std::make_shared<SdlTextures::Shared>()) {
    shared_->renderer = renderer;
}

SdlTextureCache::~SdlTextureCache() {
    releaseAll();
    shared_->renderer = nullptr;
}

void SdlTextureCache::releaseAll() {
    for (SdlTextures* t : shared_->live) t->destroy();
}

// Counts pictures with at least one texture, not the textures themselves.
std::size_t SdlTextureCache::liveCount() const {
    return static_cast<std::size_t>(std::count_if(shared_->live.begin(), shared_->live.end(), [](SdlTextures* t) {
        return std::any_of(std::begin(t->made), std::end(t->made), [](const MadeTexture& m) { return m.texture; });
    }));
}

SdlTextures& SdlTextureCache::texturesOf(BitmapData& data) {
    auto* t = dynamic_cast<SdlTextures*>(data.texture.get());
    // The slot's own reference keeps its record alive, so a newer cache's record cannot have the
    // same address and match by accident.
    if (t && t->owner_ == shared_) return *t;
    // No slot yet, or one of another (perhaps destroyed) renderer: take it over.
    auto fresh = std::make_unique<SdlTextures>();
    fresh->owner_ = shared_;
    shared_->live.insert(fresh.get());
    t = fresh.get();
    // Destroys any earlier slot, which frees its textures and leaves its own cache's live set.
    data.texture = std::move(fresh);
    return *t;
}

bool SdlTextureCache::upload(MadeTexture& made, TextureKind kind, const PixelBuffer& pixels) {
    // A texture's size is fixed when it is made, so only a picture of unchanged size is updated in
    // place.
    if (made.texture && (made.width != pixels.width || made.height != pixels.height)) {
        SDL_DestroyTexture(made.texture);
        made.texture = nullptr;
    }
    if (!made.texture) {
        made.texture =
            SDL_CreateTexture(shared_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        if (!made.texture) {
            log::diagnostic(std::string("cannot make a texture: ") + SDL_GetError());
            return false;
        }
        made.width = pixels.width;
        made.height = pixels.height;
        // The renderer sets a picture's blend mode before drawing but never a silhouette's, so the
        // additive mode given here has to last.
        SDL_SetTextureBlendMode(made.texture, isSilhouette(kind) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        made.scaleMode = SDL_ScaleModeNearest;
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
    }
    if (kind == TextureKind::Picture) {
        SDL_UpdateTexture(made.texture, nullptr, pixels.pixels.data(), pixels.width * 4);
    } else {
        const std::vector<std::uint32_t> shown = transformed(pixels, kind);
        SDL_UpdateTexture(made.texture, nullptr, shown.data(), pixels.width * 4);
    }
    ++uploads_;
    return true;
}

SDL_Texture* SdlTextureCache::texture(BitmapData& data, TextureKind kind, bool smoothing, OpaqueRows* opaqueRows) {
    if (data.empty() || !shared_->renderer) return nullptr;
    SdlTextures& t = texturesOf(data);
    // Versions start at 1 here so that a fresh slot (0) always uploads.
    const std::uint64_t want = data.version() + 1;
    MadeTexture& made = t.of(kind);
    if (!made.texture || made.version != want) {
        // Noting the version before the upload does not block a retry: a failed upload leaves no
        // texture, which sends the next call here again.
        made.version = want;
        if (!upload(made, kind, data.pixels())) return nullptr;
    }
    // Measured once per version and shared by all kinds, since mirroring left to right does not
    // change which rows are opaque.
    if (t.opaqueVersion != want) {
        t.opaqueRows = longestOpaqueRun(data.pixels());
        t.opaqueVersion = want;
    }
    const SDL_ScaleMode mode = smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (mode != made.scaleMode) {
        SDL_SetTextureScaleMode(made.texture, mode);
        made.scaleMode = mode;
    }
    if (opaqueRows) *opaqueRows = t.opaqueRows;
    return made.texture;
}

}  // namespace qv
