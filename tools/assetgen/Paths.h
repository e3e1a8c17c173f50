#pragma once
// Where the game looks for each file, relative to the assets folder.

#include <string>

namespace qv::assetgen {

// Picture of a resource id: "resource/images/" + digits 1-2 + "/" + digit 3 + "/" + digit 4 + "/" + id + ".png".
inline std::string imagePathOf(int id) {
    const std::string s = std::to_string(id);
    auto digits = [&](std::size_t from, std::size_t n) { return from < s.size() ? s.substr(from, n) : std::string(); };
    return "resource/images/" + digits(0, 2) + "/" + digits(2, 1) + "/" + digits(3, 1) + "/" + s + ".png";
}

inline std::string weatherPath(const std::string& name) { return "resource/game/game/weather/" + name + ".png"; }
inline std::string particlePath(const std::string& name) { return "resource/game/game/particle/" + name + ".png"; }

}  // namespace qv::assetgen
