#include "platform/assets/PictureDecoder.h"

#include "platform/assets/PlainPng.h"

#include <SDL.h>
#include <SDL_image.h>


namespace qv {

std::optional<PixelBuffer> decodePicture(SDL_RWops* stream, std::string* error) {
    const auto fail = [&](const char* what) -> std::optional<PixelBuffer> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return std::nullopt;
    };
    if (!stream) return fail("no stream");
    PixelBuffer plain;
    std::string damage;
    switch (readPlainPng(stream, plain, damage)) {
        case PlainPngRead::Read: return plain;
        case PlainPngRead::Damaged: SDL_SetError("%s", damage.c_str()); return fail("not a picture");
        case PlainPngRead::Other: break;
    }
    SDL_Surface* loaded = IMG_Load_RW(stream, 0);
    if (!loaded) return fail("not a picture");
    // ARGB8888 is one native uint32 per pixel as 0xAARRGGBB, the layout of PixelBuffer.
    // Most pictures are converted straight into it; a palette or a colour key goes through
    // a converted surface, which turns the key into transparent pixels.
    const bool direct = !SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && !SDL_HasColorKey(loaded);
    SDL_Surface* argb = direct ? loaded : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!direct) SDL_FreeSurface(loaded);
    if (!argb) return fail("cannot convert the picture");
    PixelBuffer picture(argb->w, argb->h);
    SDL_LockSurface(argb);
    const bool converted = SDL_ConvertPixels(argb->w, argb->h, argb->format->format, argb->pixels, argb->pitch,
                                             SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                                             argb->w * static_cast<int>(sizeof(std::uint32_t))) == 0;
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    if (!converted) return fail("cannot convert the picture");
    return picture;
}

std::optional<PixelBuffer> decodePicture(std::span<const std::uint8_t> bytes, std::string* error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    std::optional<PixelBuffer> picture = decodePicture(stream, error);
    if (stream) SDL_RWclose(stream);
    return picture;
}

}  // namespace qv
