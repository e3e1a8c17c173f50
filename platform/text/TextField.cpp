/*
 * Keeps a text and its settings, and derives line layout and a picture from them on demand.
 * Setters that really change something mark the caches stale; measuring calls layOut, which breaks
 * the source into lines, and drawableContent goes on to render those lines into a bitmap. Layout
 * must come before rendering or boxWidth, since both read its results.
 */
#include "platform/text/TextField.h"

#include "platform/core/Context.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/HtmlText.h"

#include <cmath>

namespace qv {

TextField::TextField(FontLibrary* fonts) : fonts_(fonts) {}

void TextField::setText(std::string_view text) {
    // The mode is compared too, because the same string can look different as plain text and as
    // markup.
    if (!html_ && source_ == text) return;
    source_ = std::string(text);
    html_ = false;
    changed();
}

void TextField::setHtmlText(std::string_view html) {
    if (html_ && source_ == html) return;
    source_ = std::string(html);
    html_ = true;
    changed();
}

std::string TextField::text() const {
    if (!html_) return source_;
    std::string plain;
    for (const StyledRun& run : parseHtmlText(source_, format_.style())) plain += run.text;
    return plain;
}

void TextField::setFormat(const TextFormat& format) {
    if (format_ == format) return;
    format_ = format;
    changed();
}

void TextField::setWordWrap(bool on) {
    if (wordWrap_ == on) return;
    wordWrap_ = on;
    changed();
}

void TextField::setWidth(double width) {
    // Zero, negative and NaN widths all become 0, which stands for no fixed box.
    const double box = width > 0 ? width : 0;
    if (fieldWidth_ == box) return;
    fieldWidth_ = box;
    changed();
}

void TextField::setOutline(const TextOutline& outline) {
    const TextOutline none{};
    // Outlines without width all become the same default, so changing the colour of an absent
    // outline does not cause a redraw.
    const TextOutline& next = outline.width > 0 ? outline : none;
    if (outline_.width == next.width && outline_.color == next.color && outline_.alpha == next.alpha) return;
    outline_ = next;
    pixelsValid_ = false;  // the lines stay where they are
}

void TextField::setFontLibrary(FontLibrary* fonts) {
    if (fonts_ == fonts) return;
    fonts_ = fonts;
    changed();
}

FontLibrary* TextField::fonts() const { return fonts_ ? fonts_ : context().fonts; }

// Falls back to the widest line, so layOut must have run before this is called.
int TextField::boxWidth() const {
    const int box = static_cast<int>(std::lround(fieldWidth_));
    return box > 0 ? box : block_.textWidth;
}

void TextField::layOut() const {
    if (layoutValid_) return;
    layoutValid_ = true;
    lines_.clear();
    block_ = {};
    FontLibrary* library = fonts();
    if (!library || source_.empty()) return;
    const TextStyle base = format_.style();
    const auto runs = html_ ? parseHtmlText(source_, base) : plainTextRuns(source_, base);
    // 0 tells breakLines not to wrap; a width that rounds to 0 does the same.
    const int wrapAt = wordWrap_ && fieldWidth_ > 0 ? static_cast<int>(std::lround(fieldWidth_)) : 0;
    lines_ = breakLines(runs, wrapAt, fontMeasure(*library));
    block_ = layoutLines(lines_, *library, {format_.align, static_cast<int>(std::lround(fieldWidth_)), format_.leading});
}

int TextField::textWidth() const {
    layOut();
    return block_.textWidth;
}

int TextField::textHeight() const {
    layOut();
    return block_.textHeight;
}

int TextField::numLines() const {
    layOut();
    return static_cast<int>(lines_.size());
}

const DrawableContent* TextField::drawableContent() {
    layOut();
    if (!pixelsValid_) {
        pixelsValid_ = true;
        FontLibrary* library = fonts();
        PixelBuffer pixels;
        int pad = 0;
        if (library && !lines_.empty()) {
            RenderedText rendered =
                renderText(lines_, *library, {format_.align, boxWidth(), format_.leading}, outline_);
            pixels = std::move(rendered.pixels);
            pad = rendered.padding;
        }
        // One picture object for the field's whole life, so the renderer keeps its slot
        // and only uploads again when the version moves.
        if (!content_.bitmap) content_.bitmap = BitmapData::create(PixelBuffer());
        // With no lines to draw the buffer is still empty here, which replaces the earlier
        // picture.
        content_.bitmap->setPixels(std::move(pixels));
        // The picture is shifted up and left by its padding so the letters stay at the field's
        // origin: a padding of 3 places it at (-3, -3). contentBounds leaves this margin out.
        content_.rect = {double(-pad), double(-pad), double(content_.bitmap->width()),
                         double(content_.bitmap->height())};
        content_.smoothing = true;
        ++renderCount_;
    }
    return &content_;
}

Rect TextField::contentBounds() const {
    layOut();
    return {0, 0, double(boxWidth()), double(block_.textHeight)};
}

}  // namespace qv
