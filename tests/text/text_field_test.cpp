/*
 * Drives a text field against a real font and checks when it lays out, when it draws and what size
 * it reports. Setting text, format, width or outline draws nothing by itself. Asking for the
 * drawable content does, and the render count and the picture's version tell whether that request
 * made a new picture. Measuring runs the layout alone and leaves the render count at zero. The
 * field works with the font library it was created with, or with the one in the installed context
 * when created without an argument.
 */
#include "platform/core/Context.h"
#include "platform/display/Container.h"
#include "platform/text/TextField.h"
#include "real_font.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

class TextFieldTest : public test::RealFont {
protected:
    // The library belongs to the base class, so it is built before the field and destroyed after
    // it. The font file is opened later, in SetUp, so the field is created while no font is loaded
    // yet.
    std::shared_ptr<TextField> field = TextField::create(&fonts);

    // Requesting the content is what makes a changed field draw, so calling this is a step of the
    // tests and not just a read.
    const BitmapData& picture() {
        const DrawableContent* content = field->drawableContent();
        EXPECT_NE(content, nullptr);
        return *content->bitmap;
    }
};

TEST_F(TextFieldTest, DrawsOnceUntilSomethingVisibleChanges) {
    field->setText("勇者 Quorvane");
    EXPECT_EQ(field->renderCount(), 0u);
    const auto first = picture().version();
    EXPECT_EQ(field->renderCount(), 1u);
    EXPECT_FALSE(picture().empty());

    // Moving, scaling and fading a field, or asking again, draws nothing new.
    field->setPosition(120, 40);
    field->setScale(1.1);
    field->setAlpha(0.5);
    field->setText("勇者 Quorvane");
    field->setFormat(field->format());
    EXPECT_EQ(picture().version(), first);
    EXPECT_EQ(field->renderCount(), 1u);

    using Change = std::function<void(TextField&)>;
    // The changes pile up on one field, so each must differ from the state the earlier ones left.
    // The html entry sets the same characters as the text entry before it and still counts,
    // because the field switches to markup.
    const std::pair<const char*, Change> changes[] = {
        {"text", [](TextField& f) { f.setText("勇者"); }},
        {"html", [](TextField& f) { f.setHtmlText("勇者"); }},
        {"size", [](TextField& f) { auto t = f.format(); t.size = 30; f.setFormat(t); }},
        {"colour", [](TextField& f) { auto t = f.format(); t.color = 0x00FF00; f.setFormat(t); }},
        {"bold", [](TextField& f) { auto t = f.format(); t.bold = true; f.setFormat(t); }},
        {"align", [](TextField& f) { auto t = f.format(); t.align = TextAlign::Right; f.setFormat(t); }},
        {"width", [](TextField& f) { f.setWidth(300); }},
        {"wrap", [](TextField& f) { f.setWordWrap(true); }},
        {"outline", [](TextField& f) { f.setOutline({2, 0x000000, 255}); }},
    };
    std::uint64_t renders = field->renderCount();
    for (const auto& [what, change] : changes) {
        change(*field);
        picture();
        picture();
        // Two requests after one change must cost a single drawing. The count is 1 before the loop
        // and goes up by one per entry, so it reads 2 after the text change and 10 after the last.
        EXPECT_EQ(field->renderCount(), ++renders) << what;
        change(*field);  // the same value again changes nothing
        picture();
        EXPECT_EQ(field->renderCount(), renders) << what;
    }
}

TEST_F(TextFieldTest, MeasuringLaysOutWithoutDrawing) {
    field->setText("第一行\n第二行");
    EXPECT_GT(field->textWidth(), 0);
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_EQ(field->renderCount(), 0u);
    // No width was set, so the box fits the text, and without an outline the picture has exactly
    // the size of the box.
    EXPECT_EQ(field->width(), field->textWidth());
    EXPECT_EQ(field->height(), field->textHeight());
    picture();
    EXPECT_EQ(picture().width(), field->textWidth());
    EXPECT_EQ(picture().height(), field->textHeight());
}

