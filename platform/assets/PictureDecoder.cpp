#include "platform/assets/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace qv {

std::optional<PixelBuffer> decodePicture(SDL_RWops* stream, std::string* error) {
    const auto fail = [&](const char* what) -> std::optional<PixelBuffer> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return std::nullopt;
    };
    if (!stream) return fail("no stream");
    SDL_Surface* loaded = IMG_Load_RW(stream, 0);
    if (!loaded) return fail("not a picture");
    // ARGB8888 is one native uint32 per pixel as 0xAARRGGBB, the layout of PixelBuffer.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return fail("cannot convert the picture");

    PixelBuffer picture(argb->w, argb->h);
    SDL_LockSurface(argb);
    const auto* rows = static_cast<const std::uint8_t*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y) {
        std::memcpy(picture.pixels.data() + static_cast<std::size_t>(y) * argb->w, rows + static_cast<std::size_t>(y) * argb->pitch,
                    static_cast<std::size_t>(argb->w) * sizeof(std::uint32_t));
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return picture;
}

std::optional<PixelBuffer> decodePicture(std::span<const std::uint8_t> bytes, std::string* error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    std::optional<PixelBuffer> picture = decodePicture(stream, error);
    if (stream) SDL_RWclose(stream);
    return picture;
}

}  // namespace qv
