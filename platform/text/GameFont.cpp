/*
 * Builds the font's path under the assets directory, adding a slash where it lacks one, and opens
 * it, logging the library's own error text if that fails.
 */
#include "platform/text/GameFont.h"

#include "platform/core/Log.h"
#include "platform/text/FontLibrary.h"

namespace qv {

std::string gameFontPath(const std::string& assetsDir) {
    if (assetsDir.empty()) return "font/wqy-microhei.ttc";
    const bool endsWithSlash = assetsDir.back() == '/';
    return assetsDir + (endsWithSlash ? "" : "/") + "font/wqy-microhei.ttc";
}

bool openGameFont(FontLibrary& fonts, const std::string& assetsDir) {
    std::string error;
    if (fonts.open(gameFontPath(assetsDir), &error)) return true;
    log::diagnostic(error);
    return false;
}

}  // namespace qv
