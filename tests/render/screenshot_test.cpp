// A small scene drawn by the SDL renderer and compared with a committed reference,
// tests/render/reference/small_scene.png (ReferencePicture.h tells how to regenerate it).
#include "ReferencePicture.h"
#include "SdlFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace qv;

namespace {

// Built from the source directory, so a regenerated reference lands where it can be committed.
const std::string kReference = std::string(QUORVANE_SOURCE_DIR) + "/tests/render/reference/small_scene.png";

// Red rises from 0 to 255 across and green down, so a shift, turn or mirror changes the colours.
// Both sides must be at least 2, since the steps divide by w - 1 and h - 1.
std::shared_ptr<BitmapData> gradient(int w, int h) {
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.set(x, y, PixelBuffer::argb(255, std::uint8_t(x * 255 / (w - 1)), std::uint8_t(y * 255 / (h - 1)), 160));
    return BitmapData::create(std::move(p));
}

void buildScene(Stage& stage) {
    auto pic = gradient(64, 48);
    auto plain = stage.addChild(Bitmap::create(pic));
    plain->setPosition(40, 40);

    auto big = stage.addChild(Bitmap::create(pic, true));
    big->setPosition(140, 40);
    big->setScale(2.5);

    // The negative scale mirrors the picture as well as stretching it, so this one covers mirror,
    // scale and rotation together.
    auto turned = stage.addChild(Bitmap::create(pic, true));
    turned->setPosition(460, 80);
    turned->setRotation(30);
    turned->setScaleX(-1.5);

    auto tinted = stage.addChild(Bitmap::create(pic));
    tinted->setPosition(640, 40);
    tinted->setColorTransform(ColorTransform::tint(0xFF2000, 0.6));

    auto faded = stage.addChild(Bitmap::create(pic));
    faded->setPosition(740, 40);
    faded->setAlpha(0.4);

    // A rotated child of a stretched parent is skewed: drawn as two triangles.
    auto stretched = stage.addChild(Container::create());
    stretched->setPosition(900, 80);
    stretched->setScaleX(2);
    auto skewed = stretched->addChild(Bitmap::create(pic, true));
    skewed->setRotation(45);

    auto window = stage.addChild(Container::create());
    window->setPosition(40, 240);
    window->setScrollRect(Rect{20, 10, 200, 120});
    // The panel's outline lies outside the scroll rectangle on all four sides (x 20..220 and y
    // 10..130 of 260 × 160), so a white line in the picture would mean the clip failed.
    auto panel = window->addChild(Shape::create());
    panel->graphics().lineStyle(3, 0xFFFFFF);
    panel->graphics().beginFill(0x3366CC, 0.8);
    panel->graphics().drawRoundRect(0, 0, 260, 160, 30);
    panel->graphics().endFill();
    // Spans x 180..244 and y 100..148, of which the rectangle keeps 40 columns and 30 rows.
    auto inPanel = window->addChild(Bitmap::create(pic));
    inPanel->setPosition(180, 100);  // partly clipped by the scroll rectangle

    auto dial = stage.addChild(Shape::create());
    dial->setPosition(400, 320);
    dial->graphics().beginFill(0x000000, 0.7);
    dial->graphics().lineStyle(0, 0x000000);
    dial->graphics().moveTo(0, 0);
    dial->graphics().lineTo(0, -60);
    // The curve's middle is at (45, -45), about 64 from the centre, so it bulges past 60 but stays
    // inside the ring of radius 70.
    dial->graphics().curveTo(60, -60, 60, 0);  // a quarter, clockwise from straight up
    dial->graphics().lineTo(0, 0);
    dial->graphics().endFill();
    dial->graphics().lineStyle(4, 0xFFCC00);
    dial->graphics().drawCircle(0, 0, 70);

    auto glow = stage.addChild(Shape::create());
    glow->setPosition(600, 320);
    // Added to the 0x202020 background, 0x40A040 shows as 0x60C060.
    glow->setBlendMode(BlendMode::Add);
    glow->graphics().beginFill(0x40A040);
    glow->graphics().drawCircle(0, 0, 50);
    glow->graphics().drawCircle(50, 0, 50);
}

using Screenshot = qv::testing::SdlFixture;

}  // namespace

TEST_F(Screenshot, SmallSceneMatchesTheReference) {
    open(Stage::DESIGN_WIDTH / 2, Stage::DESIGN_HEIGHT / 2);  // also checks the stretch
    auto stage = Stage::create();
    buildScene(*stage);
    SdlRenderer renderer(sdl);
    renderer.setClearColor(0x202020);
    renderer.draw(*stage);
    PixelBuffer shot = renderer.readPixels();

    // The default tolerance applies: at 568 × 320, up to 181 pixels may differ by more than 8 in a
    // channel.
    EXPECT_EQ(qv::testing::checkAgainstReference(shot, kReference), "")
        << "save a picture with savePng to see the difference";
    // While updating, the check returns empty without comparing, so the test reports a skip rather
    // than a pass.
    if (qv::testing::updatingReferences()) GTEST_SKIP() << "reference written to " << kReference;
}
