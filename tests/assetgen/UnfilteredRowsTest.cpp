// The generated pictures store every row unfiltered, which the game decodes fastest at a
// stage load (a regression would only show as a slower load).

#include "GeneratedFiles.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string>

namespace qv::assetgen_test {
namespace {

// The filter byte of every row, read from the inflated image data; empty on a bad file.
std::vector<unsigned char> rowFilters(const std::filesystem::path& file) {
    const auto bytes = readBytes(file);
    std::vector<unsigned char> compressed;
    std::uint32_t height = 0, rowBytes = 0;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = be32(bytes, at);
        if (at + 12 + length > bytes.size()) return {};
        const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        if (type == "IHDR") {
            const int channels = bytes[at + 17] == 6 ? 4 : bytes[at + 17] == 2 ? 3 : bytes[at + 17] == 4 ? 2 : 1;
            rowBytes = 1 + be32(bytes, at + 8) * channels * (bytes[at + 16] / 8);
            height = be32(bytes, at + 12);
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), bytes.begin() + at + 8, bytes.begin() + at + 8 + length);
        }
        at += 12 + length;
    }
    std::vector<unsigned char> raw(std::size_t(rowBytes) * height);
    uLongf size = raw.size();
    if (raw.empty() || uncompress(raw.data(), &size, compressed.data(), compressed.size()) != Z_OK) return {};
    std::vector<unsigned char> filters;
    for (std::uint32_t y = 0; y < height; ++y) filters.push_back(raw[std::size_t(y) * rowBytes]);
    return filters;
}

TEST(GeneratedPictures, StoreEveryRowUnfiltered) {
    // A sheet, a map layer, a built-in picture and a weather sprite.
    const std::filesystem::path files[] = {assetsDir() / imagePathOf(81000001), assetsDir() / imagePathOf(80000000),
                                           builtinDir() / "pauseIcon.png",
                                           assetsDir() / "resource/game/game/weather/Rain.png"};
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const auto filters = rowFilters(file);
        ASSERT_FALSE(filters.empty());
        EXPECT_EQ(std::count(filters.begin(), filters.end(), 0), std::ptrdiff_t(filters.size()));
    }
}

}  // namespace
}  // namespace qv::assetgen_test
