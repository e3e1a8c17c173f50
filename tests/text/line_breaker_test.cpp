#include "platform/text/CharClass.h"
#include "platform/text/HtmlText.h"
#include "platform/text/LineBreaker.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

const TextStyle kBase{12, 0xFFFFFF, false};

std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) out.push_back(utf8::decode(text, pos));
    return out;
}

// A fixed-width font: every code point is 10 pixels wide, whatever its style.
int fixedWidth(std::string_view text, const TextStyle&) { return 10 * static_cast<int>(codePoints(text).size()); }

std::vector<std::string> wrap(std::string_view text, int width) {
    std::vector<std::string> out;
    for (const TextLine& line : breakLines(plainTextRuns(text, kBase), width, fixedWidth)) out.push_back(line.plainText());
    return out;
}

using Lines = std::vector<std::string>;

TEST(LineBreaker, BreaksLatinAtSpacesAndDropsThemAtTheWrap) {
    EXPECT_EQ(wrap("the quick brown fox", 100), (Lines{"the quick", "brown fox"}));
    EXPECT_EQ(wrap("aaaa      bbbb", 60), (Lines{"aaaa", "bbbb"}));
    // Spaces may hang past the edge; only letters must fit.
    EXPECT_EQ(wrap("abcde fghij", 50), (Lines{"abcde", "fghij"}));
}

TEST(LineBreaker, BreaksBetweenAnyTwoCjkCharacters) {
    EXPECT_EQ(wrap("一二三四五六七八", 30), (Lines{"一二三", "四五六", "七八"}));
    EXPECT_EQ(wrap("繁體中文測試", 40), (Lines{"繁體中文", "測試"}));
}

TEST(LineBreaker, ClosingPunctuationNeverStartsALine) {
    // At width 20 each of these would start the second line if allowed to.
    for (const char* mark : {"，", "。", "！", "？", "、", "）", "」", "》", "：", "；", "…", "!", ",", ".", ")"}) {
        const std::string text = std::string("一二") + mark + "三四";
        const auto lines = wrap(text, 20);
        ASSERT_GE(lines.size(), 2u) << mark;
        for (const std::string& line : lines) {
            const auto cps = codePoints(line);
            ASSERT_FALSE(cps.empty()) << mark;
            EXPECT_FALSE(charclass::isClosingPunctuation(cps.front())) << "line \"" << line << "\" for " << mark;
        }
        EXPECT_EQ(lines[1], std::string("二") + mark) << mark;
    }
}

TEST(LineBreaker, OpeningPunctuationStaysWithWhatFollows) {
    EXPECT_EQ(wrap("一二（三）四", 30), (Lines{"一二", "（三）", "四"}));
    EXPECT_EQ(wrap("他说「好」", 30), (Lines{"他说", "「好」"}));
}

TEST(LineBreaker, MixedLatinAndCjkKeepsLatinWordsWhole) {
    EXPECT_EQ(wrap("使用HP药水恢复", 30), (Lines{"使用", "HP药", "水恢复"}));
    EXPECT_EQ(wrap("获得 Gold 100 枚", 60), (Lines{"获得", "Gold", "100 枚"}));
    EXPECT_EQ(wrap("攻击力+20，防御力+5。", 70), (Lines{"攻击力+20，", "防御力+5。"}));
}

TEST(LineBreaker, SplitsOnlyAWordLongerThanTheLine) {
    EXPECT_EQ(wrap("abcdefghijkl xy", 50), (Lines{"abcde", "fghij", "kl xy"}));
    EXPECT_EQ(wrap("我喜欢Quorvane", 50), (Lines{"我喜欢", "Quorv", "ane"}));
    // A cut inside a long word still keeps its closing punctuation company.
    EXPECT_EQ(wrap("abcdefghij,", 50), (Lines{"abcde", "fghi", "j,"}));
    // A line narrower than one glyph still makes progress, one glyph a line.
    EXPECT_EQ(wrap("ab", 5), (Lines{"a", "b"}));
}

