#pragma once
// Helpers of the generator tests: where the build put the files, and how to read them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::assetgen_test {

inline std::filesystem::path assetsDir() { return QUORVANE_ASSETS_DIR; }
inline std::filesystem::path builtinDir() { return std::filesystem::path(QUORVANE_BINARY_DIR) / "generated/builtin"; }
inline std::filesystem::path contentDir() { return std::filesystem::path(QUORVANE_SOURCE_DIR) / "content/assets"; }
inline std::filesystem::path manifestDir() { return std::filesystem::path(QUORVANE_SOURCE_DIR) / "content/builtin"; }

// The picture of a resource id by the game's folder rule.
inline std::string imagePathOf(int id) {
    const std::string s = std::to_string(id);
    return "resource/images/" + s.substr(0, 2) + "/" + s.substr(2, 1) + "/" + s.substr(3, 1) + "/" + s + ".png";
}

struct PngSize {
    int width = -1, height = -1;
};

// Width and height from a PNG's header; -1 when the file is missing or not a PNG.
PngSize pngSize(const std::filesystem::path& file);

std::vector<unsigned char> readBytes(const std::filesystem::path& file);

// The big-endian 32-bit number at `at` (PNG's byte order); the caller keeps `at + 4` in range.
inline std::uint32_t be32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

// Lines "name<TAB>..." of a manifest, split at tabs, comments skipped.
std::vector<std::vector<std::string>> manifestRows(const std::filesystem::path& file);

// Runs the generator into a fresh folder; returns its exit status.
int runGenerator(const std::filesystem::path& out, int threads);

}  // namespace qv::assetgen_test
