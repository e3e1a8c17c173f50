/*
 * Runs FontLibrary against a real font file through SDL_ttf, from opening it to handing out faces,
 * measuring and shutting down. The RealFont tests draw on the open library of their fixture, while
 * the others build their own to try failed opens and overlapping lifetimes. A library keeps the
 * faces it hands out, so the tests close only those they opened themselves.
 */
#include "platform/core/Log.h"
#include "platform/text/GameFont.h"
#include "real_font.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace qv {
namespace {

using test::RealFont;

TEST_F(RealFont, CachesOneFacePerSizeWeightAndOutline) {
    // Counted from here because the fixture's library may already hold faces. Three new
    // combinations add three, and the repeated requests add none.
    const std::size_t before = fonts.faceCount();
    TTF_Font* regular = fonts.font(20, false);
    TTF_Font* bold = fonts.font(20, true);
    TTF_Font* outlined = fonts.font(20, false, 2);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(regular, bold);
    EXPECT_NE(regular, outlined);
    EXPECT_EQ(fonts.font(20, false), regular);
    // Colour is not part of the key: it is applied when text is drawn, so one face serves all
    // colours.
    EXPECT_EQ(fonts.font(TextStyle{20, 0x123456, true}), bold);
    EXPECT_EQ(fonts.faceCount(), before + 3);
    // SDL_ttf keeps style and outline as state on the face. A shared face would turn regular text
    // bold as soon as bold was asked for.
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

// The pixels of a rendered line, or nothing when it could not be rendered.
std::vector<std::uint32_t> rendered(TTF_Font* face, const char* text, int* width) {
    SDL_Surface* line = face ? TTF_RenderUTF8_Blended(face, text, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!line) return {};
    // In this format a pixel is one 32-bit value with its alpha in the top byte, which the test
    // below reads with p >> 24.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(line);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < argb->h; ++y) {
        // Rows are pitch bytes apart, which can be more than 4 × w. Copying row by row leaves out
        // the padding, whose content is undefined and would spoil the comparison.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        pixels.insert(pixels.end(), row, row + argb->w);
    }
    *width = argb->w;
    SDL_FreeSurface(argb);
    return pixels;
}

TEST_F(RealFont, FacesReadFromTheFileDrawLatinAndChineseAsFromACopyInMemory) {
    std::ifstream in(test::kSystemFontPath, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration. The vector must
    // outlive the copies, because SDL_RWFromConstMem reads from it without copying.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    // Faces opened one after another read their glyphs in turns, each from its own stream.
    for (int size : {24, 16, 24}) {
        // The 1 makes SDL_ttf free the stream when the face is closed; the bytes stay with the
        // vector.
        TTF_Font* copy = TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, size, 0);
        ASSERT_NE(copy, nullptr);
        for (const char* text : {"Quorvane Level 3", "关卡 難度 ，。"}) {
            int streamedWidth = 0, copyWidth = 0;
            // On the third pass size 24 comes from the cache, after the 16 face has read the same
            // file, so a shared read position would show here.
            const auto streamed = rendered(fonts.font(size, false), text, &streamedWidth);
            // Two failed renderings would both be empty and compare equal, as would two wholly
            // transparent ones. These two checks rule that out.
            ASSERT_FALSE(streamed.empty()) << text;
            EXPECT_TRUE(std::any_of(streamed.begin(), streamed.end(), [](std::uint32_t p) { return p >> 24; }));
            EXPECT_EQ(streamed, rendered(copy, text, &copyWidth)) << text << " at " << size;
            EXPECT_EQ(streamedWidth, copyWidth);
        }
        TTF_CloseFont(copy);
    }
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
    // Braces create a temporary that leaves an empty file; with parentheses this would declare a
    // variable named empty.
    std::ofstream{empty};

    for (const std::string& path : {std::string("/nonexistent/font/wqy-microhei.ttc"), notAFont, empty}) {
        FontLibrary fonts;
        std::string error;
        EXPECT_FALSE(fonts.open(path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_FALSE(fonts.isOpen());
        // After a failed open the library can still be asked: it gives no face and a width of 0.
        EXPECT_EQ(fonts.font(12, false), nullptr);
        EXPECT_EQ(fonts.measureWidth("abc", TextStyle{}), 0);
    }
    std::filesystem::remove_all(dir);
}

TEST(FontLibrary, AFailedReopenLeavesNothingOpen) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.open(test::kSystemFontPath, nullptr));
    // The failed open also gives up the font that was open before, and a null error pointer is
    // accepted.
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
    // SDL_ttf counts its starts, so 0 is reached only if no other library is alive in the process
    // at this point.
    EXPECT_EQ(TTF_WasInit(), 0);
}

TEST(GameFont, StartUpReportsAMissingFontOnce) {
    std::vector<std::string> lines;
    log::setSink([&](std::string_view line) { lines.emplace_back(line); });
    FontLibrary fonts;
    const bool opened = openGameFont(fonts, "/nonexistent/assets");
    // The sink holds a reference to lines, so it is taken out before that vector goes away.
    log::setSink({});
    EXPECT_FALSE(opened);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/assets/font/wqy-microhei.ttc"), std::string::npos) << lines[0];
    // A slash at the end of the folder is not doubled.
    EXPECT_EQ(gameFontPath("assets/"), "assets/font/wqy-microhei.ttc");
}

TEST(GameFont, OpensTheFontTheBuildPlacesInTheAssets) {
    const std::string assets = std::string(QUORVANE_BINARY_DIR) + "/assets";
    FontLibrary fonts;
    EXPECT_TRUE(openGameFont(fonts, assets));
}

}  // namespace
}  // namespace qv
