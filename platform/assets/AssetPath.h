#pragma once
// How the game's file names map into the assets folder. The game names files as
// "assets/conf/maps.xml" or "assets/en/conf/unit.xml"; "assets/" stands for the
// folder. A name that would leave the folder (absolute, "..", a backslash) is refused.

#include <string>
#include <string_view>

namespace qv {

struct AssetPath {
    std::string relative;   // inside the assets folder, '/'-separated, no empty or "." parts
    std::string error;      // why the name was refused; empty when it is good
    bool ok() const { return error.empty(); }
};

AssetPath resolveAssetPath(std::string_view gameName);

// The file to open for a resolved name. An empty folder stands for the package root
// (on phones the assets live inside the package and SDL opens them by relative name).
std::string assetFilePath(const std::string& folder, const AssetPath& path);

// The "assets" folder beside the program.
std::string defaultAssetsFolder();

}  // namespace qv
