#pragma once
// PNG files of CPU pictures, for screenshots and reference images.

#include <optional>
#include <string>

#include "platform/core/PixelBuffer.h"

namespace qv {

bool savePng(const PixelBuffer& pixels, const std::string& path);
// nullopt (with a diagnostic) when the file cannot be read.
std::optional<PixelBuffer> loadPng(const std::string& path);

}  // namespace qv
