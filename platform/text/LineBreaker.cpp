#include "platform/text/LineBreaker.h"

#include "platform/text/CharClass.h"
#include "platform/text/Utf8.h"

namespace qv {

std::string TextLine::plainText() const {
    std::string text;
    for (const StyledRun& run : runs) text += run.text;
    return text;
}

namespace {

using charclass::isBreakingSpace;

// One code point, located by its bytes inside its run so the text passes through unchanged.
struct Glyph {
    char32_t cp;
    std::size_t run;
    std::size_t begin;
    std::size_t end;
};

class Breaker {
public:
    Breaker(const std::vector<StyledRun>& runs, int maxWidth, const TextMeasure& measure)
        : runs_(runs), maxWidth_(maxWidth), measure_(measure) {
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const std::string& text = runs[r].text;
            for (std::size_t pos = 0; pos < text.size();) {
                const std::size_t begin = pos;
                const char32_t cp = utf8::decode(text, pos);
                glyphs_.push_back({cp, r, begin, pos});
            }
        }
    }

    std::vector<TextLine> run() {
        if (glyphs_.empty()) return {};
        std::size_t start = 0;
        for (std::size_t i = 0; i <= glyphs_.size(); ++i) {
            if (i < glyphs_.size() && glyphs_[i].cp != U'\n') continue;
            paragraph(start, i);
            start = i + 1;
        }
        return std::move(lines_);
    }

private:
    void paragraph(std::size_t a, std::size_t b) {
        const std::size_t before = lines_.size();
        if (maxWidth_ <= 0) {
            emit(a, b);
        } else {
            wrap(a, b);
        }
        if (lines_.size() == before) {
            // A paragraph with nothing to show (empty, or spaces that wrapped away) is an
            // empty line as tall as its own style, or that of the break that ends or starts it.
            const std::size_t styleGlyph = a < b ? a : (b < glyphs_.size() ? b : a - 1);
            const std::size_t styleRun = glyphs_[styleGlyph].run;
            lines_.push_back({{StyledRun{std::string(), runs_[styleRun].style}}, 0});
        }
    }

    void wrap(std::size_t a, std::size_t b) {
        std::size_t lineStart = a;
        std::size_t lineEnd = a;  // end of the units taken so far, their spaces included
        std::size_t unit = a;
        const auto startLineAt = [&](std::size_t at) {
            while (at < b && isBreakingSpace(glyphs_[at].cp)) ++at;
            lineStart = lineEnd = unit = at;
        };
        while (unit < b) {
            std::size_t unitEnd = unit + 1;
            while (unitEnd < b && !canBreakBefore(unitEnd)) ++unitEnd;
            const std::size_t visibleEnd = trimSpaces(unit, unitEnd);
            // Spaces after a unit hang past the edge: only the visible part must fit.
            if (width(lineStart, visibleEnd) <= maxWidth_) {
                lineEnd = unitEnd;
                unit = unitEnd;
                continue;
            }
            if (trimSpaces(lineStart, lineEnd) > lineStart) {
                emit(lineStart, trimSpaces(lineStart, lineEnd));
                startLineAt(unit);
                continue;
            }
            // The unit alone is wider than the line: cut it where it stops fitting.
            const std::size_t cut = cutPoint(lineStart, unit, visibleEnd);
            emit(lineStart, cut);
            startLineAt(cut);
        }
        if (trimSpaces(lineStart, lineEnd) > lineStart) emit(lineStart, trimSpaces(lineStart, lineEnd));
    }

    bool canBreakBefore(std::size_t i) const {
        const char32_t prev = glyphs_[i - 1].cp;
        const char32_t next = glyphs_[i].cp;
        if (isBreakingSpace(next) || charclass::isClosingPunctuation(next)) return false;
        if (charclass::isOpeningPunctuation(prev)) return false;
        if (isBreakingSpace(prev)) return true;
        return charclass::isCjk(prev) || charclass::isCjk(next);
    }

    // The last glyph index that still fits, cutting inside [unit, end); at least one glyph.
    std::size_t cutPoint(std::size_t lineStart, std::size_t unit, std::size_t end) const {
        std::size_t cut = unit + 1;
        while (cut < end && width(lineStart, cut + 1) <= maxWidth_) ++cut;
        // Move a glyph down rather than begin the next line with closing punctuation.
        while (cut > unit + 1 && cut < end && charclass::isClosingPunctuation(glyphs_[cut].cp)) --cut;
        return cut;
    }

    std::size_t trimSpaces(std::size_t a, std::size_t b) const {
        while (b > a && isBreakingSpace(glyphs_[b - 1].cp)) --b;
        return b;
    }

    template <typename Piece>
    void forEachPiece(std::size_t a, std::size_t b, Piece&& piece) const {
        for (std::size_t i = a; i < b;) {
            std::size_t j = i + 1;
            while (j < b && glyphs_[j].run == glyphs_[i].run) ++j;
            const StyledRun& run = runs_[glyphs_[i].run];
            piece(std::string_view(run.text).substr(glyphs_[i].begin, glyphs_[j - 1].end - glyphs_[i].begin),
                  run.style);
            i = j;
        }
    }

    int width(std::size_t a, std::size_t b) const {
        int total = 0;
        forEachPiece(a, b, [&](std::string_view text, const TextStyle& style) { total += measure_(text, style); });
        return total;
    }

    void emit(std::size_t a, std::size_t b) {
        if (a >= b) return;
        TextLine line;
        forEachPiece(a, b, [&](std::string_view text, const TextStyle& style) {
            line.runs.push_back({std::string(text), style});
        });
        line.width = width(a, b);
        lines_.push_back(std::move(line));
    }

    const std::vector<StyledRun>& runs_;
    const int maxWidth_;
    const TextMeasure& measure_;
    std::vector<Glyph> glyphs_;
    std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextLine> breakLines(const std::vector<StyledRun>& runs, int maxWidth, const TextMeasure& measure) {
    return Breaker(runs, maxWidth, measure).run();
}

}  // namespace qv
