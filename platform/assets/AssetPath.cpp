/*
 * Works on names as text, without looking at the disk. resolveAssetPath() yields either a
 * normalised relative path or a reason, and only a result that is ok() is meant for
 * assetFilePath(), which puts the folder in front.
 */
#include "platform/assets/AssetPath.h"

#include <SDL.h>

namespace qv {

namespace {
constexpr std::string_view kPrefix = "assets/";

AssetPath refused(std::string why) { return AssetPath{{}, std::move(why)}; }
}  // namespace

AssetPath resolveAssetPath(std::string_view gameName) {
    // C file functions would end the name at a NUL and so open a different file from the one
    // checked.
    if (gameName.find('\0') != std::string_view::npos) return refused("the name holds a NUL byte");
    if (gameName.find('\\') != std::string_view::npos) return refused("the name holds a backslash");
    if (!gameName.empty() && gameName.front() == '/') return refused("an absolute path is outside the assets folder");
    if (gameName.substr(0, kPrefix.size()) != kPrefix) return refused("the name does not start with \"assets/\"");

    // Empty parts come from ids with missing digits ("images/8//…"): dropped, like ".".
    std::string relative;
    // Rebuilds the name part by part: "assets/conf//./maps.xml" becomes "conf/maps.xml".
    std::string_view rest = gameName.substr(kPrefix.size());
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        // Refused wherever it stands, even in "assets/a/../b", which would stay inside the folder.
        if (part == "..") return refused("\"..\" would leave the assets folder");
        if (!relative.empty()) relative += '/';
        relative += part;
    }
    if (relative.empty()) return refused("the name holds no file");
    return AssetPath{std::move(relative), {}};
}

std::string assetFilePath(const std::string& folder, const AssetPath& path) {
    if (folder.empty()) return path.relative;
    if (folder.back() == '/') return folder + path.relative;
    return folder + "/" + path.relative;
}

std::string defaultAssetsFolder() {
    // SDL's base path ends with a separator, so none is added. The string belongs to the caller
    // and must go back through SDL_free; without a base path the folder is relative to the working
    // directory.
    char* base = SDL_GetBasePath();
    if (!base) return "assets";
    std::string folder = std::string(base) + "assets";
    SDL_free(base);
    return folder;
}

}  // namespace qv
