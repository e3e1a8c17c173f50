// The SDL renderer on the software renderer: placement on a stretched output,
// colour handling, clipping and the lifetime of textures.
#include <memory>

#include "SdlFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

using namespace qv;

namespace {

// Each test gets a fresh stage. The renderer is a local of the test, made after open() and so
// destroyed before TearDown destroys the SDL_Renderer it draws with.
struct SdlRendererTest : qv::testing::SdlFixture {
    std::shared_ptr<Stage> stage = Stage::create();

    // Every call makes its own BitmapData, so squares never share a texture. The bitmap is
    // returned for further changes.
    std::shared_ptr<Bitmap> square(std::uint32_t argb, int size, double x, double y) {
        auto b = stage->addChild(Bitmap::create(BitmapData::create(size, size, argb)));
        b->setPosition(x, y);
        return b;
    }
    // Shift 16 reads red, 8 green and 0 blue.
    static int channel(std::uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }
};

}  // namespace

TEST_F(SdlRendererTest, StretchesTheDesignStageOnEachAxisByItsOwnFactor) {
    open(568, 480);  // half the design width, three quarters of its height
    SdlRenderer renderer(sdl);
    // Covers 100..140 on both axes, so it lands on x 50..70 and y 75..105. The probes sit a pixel
    // or more from those edges, so rounding at an edge cannot decide the result.
    square(0xFFFF0000, 40, 100, 100);
    renderer.draw(*stage);
    PixelBuffer shot = renderer.readPixels();
    ASSERT_EQ(shot.width, 568);
    ASSERT_EQ(shot.height, 480);
    EXPECT_EQ(shot.at(50 + 1, 75 + 1) & 0xFFFFFF, 0xFF0000u);   // (100, 100) lands at (50, 75)
    EXPECT_EQ(shot.at(50 + 18, 75 + 28) & 0xFFFFFF, 0xFF0000u);  // 40 × 40 becomes 20 × 30
    EXPECT_EQ(shot.at(50 + 22, 75 + 10) & 0xFFFFFF, 0u);
    EXPECT_EQ(shot.at(50 + 10, 75 + 32) & 0xFFFFFF, 0u);
}

TEST_F(SdlRendererTest, TintsAlphaAndAdditiveBlendGiveTheExpectedColours) {
    open(Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT);
    SdlRenderer renderer(sdl);
    auto tinted = square(0xFF808080, 10, 0, 0);
    tinted->setColorTransform(ColorTransform::tint(0xFF0000, 0.5));  // 128 × .5 + 127.5, 64, 64
    auto faded = square(0xFFFFFFFF, 10, 20, 0);
    faded->setAlpha(0.5);
    // A dark red square with a dark green one added on top: both channels must read 64, where
    // plain blending would have hidden the red.
    square(0xFF400000, 10, 40, 0);
    auto glow = square(0xFF004000, 10, 40, 0);
    glow->setBlendMode(BlendMode::Add);
    auto parent = stage->addChild(Container::create());
    parent->setAlpha(0.5);
    auto nested = parent->addChild(Bitmap::create(BitmapData::create(10, 10, 0xFFFFFFFF)));
    nested->setAlpha(0.5);  // a quarter in all
    nested->setX(60);

    renderer.draw(*stage);
    PixelBuffer shot = renderer.readPixels();
    // Allows for rounding in the blends: half of 255 may come out as 127 or 128.
    auto near = [](int got, int want) { return std::abs(got - want) <= 2; };
    std::uint32_t t = shot.at(5, 5);
    EXPECT_TRUE(near(channel(t, 16), 191) && near(channel(t, 8), 64) && near(channel(t, 0), 64)) << std::hex << t;
    EXPECT_TRUE(near(channel(shot.at(25, 5), 8), 128));
    std::uint32_t g = shot.at(45, 5);
    EXPECT_TRUE(near(channel(g, 16), 64) && near(channel(g, 8), 64)) << std::hex << g;
    EXPECT_TRUE(near(channel(shot.at(65, 5), 8), 64));
    // Two calls for the tinted square and one for each of the other four pictures.
    EXPECT_EQ(renderer.lastFrameDrawCalls(), 6u);  // the tint's silhouette pass included
}

