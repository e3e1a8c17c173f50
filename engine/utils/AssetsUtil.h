#pragma once
// Every asset path of the game: the data files, common and per language, and the
// picture file of a resource id.

#include <string>

class AssetsUtil {
public:
    static constexpr const char* CONFIG_URL = "/conf/";
    static constexpr const char* IMAGES_ROOT = "/resource/images/";

    // "assets/conf/" + name.
    static std::string getLibsFileUrl(const std::string& fileName);
    // "assets/" + the current language code + "/conf/" + name; the code is read now.
    static std::string getLangFileUrl(const std::string& fileName);
    // Folders of the id's first two digits, third digit and fourth digit, then the id:
    // 83100011 is "assets/resource/images/83/1/0/83100011.png". Missing digits give
    // empty folder names.
    static std::string getUrlByResourceId(int resourceId, const std::string& extension = "png");
};
