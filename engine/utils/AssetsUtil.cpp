/*
 * Builds asset paths by joining strings; no file is opened or checked.
 */
#include "engine/utils/AssetsUtil.h"

#include "engine/conf/SettingsConfig.h"

std::string AssetsUtil::getLibsFileUrl(const std::string& fileName) { return std::string("assets") + CONFIG_URL + fileName; }

std::string AssetsUtil::getLangFileUrl(const std::string& fileName) {
    return "assets/" + SettingsConfig::getLangueString() + CONFIG_URL + fileName;
}

std::string AssetsUtil::getUrlByResourceId(int resourceId, const std::string& extension) {
    const std::string id = std::to_string(resourceId);
    // The bounds test matters because substr throws when it starts past the end. Id 83 gives
    // "83///83.png" under the images root.
    const auto digits = [&](std::size_t at, std::size_t count) { return at < id.size() ? id.substr(at, count) : ""; };
    return std::string("assets") + IMAGES_ROOT + digits(0, 2) + "/" + digits(2, 1) + "/" + digits(3, 1) + "/" + id +
           "." + extension;
}