TEST_F(TextFieldTest, WrapsAtItsWidthOnlyWithWordWrap) {
    const std::string text = "一二三四五六七八九十一二三四五六七八九十";
    field->setFormat({20, 0x000000, true, TextAlign::Left, 0});
    field->setText(text);
    field->setWidth(100);
    EXPECT_EQ(field->numLines(), 1);  // a box alone does not wrap
    EXPECT_EQ(field->width(), 100);
    field->setWordWrap(true);
    // Measured in the field's own bold style, since another style could give another width and a
    // wrong count.
    const int perLine = 100 / fonts.measureWidth("一", field->format().style());
    // Division rounded up over the 20 characters. With characters 22 pixels wide, 4 fit in 100,
    // and (20 + 3) / 4 gives 5 lines.
    EXPECT_EQ(field->numLines(), (20 + perLine - 1) / perLine);
    EXPECT_LE(field->textWidth(), 100);
    EXPECT_EQ(field->width(), 100);
    EXPECT_EQ(picture().width(), 100);
    field->setWidth(0);  // back to fitting the text: nothing to wrap at
    EXPECT_EQ(field->numLines(), 1);
    EXPECT_EQ(field->width(), field->textWidth());
}

TEST_F(TextFieldTest, HtmlStartsFromTheFormatAndKeepsItsOwnTags) {
    field->setFormat({24, 0xFFFFFF, false, TextAlign::Left, 0});
    field->setHtmlText("关卡 <font color='#00FF00'>(困难 X2)</font>");
    EXPECT_TRUE(field->isHtml());
    EXPECT_EQ(field->text(), "关卡 (困难 X2)");
    const PixelBuffer& pixels = picture().pixels();
    bool white = false, green = false;
    for (std::uint32_t px : pixels.pixels) {
        // Soft glyph edges are skipped, so the colours are judged on nearly opaque pixels. White
        // can come just from the format and green just from the font tag.
        if (PixelBuffer::alphaOf(px) < 200) continue;
        white |= (px & 0xFFFFFF) == 0xFFFFFF;
        green |= (px & 0xFFFFFF) == 0x00FF00;
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(green);
    field->setText("<b>plain</b>");
    EXPECT_FALSE(field->isHtml());
    EXPECT_EQ(field->text(), "<b>plain</b>");
}

TEST_F(TextFieldTest, GlowPadsThePictureButNotTheBox) {
    field->setText("光");
    // Taken before the outline is set, as the reference for the unpadded box. A glow of 3 then
    // moves the picture's origin to -3 and adds 3 on both sides, 6 in width.
    const Rect box = field->contentBounds();
    field->setOutline({3, 0xFF0000, 255});
    const DrawableContent* content = field->drawableContent();
    EXPECT_EQ(content->rect.x, -3);
    EXPECT_EQ(content->rect.y, -3);
    EXPECT_EQ(content->rect.width, box.width + 6);
    EXPECT_EQ(field->contentBounds(), box);
    EXPECT_EQ(field->numLines(), 1);
}

TEST_F(TextFieldTest, EmptyTextShowsNothing) {
    EXPECT_EQ(field->textWidth(), 0);
    EXPECT_TRUE(picture().empty());
    EXPECT_TRUE(field->localBounds().empty());
}

TEST_F(TextFieldTest, FindsTheLibraryInTheContext) {
    Context ctx;
    ctx.fonts = &fonts;
    Context* previous = installContext(&ctx);
    auto fromContext = TextField::create();
    fromContext->setText("Quorvane");
    EXPECT_EQ(fromContext->textWidth(), fonts.measureWidth("Quorvane", fromContext->format().style()));
    // The context is a local, so the previous one goes back before it is destroyed. Otherwise the
    // installed pointer would outlive its target.
    installContext(previous);
}

TEST_F(TextFieldTest, LivesInTheDisplayTreeLikeAnyLeaf) {
    auto parent = Container::create();
    parent->addChild(field);
    field->setText("HP 100");
    field->setPosition(10, 20);
    const Rect bounds = parent->localBounds();
    EXPECT_EQ(bounds.x, 10);
    EXPECT_EQ(bounds.y, 20);
    EXPECT_EQ(bounds.width, field->textWidth());
    // The fixture still holds the field, so leaving the parent does not destroy it.
    field->removeFromParent();
    EXPECT_EQ(parent->numChildren(), 0u);
}

}  // namespace
}  // namespace qv
