/*
 * Checks how parseHtmlText turns markup into runs of text with a style, and how plainTextRuns
 * leaves the same characters as they are. Most cases start from kBase, so a difference from 12,
 * white and regular shows what a tag changed. Neighbouring pieces of equal style come out as one
 * run, which is why many tests expect exactly one. The last test sends random scraps through the
 * parser and on into breakLines, and compares the visible bytes before and after.
 */
#include "platform/text/HtmlText.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const TextStyle kBase{12, 0xFFFFFF, false};

TextStyle with(int size, std::uint32_t color, bool bold) { return {size, color, bold}; }

TEST(HtmlText, FontColourAndSizeAsTheGameWritesThem) {
    // The stage label in hard mode: white text, a blank, then a green part.
    const auto runs = parseHtmlText(
        "<font color='#FFFFFF' size='24'>Level - 3</font> <font color=\"#00FF00\" size=\"24\">(Hard X2)</font>", kBase);
    // The blank between the two tags belongs to neither and keeps the base style, so it is a run
    // of its own.
    const std::vector<StyledRun> expected = {
        {"Level - 3", with(24, 0xFFFFFF, false)},
        {" ", kBase},
        {"(Hard X2)", with(24, 0x00FF00, false)},
    };
    EXPECT_EQ(runs, expected);
}

TEST(HtmlText, NestedTagsRestoreTheOuterStyle) {
    const auto runs = parseHtmlText("a<font color='#FF0000'>b<b>c<font size='30'>d</font>e</b>f</font>g", kBase);
    // A tag changes only what it names: d takes size 30 but keeps the red and the bold from
    // outside. A closing tag goes back one step, so e equals c again.
    const std::vector<StyledRun> expected = {
        {"a", kBase},
        {"b", with(12, 0xFF0000, false)},
        {"c", with(12, 0xFF0000, true)},
        {"d", with(30, 0xFF0000, true)},
        {"e", with(12, 0xFF0000, true)},
        {"f", with(12, 0xFF0000, false)},
        {"g", kBase},
    };
    EXPECT_EQ(runs, expected);
}

TEST(HtmlText, BreaksAndEntities) {
    const auto runs = parseHtmlText("1<br>2<br/>3<BR />4\r\n5&lt;&gt;&amp;&quot;&apos;&nbsp;&#20320;&#x597D;", kBase);
    // Breaks become newline characters inside the text and do not split the run. The \r\n counts
    // as one break, and numeric references work in decimal and in hex.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "1\n2\n3\n4\n5<>&\"'\u00A0你好");
}

TEST(HtmlText, AttributeVariants) {
    struct Case {
        const char* html;
        TextStyle style;
    };
    // Names and values are read in either case, with or without quotes. The short #0F0 doubles its
    // digits to 00FF00. A signed size is relative to the outer one: 12 + 4 = 16 and 12 − 2 = 10.
    const Case cases[] = {
        {"<font color=#00ff00 size=20>x</font>", with(20, 0x00FF00, false)},
        {"<FONT COLOR='#0F0'>x</FONT>", with(12, 0x00FF00, false)},
        {"<font size='+4'>x</font>", with(16, 0xFFFFFF, false)},
        {"<font size='-2'>x</font>", with(10, 0xFFFFFF, false)},
        {"<font color='red' size='big'>x</font>", kBase},  // unreadable values keep the outer style
        {"<font face='Arial' color='#123456'>x</font>", with(12, 0x123456, false)},
        {"<strong>x</strong>", with(12, 0xFFFFFF, true)},
    };
    for (const Case& c : cases) {
        const auto runs = parseHtmlText(c.html, kBase);
        ASSERT_EQ(runs.size(), 1u) << c.html;
        EXPECT_EQ(runs[0].text, "x") << c.html;
        EXPECT_EQ(runs[0].style, c.style) << c.html;
    }
}

TEST(HtmlText, UnknownTagsAreDroppedAndTheirTextKept) {
    const auto runs = parseHtmlText("<p align='center'>hi <i>there</i></p><img src='x.png'/>", kBase);
    // The dropped tags leave the style alone, so the text around them joins into one run; the
    // image adds none.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "hi there");
}

