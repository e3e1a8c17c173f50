#pragma once
// The SDL textures made from BitmapData, one set per picture: the picture itself, and
// where a draw asked for them its mirror image (left to right) and the white silhouette of
// either (for positive colour offsets). Each is made once per version of the pixels, so a
// mirrored picture is drawn by a plain copy rather than by a rotated one, which costs a
// temporary picture every frame on the software renderer. Which rows of the picture are
// wholly opaque is found once, when a texture of it is made, so that a renderer can copy
// those rows without blending.
//
// Each set lives in the picture's texture slot; the cache knows every live set so that it
// can destroy them all before the SDL_Renderer goes (or when the device lost them),
// whoever still holds the pictures.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <set>

#include "platform/display/BitmapData.h"

namespace qv {

class SdlTextureCache;

// The four textures a picture may have.
enum class TextureKind { Picture, Mirrored, Silhouette, MirroredSilhouette };

// The longest run of rows whose every pixel is opaque (the first such run when several are
// as long): all of the picture's rows when every pixel is opaque, none when no row is.
struct OpaqueRows {
    int top = 0;
    int count = 0;
};

// One texture of a picture and the version of the pixels it shows.
struct MadeTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;  // the picture's version + 1 when it was made, 0 for none
    int width = 0, height = 0;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;  // as last set, to skip repeated SDL calls
};

class SdlTextures : public TextureHandle {
public:
    ~SdlTextures() override;

    MadeTexture made[4];  // by TextureKind
    OpaqueRows opaqueRows;  // for opaqueVersion; the same in the mirror image
    std::uint64_t opaqueVersion = 0;

    MadeTexture& of(TextureKind kind) { return made[static_cast<int>(kind)]; }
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

    // The texture of that kind, made or brought up to date as needed, sampled smoothly or
    // not; nullptr when the picture is empty or SDL refused (reported once per version).
    // *opaqueRows, when given, tells which rows of the picture are wholly opaque.
    // Silhouettes are white with the picture's alpha and blend additively.
    SDL_Texture* texture(BitmapData& data, TextureKind kind, bool smoothing, OpaqueRows* opaqueRows = nullptr);
    SDL_Texture* picture(BitmapData& data, bool smoothing, OpaqueRows* opaqueRows = nullptr) {
        return texture(data, TextureKind::Picture, smoothing, opaqueRows);
    }

    // Forgets every texture (the device lost them); they are made again on next use.
    void releaseAll();

    // Pictures that hold at least one texture.
    std::size_t liveCount() const;
    std::uint64_t uploads() const { return uploads_; }

private:
    SdlTextures& texturesOf(BitmapData& data);
    bool upload(MadeTexture& made, TextureKind kind, const PixelBuffer& pixels);

    std::shared_ptr<SdlTextures::Shared> shared_;
    std::uint64_t uploads_ = 0;
};

}  // namespace qv
