// Paths of the data files and of the picture files of resource ids.

#include "engine/conf/SettingsConfig.h"
#include "engine/utils/AssetsUtil.h"

#include <gtest/gtest.h>

namespace {

// Compares whole path strings, with ids chosen to show the split: the first two digits, then the
// third, then the fourth.
TEST(AssetPaths, PictureOfAResourceIdLiesInFoldersOfItsDigits) {
    EXPECT_EQ(AssetsUtil::getUrlByResourceId(83100011), "assets/resource/images/83/1/0/83100011.png");
    EXPECT_EQ(AssetsUtil::getUrlByResourceId(81000001, "png"), "assets/resource/images/81/0/0/81000001.png");
    // A short id leaves the later folders empty but keeps their slashes.
    EXPECT_EQ(AssetsUtil::getUrlByResourceId(123, "jpg"), "assets/resource/images/12/3//123.jpg");
    EXPECT_EQ(AssetsUtil::getUrlByResourceId(7), "assets/resource/images/7///7.png");
}

TEST(AssetPaths, DataFilesAreSharedOrInTheLanguageFolder) {
    // The language is global state, so the old value is put back for the tests that follow.
    const std::string before = SettingsConfig::getLangueString();
    SettingsConfig::setLangueString("tw");
    EXPECT_EQ(AssetsUtil::getLangFileUrl("unit.xml"), "assets/tw/conf/unit.xml");
    EXPECT_EQ(AssetsUtil::getLibsFileUrl("maps.xml"), "assets/conf/maps.xml");
    SettingsConfig::setLangueString(before);
}

}  // namespace
