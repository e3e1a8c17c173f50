/*
 * Takes markup through parsing, line breaking and drawing with a real font, then judges the result
 * by the pixels and by the line positions in the returned block. The wrap width steers the line
 * breaking, while alignment, box width and leading are applied when the lines are drawn. Glyph
 * shapes are not compared with stored pictures: the tests count pixels of one colour and look at
 * the box around them. The last test checks the pixel blending by itself, with exact values.
 */
#include "platform/text/HtmlText.h"
#include "platform/text/TextRenderer.h"
#include "real_font.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

using test::RealFont;

// The limits start inverted, so the first matching pixel replaces all four. If nothing matches,
// count stays 0 and left stays greater than right.
struct Ink {
    int count = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

// Pixels at least half covered, and the box around them.
Ink inkOf(const PixelBuffer& picture, std::uint32_t rgb) {
    Ink ink;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t px = picture.at(x, y);
            // The colour must match exactly, so a pixel where two colours have mixed counts for
            // neither of them.
            if (PixelBuffer::alphaOf(px) < 128 || (px & 0xFFFFFF) != rgb) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

class TextRendering : public RealFont {
protected:
    // A wrap width of 0 breaks lines just at explicit breaks. The width of the box is a separate
    // value in the options, so a test that needs both passes the number twice.
    RenderedText draw(std::string_view html, int wrapWidth, TextLayoutOptions options = {},
                      TextOutline outline = {}) {
        const auto lines = breakLines(parseHtmlText(html, base), wrapWidth, fontMeasure(fonts));
        return renderText(lines, fonts, options, outline);
    }
    TextStyle base{24, 0xFFFFFF, false};
};

TEST_F(TextRendering, AChineseLineDrawsInk) {
    const RenderedText text = draw("简体中文与繁體中文", 0);
    EXPECT_EQ(text.pixels.width, text.block.textWidth);
    EXPECT_EQ(text.pixels.height, text.block.textHeight);
    EXPECT_GE(text.pixels.height, 24);
    const Ink ink = inkOf(text.pixels, 0xFFFFFF);
    EXPECT_GT(ink.count, 200);
    EXPECT_GT(ink.right - ink.left, text.pixels.width * 3 / 4);  // ink spans the line, not one glyph
}

TEST_F(TextRendering, ColoursSizesAndBoldComeFromTheMarkup) {
    const RenderedText text = draw("<font color='#FF0000' size='30'>红</font><b>白</b>", 0);
    const Ink red = inkOf(text.pixels, 0xFF0000);
    const Ink white = inkOf(text.pixels, 0xFFFFFF);
    EXPECT_GT(red.count, 20);
    EXPECT_GT(white.count, 20);
    EXPECT_LT(red.right, white.left);  // runs follow one another
    // Both sit on one baseline: the larger glyph reaches higher.
    EXPECT_LT(red.top, white.top);
    // Glyphs may end a little above or below the baseline, hence a tolerance instead of equality.
    EXPECT_NEAR(red.bottom, white.bottom, 3);
}

TEST_F(TextRendering, WrappedLinesStackWithLeading) {
    // Both pictures come from the same broken lines, so leading is the one thing that differs
    // between them.
    const auto lines = breakLines(parseHtmlText("第一行<br>第二行", base), 0, fontMeasure(fonts));
    const RenderedText tight = renderText(lines, fonts, {});
    const RenderedText loose = renderText(lines, fonts, {TextAlign::Left, 0, 10});
    ASSERT_EQ(tight.block.lines.size(), 2u);
    EXPECT_EQ(tight.block.lines[1].top, tight.block.lines[0].height);
    // Leading goes between lines and not after the last one: two lines grow by 10 in total, not
    // 20.
    EXPECT_EQ(loose.block.textHeight, tight.block.textHeight + 10);
    EXPECT_EQ(loose.block.lines[1].top, tight.block.lines[1].top + 10);
}

TEST_F(TextRendering, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextAlign align;
        int expectedX;
    };
    const int width = fonts.measureWidth("OK", base);
    // The halves are whole numbers. If the text were 31 pixels wide, the centred line would start
    // at (200 - 31) / 2 = 84 and the right-aligned one at 169.
    const Case cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, (200 - width) / 2}, {TextAlign::Right, 200 - width}};
    for (const Case& c : cases) {
        const RenderedText text = draw("OK", 200, {c.align, 200, 0});
        EXPECT_EQ(text.pixels.width, 200);
        ASSERT_EQ(text.block.lines.size(), 1u);
        EXPECT_EQ(text.block.lines[0].x, c.expectedX);
        const Ink ink = inkOf(text.pixels, 0xFFFFFF);
        // Ink can be narrower than the measured width, so it is checked to lie within the line's
        // span rather than to fill it.
        EXPECT_GE(ink.left, c.expectedX);
        EXPECT_LE(ink.right, c.expectedX + width);
    }
}

