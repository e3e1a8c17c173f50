/*
 * Moves pictures between PixelBuffer and PNG files through temporary SDL surfaces, which each
 * function frees before it returns.
 */
#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/Log.h"

namespace qv {

bool savePng(const PixelBuffer& pixels, const std::string& path) {
    if (pixels.empty()) return false;
    // The surface borrows the buffer's pixels instead of copying them, so the buffer must outlive
    // it; freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.pixels.data()), pixels.width,
                                                        pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) log::diagnostic("cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

std::optional<PixelBuffer> loadPng(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        log::diagnostic("cannot read " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    // Whatever format the file decoded to, the pixels become 32-bit ARGB, the layout PixelBuffer
    // holds.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    PixelBuffer out(s->w, s->h);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be wider than its width times 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.pixels[std::size_t(y) * s->w], static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                    std::size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace qv
