/*
 * Runs the generator as a separate process and reads its output back for the tests. Reading
 * reports trouble through its results: a file that cannot be opened gives no bytes, which pngSize
 * turns into -1 by -1, and a manifest that cannot be opened gives no rows. Callers therefore have
 * to check sizes and counts themselves.
 */
#include "GeneratedFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace qv::assetgen_test {

PngSize pngSize(const std::filesystem::path& file) {
    const auto bytes = readBytes(file);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the signature (8), the first chunk's length and type (4 + 4), and the width
    // and height (4 + 4) read from offsets 16 and 20.
    if (bytes.size() < 24 || !std::equal(signature, signature + 8, bytes.begin())) return {};
    return {static_cast<int>(be32(bytes, 16)), static_cast<int>(be32(bytes, 20))};
}

std::vector<unsigned char> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::vector<std::string>> manifestRows(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> parts;
        std::stringstream split(line);
        std::string part;
        while (std::getline(split, part, '\t')) parts.push_back(part);
        rows.push_back(parts);
    }
    return rows;
}

int runGenerator(const std::filesystem::path& out, int threads) {
    // Clearing the folder first keeps files of an earlier run from being taken for output of this
    // one.
    std::filesystem::remove_all(out);
    const std::string command = std::string("\"") + QUORVANE_ASSETGEN + "\" --content \"" + contentDir().string() +
                                "\" --manifest \"" + manifestDir().string() + "\" --font " + QUORVANE_FONT_FILE +
                                " --assets \"" + (out / "assets").string() + "\" --builtin \"" +
                                (out / "builtin").string() + "\" --stamp \"" + (out / "stamp").string() +
                                "\" --threads " + std::to_string(threads) + " > /dev/null 2>&1";
    return std::system(command.c_str());
}

}  // namespace qv::assetgen_test
