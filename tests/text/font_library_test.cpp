#include "platform/core/Log.h"
#include "platform/text/GameFont.h"
#include "real_font.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qv {
namespace {

using test::RealFont;

TEST_F(RealFont, CachesOneFacePerSizeWeightAndOutline) {
    const std::size_t before = fonts.faceCount();
    TTF_Font* regular = fonts.font(20, false);
    TTF_Font* bold = fonts.font(20, true);
    TTF_Font* outlined = fonts.font(20, false, 2);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(regular, bold);
    EXPECT_NE(regular, outlined);
    EXPECT_EQ(fonts.font(20, false), regular);
    EXPECT_EQ(fonts.font(TextStyle{20, 0x123456, true}), bold);
    EXPECT_EQ(fonts.faceCount(), before + 3);
    EXPECT_EQ(TTF_GetFontStyle(bold), TTF_STYLE_BOLD);
    EXPECT_EQ(TTF_GetFontStyle(regular), TTF_STYLE_NORMAL);
    EXPECT_EQ(TTF_GetFontOutline(outlined), 2);
    EXPECT_EQ(fonts.font(0, false), nullptr);
    EXPECT_EQ(fonts.font(-3, true), nullptr);
}

TEST_F(RealFont, FaceZeroCoversLatinSimplifiedAndTraditionalChinese) {
    TTF_Font* face = fonts.font(24, false);
    ASSERT_NE(face, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(face), "WenQuanYi Micro Hei");
    const std::u32string line = U"Level 3 关卡 難度 ，。！？、）」（「 HP+20%";
    for (char32_t cp : line) EXPECT_TRUE(TTF_GlyphIsProvided32(face, cp)) << "U+" << std::hex << std::uint32_t(cp);
}

TEST_F(RealFont, MeasuresBoldWiderAndLargerWider) {
    const TextStyle small{12, 0, false}, large{24, 0, false}, bold{24, 0, true};
    EXPECT_GT(fonts.measureWidth("Quorvane", large), fonts.measureWidth("Quorvane", small));
    EXPECT_GT(fonts.measureWidth("Quorvane", bold), fonts.measureWidth("Quorvane", large));
    EXPECT_GT(fonts.measureWidth("中文", large), 0);
    EXPECT_EQ(fonts.measureWidth("", large), 0);
}

TEST(FontLibrary, MissingOrBrokenFileIsAnErrorNamingThePath) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorvane-font-test";
    std::filesystem::create_directories(dir);
    const std::string notAFont = (dir / "broken.ttc").string();
    std::ofstream(notAFont) << "this is not a font";
    const std::string empty = (dir / "empty.ttc").string();
    std::ofstream{empty};

    for (const std::string& path : {std::string("/nonexistent/font/wqy-microhei.ttc"), notAFont, empty}) {
        FontLibrary fonts;
        std::string error;
        EXPECT_FALSE(fonts.open(path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_FALSE(fonts.isOpen());
        EXPECT_EQ(fonts.font(12, false), nullptr);
        EXPECT_EQ(fonts.measureWidth("abc", TextStyle{}), 0);
    }
    std::filesystem::remove_all(dir);
}

TEST(FontLibrary, AFailedReopenLeavesNothingOpen) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.open(test::kSystemFontPath, nullptr));
    EXPECT_FALSE(fonts.open("/nonexistent.ttc", nullptr));
    EXPECT_FALSE(fonts.isOpen());
    EXPECT_EQ(fonts.faceCount(), 0u);
}

TEST(FontLibrary, LibrariesComeAndGoInAnyOrder) {
    // Each library pairs its own start and stop of SDL_ttf, so one going away
    // never pulls the renderer from under another.
    auto first = std::make_unique<FontLibrary>();
    auto second = std::make_unique<FontLibrary>();
    ASSERT_TRUE(first->open(test::kSystemFontPath, nullptr));
    ASSERT_TRUE(second->open(test::kSystemFontPath, nullptr));
    first.reset();
    EXPECT_GT(TTF_WasInit(), 0);
    EXPECT_GT(second->measureWidth("still here", TextStyle{}), 0);
    second.reset();
    EXPECT_EQ(TTF_WasInit(), 0);
}

TEST(GameFont, StartUpReportsAMissingFontOnce) {
    std::vector<std::string> lines;
    log::setSink([&](std::string_view line) { lines.emplace_back(line); });
    FontLibrary fonts;
    const bool opened = openGameFont(fonts, "/nonexistent/assets");
    log::setSink({});
    EXPECT_FALSE(opened);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/assets/font/wqy-microhei.ttc"), std::string::npos) << lines[0];
    EXPECT_EQ(gameFontPath("assets/"), "assets/font/wqy-microhei.ttc");
}

TEST(GameFont, OpensTheFontTheBuildPlacesInTheAssets) {
    const std::string assets = std::string(QUORVANE_BINARY_DIR) + "/assets";
    FontLibrary fonts;
    EXPECT_TRUE(openGameFont(fonts, assets));
}

}  // namespace
}  // namespace qv
