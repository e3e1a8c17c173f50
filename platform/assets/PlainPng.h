#pragma once
// The common kind of PNG file, 8-bit colour with an alpha channel or without one and not
// interlaced, read by libpng straight into a pixel buffer: no picture of SDL's in between,
// so decoding takes the memory of the picture once rather than twice. Every other kind is
// left to SDL_image. Built only where libpng is found (QUORVANE_HAVE_LIBPNG).

#include "platform/core/PixelBuffer.h"

struct SDL_RWops;

namespace qv {

// Reads the stream from where it stands into out. False when it holds another kind of
// picture or a damaged one: the stream is then back where it was, for SDL_image to read
// (and to name what is wrong in its own words).
bool readPlainPng(SDL_RWops* stream, PixelBuffer& out);

}  // namespace qv
