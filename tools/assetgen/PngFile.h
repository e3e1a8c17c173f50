#pragma once
// Re-encoding of Cairo's PNG output with every row stored unfiltered. The game decodes
// these files at each stage load; for drawn art (flat colours, wide transparent areas)
// unfiltered rows decode markedly faster and compress no worse than the filters libpng
// picks. The samples are copied as they are, so the pictures stay the same pixel for pixel.

#include <string>
#include <vector>

namespace qv::assetgen {

// Writes the PNG held in `encoded` to `path` with unfiltered rows (same size, colour type
// and samples). Returns false, writing nothing useful, when it cannot read or write.
bool writeUnfilteredPng(const std::vector<unsigned char>& encoded, const std::string& path);

}  // namespace qv::assetgen
