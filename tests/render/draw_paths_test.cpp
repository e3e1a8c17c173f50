// The ways the SDL renderer can take for a picture, drawn on the software renderer and
// compared pixel for pixel with committed references: pictures wholly or partly off
// screen, under a clip and outside it, mirrored, turned, skewed, opaque and translucent
// side by side, faded, tinted and glowing. The references were drawn when every picture was
// still blended and every mirror drawn by a rotated copy: the faster paths must not change a
// single pixel. One scene at the design size and the same stretched, so the scaled copies
// are covered too.
//
// After a deliberate change of how things look, regenerate the references as
// ReferencePicture.h says, look at them, and commit them.
#include <string>

#include "ReferencePicture.h"
#include "SdlFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace qv;

namespace {

const std::string kReferenceFolder = std::string(QUORVANE_SOURCE_DIR) + "/tests/render/reference/";

// Every pixel opaque: a colour ramp with a darker frame, so a mirror or a shift shows.
std::shared_ptr<BitmapData> opaqueRamp(int w, int h) {
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool frame = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            p.set(x, y, PixelBuffer::argb(255, std::uint8_t(frame ? 20 : x * 255 / (w - 1)),
                                          std::uint8_t(frame ? 20 : y * 255 / (h - 1)), std::uint8_t(frame ? 20 : 200)));
        }
    return BitmapData::create(std::move(p));
}

// A disc with a soft edge and a hole: transparent, translucent and opaque pixels.
std::shared_ptr<BitmapData> softDisc(int size) {
    PixelBuffer p(size, size);
    double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x - c, y - c) / c;
            double a = d < 0.2 ? 0.0 : d > 1 ? 0.0 : d > 0.7 ? (1 - d) / 0.3 : 1.0;
            p.set(x, y, PixelBuffer::argb(std::uint8_t(a * 255), std::uint8_t(255 - x * 4), std::uint8_t(x * 4), std::uint8_t(y * 4)));
        }
    return BitmapData::create(std::move(p));
}

std::shared_ptr<Bitmap> place(Container& parent, const std::shared_ptr<BitmapData>& data, double x, double y,
                              bool smoothing = false) {
    auto b = parent.addChild(Bitmap::create(data, smoothing));
    b->setPosition(x, y);
    return b;
}