TEST(LineBreaker, ExplicitBreaks) {
    EXPECT_EQ(wrap("ab\ncd", 0), (Lines{"ab", "cd"}));
    EXPECT_EQ(wrap("a\n\nb\n", 100), (Lines{"a", "", "b", ""}));
    // Spaces typed after a forced break are the author's, not the wrap's.
    EXPECT_EQ(wrap("a\n  b", 100), (Lines{"a", "  b"}));
    EXPECT_EQ(wrap("一二三四<br>五", 0), (Lines{"一二三四<br>五"}));
    std::vector<std::string> html;
    for (const TextLine& line : breakLines(parseHtmlText("一二三四<br>五", kBase), 30, fixedWidth))
        html.push_back(line.plainText());
    EXPECT_EQ(html, (Lines{"一二三", "四", "五"}));
}

TEST(LineBreaker, WithoutWrappingOnlyBreaksEndLines) {
    const auto lines = breakLines(plainTextRuns("a long line of text ", kBase), 0, fixedWidth);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].plainText(), "a long line of text ");
    EXPECT_EQ(lines[0].width, 200);
}

TEST(LineBreaker, KeepsStylesAcrossTheBreakAndGivesEmptyLinesTheirStyle) {
    const TextStyle green{24, 0x00FF00, false};
    const auto lines =
        breakLines(parseHtmlText("ab <font color='#00FF00' size='24'>cd ef<br><br>g</font>", kBase), 50, fixedWidth);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<StyledRun> first = {{"ab ", kBase}, {"cd", green}};
    EXPECT_EQ(lines[0].runs, first);
    EXPECT_EQ(lines[0].width, 50);
    EXPECT_EQ(lines[1].runs, (std::vector<StyledRun>{{"ef", green}}));
    EXPECT_EQ(lines[2].runs, (std::vector<StyledRun>{{"", green}}));
    EXPECT_EQ(lines[3].runs, (std::vector<StyledRun>{{"g", green}}));
}

TEST(LineBreaker, EmptyTextHasNoLinesAndBlankTextOneEmptyLine) {
    EXPECT_TRUE(breakLines({}, 100, fixedWidth).empty());
    EXPECT_EQ(wrap("     ", 20), (Lines{""}));
    EXPECT_EQ(wrap("a\n   ", 20), (Lines{"a", ""}));
    EXPECT_EQ(wrap("   ", 0), (Lines{"   "}));
}

bool isLatinLetter(char32_t cp) { return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z'); }

// Over many widths (from two glyphs up), a mixed text obeys every rule at once.
TEST(LineBreaker, RulesHoldAtEveryWidth) {
    const std::string text =
        "Quorvane 是一款动作游戏。你可以使用「技能」攻击敌人，获得 EXP 和 Gold！繁體：攻擊（強化）完成、"
        "Legendary swordsmanship awaits？";
    const auto source = codePoints(text);
    for (int width = 20; width <= 400; width += 10) {
        const auto lines = breakLines(plainTextRuns(text, kBase), width, fixedWidth);
        std::size_t pos = 0;  // where each line must continue the source
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string shown = lines[i].plainText();
            const auto cps = codePoints(shown);
            ASSERT_FALSE(cps.empty()) << "width " << width;
            EXPECT_LE(lines[i].width, width) << shown;
            EXPECT_EQ(lines[i].width, fixedWidth(shown, kBase));
            EXPECT_FALSE(charclass::isClosingPunctuation(cps.front()) && i > 0) << width << ": " << shown;
            EXPECT_FALSE(charclass::isBreakingSpace(cps.front())) << width << ": " << shown;
            ASSERT_LE(pos + cps.size(), source.size());
            ASSERT_TRUE(std::equal(cps.begin(), cps.end(), source.begin() + pos)) << width << ": " << shown;
            pos += cps.size();
            if (pos < source.size() && isLatinLetter(source[pos - 1]) && isLatinLetter(source[pos])) {
                // A Latin word is cut only when it (with the punctuation that must
                // stay with it) is wider than the line.
                std::size_t from = pos, to = pos;
                while (from > 0 && isLatinLetter(source[from - 1])) --from;
                while (to < source.size() && isLatinLetter(source[to])) ++to;
                while (to < source.size() && charclass::isClosingPunctuation(source[to])) ++to;
                EXPECT_GT(static_cast<int>(to - from) * 10, width) << width << ": " << shown;
            }
            // Only the spaces where the line wrapped are left out.
            while (pos < source.size() && source[pos] == U' ') ++pos;
        }
        EXPECT_EQ(pos, source.size()) << "width " << width;
    }
}

}  // namespace
}  // namespace qv