TEST(HtmlText, MalformedMarkupShowsAsText) {
    struct Case {
        const char* html;
        const char* text;
    };
    // A < opens a tag only when a name or a slash with a name follows and the tag is closed.
    // References that cannot be read stay as typed: 1114112 is 0x110000, one past the last Unicode
    // code point. A stray closing tag is the exception and disappears.
    const Case cases[] = {
        {"a < b", "a < b"},
        {"5 <3", "5 <3"},
        {"x <font color='#FF0000 y", "x <font color='#FF0000 y"},  // unterminated quote and tag
        {"<>", "<>"},
        {"</>", "</>"},
        {"& &amp &bogus; &#; &#xZZ; &#1114112;", "& &amp &bogus; &#; &#xZZ; &#1114112;"},
        {"</b>stray close</font>", "stray close"},
    };
    for (const Case& c : cases) {
        const auto runs = parseHtmlText(c.html, kBase);
        ASSERT_EQ(runs.size(), 1u) << c.html;
        EXPECT_EQ(runs[0].text, c.text) << c.html;
        EXPECT_EQ(runs[0].style, kBase) << c.html;
    }
}

TEST(HtmlText, MisnestedCloseEndsEverythingOpenedInside) {
    const auto runs = parseHtmlText("<font color='#FF0000'><b>x</font>y</b>z", kBase);
    // The closing font tag also ends the bold opened inside it. The later </b> finds nothing open
    // and is dropped, so y and z join in the base style.
    const std::vector<StyledRun> expected = {{"x", with(12, 0xFF0000, true)}, {"yz", kBase}};
    EXPECT_EQ(runs, expected);
}

TEST(HtmlText, EmptyAndTagOnlyTextsGiveNoRuns) {
    EXPECT_TRUE(parseHtmlText("", kBase).empty());
    EXPECT_TRUE(parseHtmlText("<b></b><font size='3'></font>", kBase).empty());
}

TEST(PlainText, KeepsMarkupCharactersAndNormalisesBreaks) {
    const auto runs = plainTextRuns("<b>a</b>\r\nb\rc&amp;", kBase);
    ASSERT_EQ(runs.size(), 1u);
    // Tags and entities stay literal here. Only the line ends change: \r\n and a lone \r both
    // become \n.
    EXPECT_EQ(runs[0].text, "<b>a</b>\nb\nc&amp;");
}

}  // namespace
}  // namespace qv

#include "platform/core/Random.h"
#include "platform/text/LineBreaker.h"

namespace qv {
namespace {

// Scraps of markup, entities, CJK, punctuation and broken UTF-8 in random order:
// whatever comes in, parsing and wrapping end, lose no visible text and stay in bounds.
TEST(HtmlText, SurvivesRandomMarkup) {
    const char* const pieces[] = {"<", ">", "</", "/>", "<font", " color='#FF0000'", " size=\"30\"", "<b>", "</b>",
                                  "</font>", "<br>", "&", "&amp;", "&#x4E2D;", ";", "'", "\"", "=", "a", "word ",
                                  "中", "，", "）", "（", "\n", "\r", " ", "\xE4\xB8", "\xFF", "\xF0\x9F\x98\x80"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    Random random(7);
    // Stands in for a font: the width depends only on the byte count and the size, so even broken
    // UTF-8 can be measured.
    const auto measure = [](std::string_view text, const TextStyle& style) {
        return static_cast<int>(text.size()) * style.size / 4;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string html;
        const int count = 1 + static_cast<int>(random.nextU64() % 40);
        for (int i = 0; i < count; ++i) html += pieces[random.nextU64() % std::size(pieces)];
        const auto runs = parseHtmlText(html, TextStyle{});
        std::size_t visible = 0;
        for (const StyledRun& run : runs) {
            ASSERT_FALSE(run.text.empty());
            ASSERT_GE(run.style.size, 1);
            // Spaces and newlines are left out because wrapping may drop the first and turns the
            // second into line ends. The remaining bytes must come through in full.
            for (char c : run.text) visible += c != ' ' && c != '\n';
        }
        // Runs from 1 to 200 and leaves out 0, which would turn wrapping off.
        const int width = 1 + static_cast<int>(random.nextU64() % 200);
        std::size_t wrapped = 0;
        for (const TextLine& line : breakLines(runs, width, measure))
            for (char c : line.plainText()) wrapped += c != ' ' && c != '\n';
        ASSERT_EQ(wrapped, visible) << html;
    }
}

}  // namespace
}  // namespace qv
