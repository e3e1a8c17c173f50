// The files the program names itself: built-in bitmaps and sounds of the manifests,
// weather and particle sprites, result titles, attack buttons.

#include "GeneratedFiles.h"

#include <gtest/gtest.h>

namespace qv::assetgen_test {
namespace {

// A row holds the name without extension, then width and height in pixels. Further columns are
// allowed and ignored here.
TEST(BuiltinFiles, EveryManifestBitmapExistsAtItsDeclaredSize) {
    const auto rows = manifestRows(manifestDir() / "bitmaps.tsv");
    ASSERT_GE(rows.size(), 81u);  // 41 pictures and four sets of ten digits
    for (const auto& row : rows) {
        // Must come before the columns are indexed, and it stops the test at the first short row.
        ASSERT_GE(row.size(), 3u);
        const PngSize size = pngSize(builtinDir() / (row[0] + ".png"));
        EXPECT_EQ(size.width, std::stoi(row[1])) << row[0];
        EXPECT_EQ(size.height, std::stoi(row[2])) << row[0];
    }
}

TEST(BuiltinFiles, EveryManifestSoundIsANonEmptyPcmWave) {
    const auto rows = manifestRows(manifestDir() / "sounds.tsv");
    // Unlike the bitmap count this one is exact, so a new sound in the manifest needs a new number
    // here.
    ASSERT_EQ(rows.size(), 34u);  // 23 skill sounds, 11 interface and battle sounds
    for (const auto& row : rows) {
        const auto bytes = readBytes(builtinDir() / (row[0] + ".wav"));
        // 44 bytes is the size of a plain PCM WAVE header, and the rest demands real sample data.
        // It also keeps the tag reads below within the buffer.
        ASSERT_GT(bytes.size(), 44u + 1000u) << row[0];
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << row[0];
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE") << row[0];
        bool audible = false;
        // Samples are read as signed 16-bit little-endian pairs, and the search ends at the first
        // loud one. Bytes 0x18 0xF0 make 0xF018, which is -4072 and counts as audible; 0xB8 0x0B
        // make exactly 3000 and do not.
        for (std::size_t i = 44; i + 1 < bytes.size() && !audible; i += 2)
            audible = std::abs(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8))) > 3000;
        EXPECT_TRUE(audible) << row[0] << " is silent";
    }
}

TEST(NamedFiles, WeatherParticlesTitlesAndButtonsExist) {
    std::vector<std::string> files;
    for (const char* name : {"Cloud0", "Cloud1", "Cloud2", "Cloud3", "Cloud4", "Cloud5", "Leaf0", "Leaf1", "Leaf2",
                             "Leaf3", "Leaf4", "Rain", "Snow0", "Snow1", "Thunder0", "Thunder1", "Thunder2", "Blister"})
        files.push_back(std::string("resource/game/game/weather/") + name + ".png");
    for (const char* name : {"Ball0", "Flash0", "Ice0", "Light0", "Smoke0", "Spark0", "Star0", "Blood0"})
        files.push_back(std::string("resource/game/game/particle/") + name + ".png");
    for (const char* code : {"en", "zh", "tw"})
        for (const char* title : {"font_win", "font_lose"}) files.push_back(std::string(code) + "/font/" + title + ".png");
    // Any positive width will do, since a missing or unreadable picture reports -1.
    for (const auto& f : files) EXPECT_GT(pngSize(assetsDir() / f).width, 0) << f;

    EXPECT_EQ(pngSize(assetsDir() / "resource/ui/button/attack.png").width, 110);
    EXPECT_EQ(pngSize(assetsDir() / "resource/ui/button/attack_ui.png").width, 80);
}

}  // namespace
}  // namespace qv::assetgen_test
