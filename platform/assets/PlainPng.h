#pragma once
// The common kind of PNG file, 8-bit colour with an alpha channel or without one and not
// interlaced, read by libpng straight into a pixel buffer: no picture of SDL's in between,
// so decoding takes the memory of the picture once rather than twice. Every other kind is
// left to SDL_image. Built only where libpng is found (QUORVANE_HAVE_LIBPNG).

#include <string>

#include "platform/core/PixelBuffer.h"

struct SDL_RWops;

namespace qv {

enum class PlainPngRead {
    Read,     // the picture is in out
    Other,    // another kind of picture, or no PNG: the stream is back where it was, for SDL_image
    Damaged,  // a PNG that libpng cannot read; error says why
};

// Reads the stream from where it stands into out. A damaged PNG is refused here rather than
// handed on: SDL_image's reader does not stop at the end of a file cut short inside a chunk,
// and loops for ever on the same bytes.
PlainPngRead readPlainPng(SDL_RWops* stream, PixelBuffer& out, std::string& error);

}  // namespace qv
