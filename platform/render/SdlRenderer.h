#pragma once
// Draws the design stage (1136 × 640) into an SDL_Renderer's whole output, stretched
// on each axis by its own factor (no letterbox). The host makes the window and the
// SDL_Renderer (createSdlRenderer helps), draws each frame with draw() and then
// presents; this object must be destroyed before its SDL_Renderer, and it destroys
// every texture it made, whoever still holds the pictures.
//
// How pictures are drawn: an unrotated picture by a plain copy, a mirrored one (left to
// right) by a plain copy of its mirror image, made once beside its texture; a rotated one
// by a rotated copy; a skewed one as two textured triangles. Colour
// multipliers and alpha become colour and alpha modulation. A picture whose every pixel
// is opaque, drawn at full alpha with normal blending and no colour offset, is copied
// without blending, which gives the same pixels at a fraction of the cost; so is the band
// of wholly opaque rows of a picture drawn so one pixel per pixel, while its other rows
// blend; anything else is blended. SDL can only multiply, so
// positive colour offsets are drawn as a second, additive pass of the picture's white
// silhouette modulated by the offsets (negative offsets are baked into pixels where
// the game needs them, when sheets are cut, and are ignored here).

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/core/PixelBuffer.h"
#include "platform/display/DrawWalk.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlTextureCache.h"

namespace qv {

// Makes an SDL_Renderer for the window. With a driver name ("software", "opengl"...)
// that driver is asked for, with SDL's draw batching turned on again (naming a driver
// turns it off in SDL 2.26). nullptr on failure, with a diagnostic.
SDL_Renderer* createSdlRenderer(SDL_Window* window, const char* driver = nullptr, Uint32 flags = 0);

class SdlRenderer : public Renderer, private DrawVisitor {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);  // not owned
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the clear colour and draws the stage; does not present.
    void draw(Stage& stage) override;
    void present() { SDL_RenderPresent(renderer_); }

    void setClearColor(std::uint32_t rgb) { clearColor_ = rgb; }

    // The output as drawn so far this frame (call before present()).
    PixelBuffer readPixels();
    bool savePng(const std::string& path);

    // After SDL reports the device lost (SDL_RENDER_DEVICE_RESET): every texture is made
    // again from its pixels on next use.
    void onDeviceReset() { textures_.releaseAll(); }

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SdlTextureCache& textures() { return textures_; }
    // SDL copy or geometry calls of the last frame, silhouette passes included.
    std::size_t lastFrameDrawCalls() const { return drawCalls_; }

private:
    void draw(const DrawItem& item) override;
    void applyClip(const Rect* clip);
    // mirrorImage: tex is the picture's mirror image, drawn where the picture mirrored goes.
    // bands: the picture is drawn one pixel per pixel, and those rows of it are copied
    // while the rest blends.
    void drawQuad(SDL_Texture* tex, const Matrix& m, const Rect& rect, SDL_Color mod, bool mirrorImage,
                  const OpaqueRows* bands);
    void copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst);
    void copyInBands(SDL_Texture* tex, const SDL_FRect& dst, const OpaqueRows& opaque);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    std::uint32_t clearColor_ = 0x000000;
    Matrix output_;               // design to output pixels
    const Rect* clip_ = nullptr;  // the clip in force, as given by the walk
    Rect clipValue_;
    bool clipOn_ = false;
    std::size_t drawCalls_ = 0;
};

}  // namespace qv