TEST_F(SdlRendererTest, ClipsAndMirroredOrRotatedPictures) {
    open(Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT);
    SdlRenderer renderer(sdl);
    auto view = stage->addChild(Container::create());
    view->setPosition(100, 100);
    view->setClipRect(Rect{0, 0, 20, 20});
    // Larger than its clip on purpose: without the clip, the picture would reach 150 and cover the
    // probe at 125.
    view->addChild(Bitmap::create(BitmapData::create(50, 50, 0xFF00FF00)));
    // Left half red, right half blue, mirrored: blue shows on the left.
    PixelBuffer halves(20, 10, 0xFFFF0000);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) halves.set(x, y, 0xFF0000FF);
    // Passed without std::move because the second picture is made from the same pixels.
    auto mirrored = stage->addChild(Bitmap::create(BitmapData::create(halves)));
    mirrored->setPosition(320, 100);
    mirrored->setScaleX(-1);  // spans 300..320
    auto turned = stage->addChild(Bitmap::create(BitmapData::create(halves)));
    turned->setPosition(410, 100);
    // A source pixel (x, y) lands near (410 - y, 100 + x). The last probe, at x 412, would be
    // coloured if the picture had stayed unturned.
    turned->setRotation(90);  // spans x 400..410, y 100..120; red on top

    renderer.draw(*stage);
    PixelBuffer shot = renderer.readPixels();
    EXPECT_EQ(shot.at(110, 110) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shot.at(125, 110) & 0xFFFFFF, 0u);  // clipped away
    EXPECT_EQ(shot.at(303, 105) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shot.at(317, 105) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.at(405, 103) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.at(405, 117) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shot.at(412, 105) & 0xFFFFFF, 0u);
}

TEST_F(SdlRendererTest, OneTextureAPictureRemadeWhenDirtyOrLost) {
    open(Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT);
    SdlRenderer renderer(sdl);
    auto data = BitmapData::create(8, 8, 0xFFFFFFFF);
    // Three bitmaps share one BitmapData, so two frames, six draws in all, need a single upload.
    for (int i = 0; i < 3; ++i) stage->addChild(Bitmap::create(data))->setX(i * 10);
    renderer.draw(*stage);
    renderer.draw(*stage);
    EXPECT_EQ(renderer.textures().uploads(), 1u);
    EXPECT_EQ(renderer.textures().liveCount(), 1u);

    data->mutablePixels().set(0, 0, 0xFF000000);
    // The texture is kept between frames, so changed pixels reach the screen only after being
    // marked dirty.
    data->markDirty();
    renderer.draw(*stage);
    EXPECT_EQ(renderer.textures().uploads(), 2u);
    EXPECT_EQ(renderer.readPixels().at(0, 0) & 0xFFFFFF, 0u);

    // A reset drops the textures but not the pixels, so the next frame can upload them again. The
    // upload count keeps running, from 2 to 3.
    renderer.onDeviceReset();
    EXPECT_EQ(renderer.textures().liveCount(), 0u);
    renderer.draw(*stage);
    EXPECT_EQ(renderer.textures().uploads(), 3u);

    // The three bitmaps stay on the stage with an empty picture, and must be skipped without a
    // draw call.
    data->dispose();  // releases the texture with the pixels; nothing is drawn any more
    EXPECT_EQ(renderer.textures().liveCount(), 0u);
    renderer.draw(*stage);
    EXPECT_EQ(renderer.lastFrameDrawCalls(), 0u);
}

TEST_F(SdlRendererTest, PicturesMayOutliveTheRenderer) {
    open(64, 64);
    // At 64 × 64 output the picture shrinks to about 5.6 × 10 pixels, enough to cover the probe at
    // (0, 0).
    auto data = BitmapData::create(100, 100, 0xFFFFFFFF);  // a few output pixels across
    stage->addChild(Bitmap::create(data));
    {
        SdlRenderer first(sdl);
        first.draw(*stage);
        EXPECT_NE(data->texture, nullptr);
    }  // its textures are gone now, before the SDL_Renderer
    SdlRenderer second(sdl);
    second.draw(*stage);  // takes the slot over
    EXPECT_EQ(second.textures().liveCount(), 1u);
    // Reading the pixel shows that the second renderer really drew with a texture of its own.
    EXPECT_EQ(second.readPixels().at(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(SdlRendererTest, AMirrorAtItsPixelSizeIsCopiedFromAMirrorImageMadeOnce) {
    // At the design size one stage unit is one output pixel, so a scale of -1 counts as pixel size
    // and -2 does not.
    open(Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT);
    SdlRenderer renderer(sdl);
    auto mirrored = square(0xFFFF0000, 10, 50, 0);
    mirrored->setScaleX(-1);
    auto scaled = square(0xFF00FF00, 10, 100, 0);
    scaled->setScaleX(-2);
    renderer.draw(*stage);
    // The second frame must reuse what the first made, which the upload count below checks.
    renderer.draw(*stage);
    // Call this only after a draw: it dereferences the picture's texture slot, and the cast throws
    // if the slot holds another type.
    const auto made = [](const Bitmap& b, TextureKind kind) {
        return dynamic_cast<SdlTextures&>(*b.bitmapData()->texture).of(kind).texture != nullptr;
    };
    EXPECT_TRUE(made(*mirrored, TextureKind::Mirrored));
    EXPECT_FALSE(made(*mirrored, TextureKind::Picture)) << "the picture itself is not drawn";
    EXPECT_TRUE(made(*scaled, TextureKind::Picture)) << "a scaled mirror stays a rotated copy";
    EXPECT_EQ(renderer.textures().uploads(), 2u) << "each made once";
    // Mirrored about x 50, the square spans 40..50, so 45 is its middle.
    EXPECT_EQ(renderer.readPixels().at(45, 5) & 0xFFFFFF, 0xFF0000u);
}