TEST_F(TextRendering, OutlineGlowsUnderTheText) {
    const RenderedText plain = draw("光", 0);
    const RenderedText glowing = draw("光", 0, {}, TextOutline{2, 0x00FF00, 255});
    EXPECT_EQ(glowing.padding, 2);
    // The padding of 2 applies on both sides, which makes 4 in each direction.
    EXPECT_EQ(glowing.pixels.width, plain.pixels.width + 4);
    EXPECT_EQ(glowing.pixels.height, plain.pixels.height + 4);
    const Ink text = inkOf(glowing.pixels, 0xFFFFFF);
    const Ink glow = inkOf(glowing.pixels, 0x00FF00);
    EXPECT_GT(glow.count, 20);
    // The text lies over the glow exactly where it lies without one.
    int solid = 0;
    for (int y = 0; y < plain.pixels.height; ++y)
        for (int x = 0; x < plain.pixels.width; ++x)
            if (PixelBuffer::alphaOf(plain.pixels.at(x, y)) == 255) {
                ++solid;
                // Shifted by the padding. Fully opaque pixels alone are compared, because the glow
                // shows through partly covered ones and changes their colour.
                EXPECT_EQ(glowing.pixels.at(x + 2, y + 2), 0xFFFFFFFFu) << x << "," << y;
            }
    // Makes sure the loop had pixels to compare, since it would also pass on an empty picture.
    EXPECT_GT(solid, 10);
    // The glow surrounds it.
    EXPECT_LT(glow.left, text.left);
    EXPECT_GT(glow.right, text.right);
    EXPECT_LT(glow.top, text.top);
    EXPECT_GT(glow.bottom, text.bottom);
}

TEST_F(TextRendering, RealFontWrapKeepsClosingPunctuationOffLineStarts) {
    // Five characters fit, so the comma would be first on the second line. The fifth character
    // moves down with it, which leaves four on the first line and five glyphs on the second.
    const int width = fonts.measureWidth("一二三四五", base);
    const auto lines = breakLines(parseHtmlText("一二三四五，六七八九十。", base), width, fontMeasure(fonts));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].plainText(), "一二三四");
    EXPECT_EQ(lines[1].plainText(), "五，六七八");
    EXPECT_EQ(lines[2].plainText(), "九十。");
    // Just wide enough for the word. The space at the break belongs to neither line.
    const int narrow = fonts.measureWidth("Level", base);
    const auto mixed = breakLines(parseHtmlText("Level 关卡", base), narrow, fontMeasure(fonts));
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].plainText(), "Level");
    EXPECT_EQ(mixed[1].plainText(), "关卡");
}

TEST_F(TextRendering, EmptyTextIsAnEmptyPicture) {
    const RenderedText text = draw("", 100);
    EXPECT_TRUE(text.pixels.empty());
    EXPECT_EQ(text.block.textWidth, 0);
    EXPECT_EQ(text.block.textHeight, 0);
}

TEST(BlendOver, StraightAlphaOverAndClipping) {
    PixelBuffer dst(2, 1, PixelBuffer::argb(255, 0, 0, 255));
    PixelBuffer src(3, 1, PixelBuffer::argb(128, 255, 0, 0));
    // Placed at x = 1, the first source pixel lands on the second target pixel and the other two
    // are cut off. Red becomes 255 * 128 / 255 = 128 and blue keeps 255 * 127 / 255 = 127.
    blendOver(dst, src, 1, 0);
    EXPECT_EQ(dst.at(0, 0), PixelBuffer::argb(255, 0, 0, 255));
    EXPECT_EQ(dst.at(1, 0), PixelBuffer::argb(255, 128, 0, 127));
    PixelBuffer clear(1, 1);
    blendOver(clear, src, 0, 0);
    EXPECT_EQ(clear.at(0, 0), src.at(0, 0));  // over nothing, a pixel keeps its own colour
    blendOver(clear, src, -5, 3);            // entirely outside: nothing happens
    EXPECT_EQ(clear.at(0, 0), src.at(0, 0));
}

}  // namespace
}  // namespace qv
