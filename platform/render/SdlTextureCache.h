#pragma once
// The SDL textures made from BitmapData, one set per picture: the picture itself and,
// when a colour offset asked for it, its white silhouette. Whether every pixel of the
// picture is opaque is found once, when its texture is made, so that a renderer can copy
// it without blending. Each set lives in the
// picture's texture slot; the cache knows every live set so that it can destroy them
// all before the SDL_Renderer goes (or when the device lost them), whoever still holds
// the pictures.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <set>

#include "platform/display/BitmapData.h"

namespace qv {

class SdlTextureCache;

class SdlTextures : public TextureHandle {
public:
    ~SdlTextures() override;

    SDL_Texture* picture = nullptr;
    SDL_Texture* silhouette = nullptr;
    std::uint64_t pictureVersion = 0, silhouetteVersion = 0;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel of the picture at full alpha
    // Last state set on the picture texture, to skip repeated SDL calls.
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;

    void destroy();

private:
    friend class SdlTextureCache;
    struct Shared;
    std::shared_ptr<Shared> owner_;
};

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();  // destroys every texture it made
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The picture's texture, made or brought up to date as needed; nullptr when the
    // picture is empty or SDL refused (reported once per picture version). *opaque, when
    // given, tells whether every pixel is fully opaque.
    SDL_Texture* picture(BitmapData& data, bool smoothing, bool* opaque = nullptr);
    // Its white silhouette (same alpha), for drawing positive colour offsets.
    SDL_Texture* silhouette(BitmapData& data);

    // Forgets every texture (the device lost them); they are made again on next use.
    void releaseAll();

    std::size_t liveCount() const;
    std::uint64_t uploads() const { return uploads_; }

private:
    SdlTextures& texturesOf(BitmapData& data);
    SDL_Texture* upload(SDL_Texture* existing, int w, int h, const void* pixels);

    std::shared_ptr<SdlTextures::Shared> shared_;
    std::uint64_t uploads_ = 0;
};

}  // namespace qv
