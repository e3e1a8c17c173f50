#include "platform/render/SdlTextureCache.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace qv {

struct SdlTextures::Shared {
    SDL_Renderer* renderer = nullptr;  // null once the cache is gone
    std::set<SdlTextures*> live;       // destruction only: the order is never seen
};

SdlTextures::~SdlTextures() {
    destroy();
    if (owner_) owner_->live.erase(this);
}

void SdlTextures::destroy() {
    if (owner_ && owner_->renderer) {
        if (picture) SDL_DestroyTexture(picture);
        if (silhouette) SDL_DestroyTexture(silhouette);
    }
    picture = silhouette = nullptr;
    pictureVersion = silhouetteVersion = 0;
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

std::size_t SdlTextureCache::liveCount() const {
    std::size_t n = 0;
    for (SdlTextures* t : shared_->live)
        if (t->picture) ++n;
    return n;
}

SdlTextures& SdlTextureCache::texturesOf(BitmapData& data) {
    auto* t = dynamic_cast<SdlTextures*>(data.texture.get());
    if (t && t->owner_ == shared_) return *t;
    // No slot yet, or one of another (perhaps destroyed) renderer: take it over.
    auto fresh = std::make_unique<SdlTextures>();
    fresh->owner_ = shared_;
    shared_->live.insert(fresh.get());
    t = fresh.get();
    data.texture = std::move(fresh);
    return *t;
}

SDL_Texture* SdlTextureCache::upload(SDL_Texture* existing, int w, int h, const void* pixels) {
    SDL_Texture* tex = existing;
    if (!tex) {
        tex = SDL_CreateTexture(shared_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!tex) {
            log::diagnostic(std::string("cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(tex, nullptr, pixels, w * 4);
    ++uploads_;
    return tex;
}

namespace {

bool everyPixelOpaque(const PixelBuffer& px) {
    for (std::uint32_t p : px.pixels)
        if ((p >> 24) != 0xFF) return false;
    return true;
}

}  // namespace

SDL_Texture* SdlTextureCache::picture(BitmapData& data, bool smoothing, bool* opaque) {
    if (data.empty() || !shared_->renderer) return nullptr;
    SdlTextures& t = texturesOf(data);
    // Versions start at 1 here so that a fresh slot (0) always uploads.
    std::uint64_t want = data.version() + 1;
    if (!t.picture || t.pictureVersion != want) {
        if (t.picture && (t.width != data.width() || t.height != data.height())) {
            SDL_DestroyTexture(t.picture);
            t.picture = nullptr;
        }
        bool fresh = !t.picture;
        t.width = data.width();
        t.height = data.height();
        t.picture = upload(t.picture, t.width, t.height, data.pixels().pixels.data());
        t.pictureVersion = want;
        if (!t.picture) return nullptr;
        t.opaque = everyPixelOpaque(data.pixels());
        if (fresh) t.scaleMode = SDL_ScaleModeNearest, SDL_SetTextureScaleMode(t.picture, SDL_ScaleModeNearest);
    }
    SDL_ScaleMode mode = smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (mode != t.scaleMode) {
        SDL_SetTextureScaleMode(t.picture, mode);
        t.scaleMode = mode;
    }
    if (opaque) *opaque = t.opaque;
    return t.picture;
}

SDL_Texture* SdlTextureCache::silhouette(BitmapData& data) {
    if (data.empty() || !shared_->renderer) return nullptr;
    SdlTextures& t = texturesOf(data);
    std::uint64_t want = data.version() + 1;
    if (t.silhouette && t.silhouetteVersion == want) return t.silhouette;
    if (t.silhouette) {
        SDL_DestroyTexture(t.silhouette);
        t.silhouette = nullptr;
    }
    const PixelBuffer& px = data.pixels();
    std::vector<std::uint32_t> white(px.pixels.size());
    for (std::size_t i = 0; i < white.size(); ++i) white[i] = (px.pixels[i] & 0xFF000000u) | 0x00FFFFFFu;
    t.silhouette = upload(nullptr, px.width, px.height, white.data());
    t.silhouetteVersion = want;
    if (t.silhouette) SDL_SetTextureBlendMode(t.silhouette, SDL_BLENDMODE_ADD);
    return t.silhouette;
}

}  // namespace qv
