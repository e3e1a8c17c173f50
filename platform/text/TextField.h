#pragma once
// A leaf of the display tree showing a text: plain or in the game's simple HTML,
// on one line or wrapped at the field's width. The picture is made when the field is
// first drawn and kept until something that changes it changes (text, font library,
// size, colour, bold, alignment, leading, wrap width, word wrap, outline); moving,
// scaling or fading the field never makes it again. Measuring lays the lines out
// without drawing them.

#include "platform/display/DisplayObject.h"
#include "platform/text/TextRenderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

class FontLibrary;

struct TextFormat {
    int size = 12;
    std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
    bool bold = false;
    TextAlign align = TextAlign::Left;
    int leading = 0;  // extra pixels between lines

    TextStyle style() const { return {size, color, bold}; }
    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

class TextField : public DisplayObject {
public:
    // Without a library the field uses qv::context().fonts, looked up when it first lays out.
    explicit TextField(FontLibrary* fonts = nullptr);
    static std::shared_ptr<TextField> create(FontLibrary* fonts = nullptr) {
        return std::make_shared<TextField>(fonts);
    }

    // Plain text, all of it in the format.
    void setText(std::string_view text);
    // Markup whose font and bold tags style it; the format is where its styles start from.
    void setHtmlText(std::string_view html);
    // The characters shown, markup removed.
    std::string text() const;
    const std::string& source() const { return source_; }
    bool isHtml() const { return html_; }

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);

    // On: lines wrap at the field's width, when it has one.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // The field's box: the width lines wrap at and align in. 0 or less makes the box
    // fit the widest line again. (Unlike other objects, a text field's width is its
    // box, not a scale.)
    void setWidth(double width) override;
    double fieldWidth() const { return fieldWidth_; }

    // An outline in a second colour under the letters: how a label shows a glow.
    // A width of 0 removes it.
    void setOutline(const TextOutline& outline);
    const TextOutline& outline() const { return outline_; }

    void setFontLibrary(FontLibrary* fonts);

    // The printed text's size in pixels (the widest line; all lines with their leading).
    int textWidth() const;
    int textHeight() const;
    int numLines() const;

    // How many times the picture was made: for tests of the cache.
    std::uint64_t renderCount() const { return renderCount_; }

    const DrawableContent* drawableContent() override;
    // The box (width × text height), glow aside; hits are tested against it.
    Rect contentBounds() const override;

private:
    FontLibrary* fonts() const;
    void layOut() const;
    void changed() { layoutValid_ = pixelsValid_ = false; }
    int boxWidth() const;

    FontLibrary* fonts_ = nullptr;
    std::string source_;
    bool html_ = false;
    TextFormat format_;
    bool wordWrap_ = false;
    double fieldWidth_ = 0;
    TextOutline outline_;

    // Caches, rebuilt lazily from the state above.
    mutable bool layoutValid_ = false;
    mutable std::vector<TextLine> lines_;
    mutable TextBlock block_;
    bool pixelsValid_ = false;
    DrawableContent content_;
    std::uint64_t renderCount_ = 0;
};

}  // namespace qv
