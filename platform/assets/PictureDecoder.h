#pragma once
// Picture files (PNG and whatever else SDL_image reads) into CPU pixels.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/core/PixelBuffer.h"

struct SDL_RWops;

namespace qv {

// Decodes the stream (not closed here). Nothing, with error set, when it is not a picture.
std::optional<PixelBuffer> decodePicture(SDL_RWops* stream, std::string* error);

// The same from bytes in memory, such as the built-in bitmaps.
std::optional<PixelBuffer> decodePicture(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace qv
