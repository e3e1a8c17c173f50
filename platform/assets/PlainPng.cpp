#include "platform/assets/PlainPng.h"

#if defined(QUORVANE_HAVE_LIBPNG)

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <vector>

namespace qv {

namespace {

// libpng reports errors by a long jump back to the function that set it up; the two steps
// below keep nothing but plain values of their own, so the jump leaves no object behind.
struct Reader {
    SDL_RWops* stream = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string error;
};

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (SDL_RWread(reader->stream, data, 1, length) != length) png_error(png, "the file ends early");
}

void onError(png_structp png, png_const_charp message) {
    // Set before the jump: the string is the reader's, not the jumping frame's.
    if (auto* reader = static_cast<Reader*>(png_get_error_ptr(png))) reader->error = message ? message : "damaged";
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// The header; false when it cannot be read.
bool readHeader(Reader& r, png_uint_32& width, png_uint_32& height, int& depth, int& colour, int& interlace) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_read_fn(r.png, &r, readBytes);
#if defined(PNG_IGNORE_ADLER32)
    // Every chunk's CRC still guards the bytes; the second sum over the same data costs a tenth
    // of the decoding.
    png_set_option(r.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(r.png, r.info);
    png_get_IHDR(r.png, r.info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    return true;
}

// The rows, turned into 0xAARRGGBB words: blue first in memory on a little-endian machine.
bool readImage(Reader& r, bool hasAlpha, png_bytep* rows) {
    if (setjmp(png_jmpbuf(r.png))) return false;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    png_set_bgr(r.png);
    if (!hasAlpha) png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
#else
    if (hasAlpha) png_set_swap_alpha(r.png);
    else png_set_filler(r.png, 0xFF, PNG_FILLER_BEFORE);
#endif
    png_read_update_info(r.png, r.info);
    png_read_image(r.png, rows);
    png_read_end(r.png, nullptr);
    return true;
}

}  // namespace

PlainPngRead readPlainPng(SDL_RWops* stream, PixelBuffer& out, std::string& error) {
    const Sint64 start = SDL_RWtell(stream);
    png_byte signature[8] = {};
    const bool isPng = start >= 0 && SDL_RWread(stream, signature, 1, sizeof signature) == sizeof signature &&
                       png_sig_cmp(signature, 0, sizeof signature) == 0;
    SDL_RWseek(stream, start, RW_SEEK_SET);
    if (!isPng) return PlainPngRead::Other;

    Reader r;
    r.stream = stream;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, onError, onWarning);
    r.info = r.png ? png_create_info_struct(r.png) : nullptr;
    const auto finish = [&](PlainPngRead read) {
        png_destroy_read_struct(&r.png, &r.info, nullptr);
        if (read == PlainPngRead::Other) SDL_RWseek(stream, start, RW_SEEK_SET);
        if (read == PlainPngRead::Damaged) error = r.error.empty() ? "damaged" : r.error;
        return read;
    };
    if (!r.info) return finish(PlainPngRead::Other);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    if (!readHeader(r, width, height, depth, colour, interlace)) return finish(PlainPngRead::Damaged);
    const bool plain = depth == 8 && (colour == PNG_COLOR_TYPE_RGB_ALPHA || colour == PNG_COLOR_TYPE_RGB) &&
                       interlace == PNG_INTERLACE_NONE && !png_get_valid(r.png, r.info, PNG_INFO_tRNS) &&
                       width > 0 && height > 0 && width <= 16384 && height <= 16384;
    if (!plain) return finish(PlainPngRead::Other);

    PixelBuffer picture(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(picture.pixels.data() + static_cast<std::size_t>(y) * width);
    if (!readImage(r, colour == PNG_COLOR_TYPE_RGB_ALPHA, rows.data())) return finish(PlainPngRead::Damaged);
    out = std::move(picture);
    return finish(PlainPngRead::Read);
}

}  // namespace qv

#else

namespace qv {

PlainPngRead readPlainPng(SDL_RWops*, PixelBuffer&, std::string&) { return PlainPngRead::Other; }

}  // namespace qv

#endif