void buildScene(Stage& stage) {
    auto ramp = opaqueRamp(80, 60);
    auto disc = softDisc(60);
    auto backdrop = stage.addChild(Shape::create());
    backdrop->graphics().beginFill(0x4060A0);
    backdrop->graphics().drawRect(0, 0, 1136, 640);
    backdrop->graphics().endFill();

    // Opaque and translucent side by side, each also faded, glowing and tinted.
    place(stage, ramp, 20, 20);
    place(stage, disc, 110, 20);
    place(stage, ramp, 180, 20)->setAlpha(0.5);
    place(stage, disc, 270, 20)->setAlpha(0.5);
    place(stage, ramp, 340, 20)->setBlendMode(BlendMode::Add);
    place(stage, ramp, 430, 20)->setColorTransform(ColorTransform::tint(0xFF4000, 0.5));
    ColorTransform darker;
    darker.redMultiplier = darker.greenMultiplier = 0.5;
    place(stage, ramp, 520, 20)->setColorTransform(darker);
    place(stage, disc, 540, 30);  // translucent over opaque
    auto fadedParent = stage.addChild(Container::create());
    fadedParent->setAlpha(0.7);
    place(*fadedParent, ramp, 610, 20);
    place(stage, ramp, 700, 20)->setScale(1.5);
    place(stage, ramp, 830, 20, true)->setScale(0.75);

    // Mirrored: plain, scaled, smoothed, vertical, faded, tinted, glowing, both axes.
    place(stage, ramp, 100, 200)->setScaleX(-1);
    auto wide = place(stage, ramp, 240, 200);
    wide->setScaleX(-1.5);
    wide->setScaleY(1.25);
    auto smooth = place(stage, ramp, 360, 200, true);
    smooth->setScaleX(-1.3);
    smooth->setScaleY(0.8);
    place(stage, ramp, 380, 200)->setScaleY(-1);  // spans y 140..200
    auto fadedMirror = place(stage, ramp, 560, 200);
    fadedMirror->setScaleX(-1);
    fadedMirror->setAlpha(0.6);
    auto tintedMirror = place(stage, disc, 640, 200);
    tintedMirror->setScaleX(-1);
    tintedMirror->setColorTransform(ColorTransform::tint(0x00FF00, 0.4));
    auto glowMirror = place(stage, disc, 720, 200);
    glowMirror->setScaleX(-1);
    glowMirror->setBlendMode(BlendMode::Add);
    auto turned = place(stage, ramp, 820, 260);
    turned->setScale(-1);  // both axes: a half turn
    place(stage, disc, 900, 200)->setScaleX(-0.5);
    auto halfPixel = place(stage, ramp, 1000.5, 200.5);
    halfPixel->setScaleX(-1);
    place(stage, disc, 1070, 140, true)->setScaleX(-1);

    // Turned and skewed, for the paths that stay as they are.
    place(stage, ramp, 1060, 220, true)->setRotation(30);
    place(stage, ramp, 960, 560)->setRotation(-15);
    auto skewedRamp = stage.addChild(Container::create());
    skewedRamp->setPosition(780, 520);
    skewedRamp->setScaleY(1.6);
    place(*skewedRamp, ramp, 0, 0)->setRotation(25);
    auto stretched = stage.addChild(Container::create());
    stretched->setPosition(1000, 300);
    stretched->setScaleX(1.8);
    place(*stretched, disc, 0, 0, true)->setRotation(45);

    // A clip: inside, half inside, outside it (but on screen), mirrored across its edge.
    auto window = stage.addChild(Container::create());
    window->setPosition(60, 330);
    window->setScrollRect(Rect{10, 10, 300, 160});
    place(*window, ramp, 30, 30);
    place(*window, disc, 270, 60);
    place(*window, ramp, 400, 40);
    place(*window, ramp, 60, 300);
    auto acrossEdge = place(*window, ramp, 60, 140);
    acrossEdge->setScaleX(-1);
    auto nested = window->addChild(Container::create());
    nested->setPosition(150, 20);
    nested->setClipRect(Rect{0, 0, 60, 40});
    place(*nested, disc, 20, 10);
    place(*nested, ramp, 70, 0);

    // Half on screen at every edge, mirrored ones too.
    place(stage, ramp, -40, 420);
    place(stage, ramp, 1096, 420);
    place(stage, disc, 500, -30);
    place(stage, ramp, 600, 610);
    place(stage, ramp, 40, 500)->setScaleX(-1);
    place(stage, ramp, 1176, 500)->setScaleX(-1);
    place(stage, ramp, -30.5, 580.25);

    // Wholly off screen, on every side and past each corner: none may leave a pixel.
    for (auto [x, y] : {std::pair{-81.0, 300.0}, {1137, 300}, {400, -73}, {400, 641}, {-200, -200}, {1300, 800}}) {
        place(stage, ramp, x, y);
        place(stage, disc, x, y)->setScale(1.2);
    }
    // Touching an edge from outside, or reaching a fraction over it.
    place(stage, ramp, -80, 200);
    place(stage, ramp, 300, 640);
    place(stage, ramp, -80.5, 120);
    place(stage, ramp, -79.5, 40);
    place(stage, ramp, 1135.5, 40);
    place(stage, ramp, 500, -59.5);
    place(stage, ramp, 0, 300)->setScaleX(-1);     // spans x -80..0
    place(stage, ramp, 1216, 300)->setScaleX(-1);  // spans x 1136..1216
    place(stage, ramp, 1300, 300)->setRotation(20);
    place(stage, ramp, 700, 700)->setColorTransform(ColorTransform::tint(0xFFFFFF, 0.5));
    auto offSkew = stage.addChild(Container::create());
    offSkew->setPosition(-300, 100);
    offSkew->setScaleX(2);
    place(*offSkew, ramp, 0, 0)->setRotation(45);
}

struct DrawPathsTest : qv::testing::SdlFixture {
    void compareWithReference(int width, int height, const std::string& name) {
        open(width, height);
        auto stage = Stage::create();
        buildScene(*stage);
        SdlRenderer renderer(sdl);
        renderer.setClearColor(0x202020);
        renderer.draw(*stage);
        renderer.draw(*stage);  // the second frame draws from the textures made by the first
        EXPECT_EQ(qv::testing::checkAgainstReference(renderer.readPixels(), kReferenceFolder + name, /*exact=*/true), "");
    }
};

}  // namespace

TEST_F(DrawPathsTest, DesignSizeMatchesTheReferencePixelForPixel) {
    compareWithReference(Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT, "draw_paths.png");
}

TEST_F(DrawPathsTest, StretchedOutputMatchesTheReferencePixelForPixel) {
    compareWithReference(852, 560, "draw_paths_stretched.png");
}
