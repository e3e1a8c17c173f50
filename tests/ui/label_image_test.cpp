/*
 * Checks the text label, the image loader, the framed image and the canvas. The label tests follow
 * a kept format through changes of text. The image tests register pictures under a path in the
 * fixture's asset source, set that path, and run time forward, because a picture arrives after the
 * request has returned and not inside it. Until it arrives the picture holder fileImg stays
 * hidden; then the picture is scaled and centred in the frame, if there is one. Clearing a path,
 * replacing it or clearing the display tree must leave no late picture behind.
 */
#include "UiFixture.h"

#include "engine/event/LoadingEvent.h"
#include "engine/loader/ImgLoader.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/SceneUtil.h"
#include "platform/display/Bitmap.h"

namespace {

class LabelTest : public UiFixture {};

TEST_F(LabelTest, KeptFormatIsAppliedAgainToEveryNewText) {
    auto label = UILabel::create();
    EXPECT_FALSE(label->mouseEnabled());
    EXPECT_EQ(label->format().size, 12);
    EXPECT_EQ(label->format().color, 0xFFFFFFu);
    label->setFontSize(30);
    label->setTextColor(0x112233);
    label->setFontWeight(true);
    label->setTextContent("Gold");
    EXPECT_EQ(label->format(), (qv::TextFormat{30, 0x112233, true}));

    // Markup brings its own colour and size for this text. They must not overwrite the kept
    // format, which returns with the next plain text.
    label->sethtmlText("<font color='#FF0000' size='16'>Red</font>");
    EXPECT_TRUE(label->isHtml());
    EXPECT_EQ(label->text(), "Red");
    label->setTextContent("Plain again");
    EXPECT_FALSE(label->isHtml());
    EXPECT_EQ(label->format(), (qv::TextFormat{30, 0x112233, true}));

    // Unset bold leaves the weight the text shows.
    label->setFontWeight(std::nullopt);
    // Changing the size applies the kept format again, and that is the moment at which an unset
    // weight could wrongly turn bold off.
    label->setFontSize(20);
    EXPECT_TRUE(label->format().bold);
    label->setFontWeight(false);
    EXPECT_FALSE(label->format().bold);

    label->setMultiline(true);
    // Setting multiline also switches word wrap on, with no separate call for it.
    EXPECT_TRUE(label->wordWrap());
}

TEST_F(LabelTest, GlowBecomesTheOutlinePassAndAnEmptyListRemovesIt) {
    auto label = UILabel::create();
    label->setTextContent("Boss");
    label->setTextFilters({GlowFilter{0x00FF00, 1, 4, 4, 2}});
    EXPECT_EQ(label->outline().width, 2);
    EXPECT_EQ(label->outline().color, 0x00FF00u);
    // An empty list means no filters, so the outline goes back to width 0 rather than keeping the
    // last glow.
    label->setTextFilters({});
    EXPECT_EQ(label->outline().width, 0);
}

TEST_F(LabelTest, NewFloatingTextIsBoldOrNothing) {
    // A missing text gives a null pointer, not an empty label, so callers have to check the result
    // before adding it to the stage.
    EXPECT_FALSE(UILabel::getNewTxt(std::nullopt));
    auto label = UILabel::getNewTxt("Miss", 0x66FF99, 24);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Miss");
    EXPECT_EQ(label->format(), (qv::TextFormat{24, 0x66FF99, true}));
    EXPECT_EQ(UILabel::getNewTxt("x")->format().size, 20);
}

class ImageTest : public UiFixture {
protected:
    // Only the dimensions matter to the tests; they are chosen so that each centred offset comes
    // out as a whole number.
    static qv::PixelBuffer picture(int w, int h) { return qv::PixelBuffer(w, h, 0xFF20A040); }
};

TEST_F(ImageTest, LoaderShowsThePictureAndSaysSoWithIt) {
    assets.addPicture("assets/resource/images/83/0/0/83000001.png", picture(40, 20));
    std::weak_ptr<ImgLoader> watch;
    // Declared outside the block, so the picture taken from the event outlives the loader that
    // announced it.
    std::shared_ptr<qv::DisplayObject> announced;
    {
        auto loader = ImgLoader::create();  // held only by its load
        watch = loader;
        loader->addEventListener(LoadingEvent::LOAD_COMPLETE, [&](qv::Event& e) {
            announced = static_cast<LoadingEvent&>(e).display;
        });
        loader->loadUrl("assets/resource/images/83/0/0/83000001.png");
        EXPECT_EQ(loader->fileUrl, "assets/resource/images/83/0/0/83000001.png");
    }
    EXPECT_FALSE(watch.expired());  // never inside the request
    runFor(1);
    ASSERT_TRUE(announced);
    EXPECT_DOUBLE_EQ(announced->width(), 40);
    EXPECT_TRUE(watch.expired());  // nobody else held it
}

TEST_F(ImageTest, PictureIsCentredInItsFrameAndANullPathEmptiesIt) {
    assets.addPicture("assets/a.png", picture(40, 20));
    // The frame's own 10 × 10 pixels are stretched to the size passed to create, and the centring
    // below works from that 100 × 100.
    auto frame = qv::Bitmap::create(qv::BitmapData::create(10, 10, 0xFF000000));
    auto image = stage->addChild(UIImage::create(frame, Point{100, 100}));
    EXPECT_DOUBLE_EQ(frame->width(), 100);
    image->filePath(std::string("assets/a.png"));
    EXPECT_FALSE(image->fileImg()->visible());
    runFor(1);
    EXPECT_TRUE(image->fileImg()->visible());
    // (100 - 40) / 2 = 30 across and (100 - 20) / 2 = 40 down.
    EXPECT_DOUBLE_EQ(image->fileImg()->x(), 30);
    EXPECT_DOUBLE_EQ(image->fileImg()->y(), 40);
    auto shown = std::dynamic_pointer_cast<qv::Bitmap>(image->fileImg()->childAt(0));
    ASSERT_TRUE(shown);
    // Taken before the path is cleared, because the bitmap leaves the holder then. Holding the
    // pixel data lets the test ask afterwards whether it was disposed.
    auto pixels = shown->bitmapData();

    image->filePath(std::nullopt);
    EXPECT_EQ(image->fileImg()->numChildren(), 0u);
    EXPECT_TRUE(pixels->disposed());  // the image's own picture is released
    // Gives any late delivery time to arrive, which would fill the holder again.
    runFor(100);
    EXPECT_EQ(image->fileImg()->numChildren(), 0u);
}

TEST_F(ImageTest, ScaleActsOnThePictureAndAFailedLoadLeavesTheImageEmpty) {
    assets.addPicture("assets/p.png", picture(100, 100));
    auto image = stage->addChild(UIImage::create(qv::Bitmap::create(qv::BitmapData::create(100, 100, 0xFF000000))));
    image->setScale(0.7);
    image->filePath(std::string("assets/p.png"));
    runFor(1);
    // Scale applies to the picture and not to the frame: 100 * 0.7 = 70, and the offset is (100 -
    // 70) / 2 = 15.
    EXPECT_DOUBLE_EQ(image->fileImg()->width(), 70);
    EXPECT_DOUBLE_EQ(image->fileImg()->x(), 15);

    image->filePath(std::string("assets/missing.png"));
    runFor(1);
    // The earlier picture must not stay on show under the new path, so a failed load leaves the
    // holder both empty and hidden.
    EXPECT_EQ(image->fileImg()->numChildren(), 0u);
    EXPECT_FALSE(image->fileImg()->visible());
}

TEST_F(ImageTest, PathSetAgainBeforeTheLoadEndsShowsOnlyTheLastPicture) {
    assets.addPicture("assets/first.png", picture(10, 10));
    assets.addPicture("assets/second.png", picture(30, 30));
    auto image = stage->addChild(UIImage::create());
    image->filePath(std::string("assets/first.png"));
    // Set while the first load is still open. The two pictures differ in width, 10 against 30, so
    // the width check tells which one ended up on show.
    image->filePath(std::string("assets/second.png"));
    runFor(1);
    ASSERT_EQ(image->fileImg()->numChildren(), 1u);
    EXPECT_DOUBLE_EQ(image->fileImg()->width(), 30);
    EXPECT_DOUBLE_EQ(image->fileImg()->x(), 0);  // no frame: the picture stays at the origin
}

TEST_F(ImageTest, ImageThatLeftTheStageStillShowsLaterPictures) {
    assets.addPicture("assets/a.png", picture(40, 20));
    assets.addPicture("assets/b.png", picture(20, 20));
    auto frame = qv::Bitmap::create(qv::BitmapData::create(10, 10, 0xFF000000));
    auto image = stage->addChild(UIImage::create(frame, Point{100, 100}));
    // Unlike a button, which stops answering once it leaves the tree, an image has to go on
    // loading after it was removed, whether it is back on the stage or still off it.
    stage->removeChild(*image);  // a window closed and opened again keeps its portrait
    stage->addChild(image);
    image->filePath(std::string("assets/a.png"));
    runFor(1);
    EXPECT_TRUE(image->fileImg()->visible());
    EXPECT_DOUBLE_EQ(image->fileImg()->x(), 30);

    stage->removeChild(*image);
    image->filePath(std::string("assets/b.png"));  // loaded while off the stage
    runFor(1);
    EXPECT_TRUE(image->fileImg()->visible());
    // The second picture is 20 wide, so (100 - 20) / 2 = 40; a value of 30 would be the offset
    // left over from the first.
    EXPECT_DOUBLE_EQ(image->fileImg()->x(), 40);
}

TEST_F(ImageTest, ClearingTheSubtreeDropsALoadInHand) {
    assets.addPicture("assets/slow.png", picture(10, 10));
    // Keeps the request open, so the count falling to 0 below comes from the clearing and not from
    // a finished delivery.
    assets.holdDeliveries(true);
    auto holder = stage->addChild(qv::Container::create());
    auto image = holder->addChild(UIImage::create());
    image->filePath(std::string("assets/slow.png"));
    EXPECT_EQ(assets.pendingCount(), 1u);
    // Called on the parent: the image is one level down, so the clearing has to reach into the
    // subtree to cancel its load.
    SceneUtil::clearDisplayList(holder.get());
    EXPECT_EQ(assets.pendingCount(), 0u);
}

TEST_F(ImageTest, CanvasStretchesItsSkinAndIgnoresNoSize) {
    auto canvas = UICanvas::create();
    canvas->setSize(Point{50, 50});  // no skin yet: only stored
    auto first = qv::Bitmap::create(qv::BitmapData::create(10, 20));
    canvas->skin(first);
    canvas->setSize(Point{300, 40});
    EXPECT_DOUBLE_EQ(first->width(), 300);
    EXPECT_DOUBLE_EQ(first->height(), 40);
    // An empty size is ignored rather than treated as zero, so the stored 300 × 40 stays.
    canvas->setSize(std::nullopt);
    EXPECT_DOUBLE_EQ(canvas->size()->x, 300);
    canvas->skin(qv::Bitmap::create(qv::BitmapData::create(10, 10)));
    EXPECT_EQ(canvas->numChildren(), 2u);  // the earlier skin stays a child
}

}  // namespace
