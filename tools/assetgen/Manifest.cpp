/*
 * Reads tab-separated lists line by line, with one shared loop that skips blanks and comments and
 * passes the fields to a callback. The first line the callback refuses stops the reading and sets
 * the error; entries taken before it stay in the output.
 */
#include "Manifest.h"

#include <fstream>
#include <sstream>

namespace qv::assetgen {
namespace {

// An empty field between two tabs is kept, but a tab at the very end adds no field.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::stringstream in(line);
    std::string part;
    while (std::getline(in, part, '\t')) parts.push_back(part);
    return parts;
}

template <class OnLine>
bool eachLine(const std::string& path, std::string& error, OnLine onLine) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read";
        return false;
    }
    std::string line;
    // Counts skipped lines too, so the number in the error matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!onLine(splitTabs(line))) {
            error = path + ":" + std::to_string(number) + ": malformed line '" + line + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

bool readBitmapManifest(const std::string& path, std::vector<BitmapEntry>& out, std::string& error) {
    return eachLine(path, error, [&](const std::vector<std::string>& parts) {
        if (parts.size() < 3) return false;
        // stoi throws on text that is no number or does not fit an int; both count as malformed.
        try {
            BitmapEntry e{parts[0], std::stoi(parts[1]), std::stoi(parts[2])};
            if (e.width <= 0 || e.height <= 0) return false;
            out.push_back(e);
            return true;
        } catch (...) {
            return false;
        }
    });
}

bool readSoundManifest(const std::string& path, std::vector<std::string>& out, std::string& error) {
    return eachLine(path, error, [&](const std::vector<std::string>& parts) {
        if (parts.empty() || parts[0].empty()) return false;
        out.push_back(parts[0]);
        return true;
    });
}

}  // namespace qv::assetgen
