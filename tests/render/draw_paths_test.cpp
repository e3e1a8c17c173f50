// The ways the SDL renderer can take for a picture, drawn on the software renderer and
// compared pixel for pixel with committed references: pictures wholly or partly off
// screen, under a clip and outside it, mirrored, turned, skewed, opaque and translucent
// side by side, faded, tinted and glowing. The references were drawn when every picture was
// still blended and every mirror drawn by a rotated copy: the faster paths must not change a
// single pixel. One scene at the design size and the same stretched, so the scaled copies
// are covered too. A second scene holds pictures with opaque and translucent bands of rows,
// like a ground layer with a soft top edge; its references were drawn when such pictures
// were still blended whole.
//
// After a deliberate change of how things look, regenerate the references as
// ReferencePicture.h says, look at them, and commit them.
#include <algorithm>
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

// Rows top to bottom: a soft top edge (transparent to nearly opaque, varying across), then
// opaque rows of a colour ramp framed darker; with stripes, a few opaque rows first, a
// translucent stripe, and a translucent fade at the bottom too.
std::shared_ptr<BitmapData> bandedPicture(int w, int h, bool stripes) {
    const int edge = stripes ? 10 : 14, fade = stripes ? 20 : 0;
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool frame = x < 2 || y < edge + 2 || x >= w - 2 || y >= h - 2;
            int alpha = 255;
            if (stripes && y >= 4 && y < edge) alpha = 140;
            else if (!stripes && y < edge) alpha = std::max(0, (y * 255 + (x % 7) * 30) / edge - 40);
            else if (y >= h - fade) alpha = 255 - (y - (h - fade) + 1) * 12;
            p.set(x, y, PixelBuffer::argb(std::uint8_t(alpha), std::uint8_t(frame ? 30 : x * 255 / (w - 1)),
                                          std::uint8_t(frame ? 30 : 255 - y * 255 / (h - 1)), std::uint8_t(frame ? 30 : 90)));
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

// Banded pictures every way they are drawn: at their pixel size at whole and fractional
// positions, half off every edge (above the top at fractional rows too), mirrored, scaled
// a hair (still at their pixel size), scaled and smoothed, flipped, turned, skewed, clipped
// through either band, faded, tinted, glowing and added.
void buildBandScene(Stage& stage) {
    auto ground = bandedPicture(90, 70, false);
    auto striped = bandedPicture(100, 80, true);
    auto backdrop = stage.addChild(Shape::create());
    backdrop->graphics().beginFill(0x4060A0);
    backdrop->graphics().drawRect(0, 0, 1136, 640);
    backdrop->graphics().endFill();
    auto stripe = stage.addChild(Shape::create());  // something for the soft rows to show over
    stripe->graphics().beginFill(0xE0C040);
    stripe->graphics().drawRect(0, 0, 1136, 8);
    stripe->graphics().drawRect(0, 200, 1136, 8);
    stripe->graphics().drawRect(0, 430, 1136, 8);
    stripe->graphics().endFill();

    place(stage, ground, 20, 20);
    place(stage, striped, 120, 20);
    place(stage, ground, 230.5, 20.25);
    place(stage, striped, 330.75, 19.5);
    place(stage, ground, 440, 20)->setScale(1.004);  // a hair over: still one pixel per pixel
    place(stage, ground, 540, 20)->setScaleY(1.5);
    place(stage, striped, 640, 20)->setScale(1.5);
    place(stage, ground, 800, 20, true)->setScale(0.75);
    place(stage, striped, 880, 20, true)->setScale(1.3);

    // Mirrored at pixel size, fractional and scaled; flipped upside down; turned; skewed.
    place(stage, ground, 110, 200)->setScaleX(-1);
    place(stage, striped, 220.5, 199.75)->setScaleX(-1);
    auto wide = place(stage, ground, 370, 200);
    wide->setScaleX(-1.5);
    wide->setScaleY(1.25);
    place(stage, ground, 400, 270)->setScaleY(-1);
    place(stage, striped, 540, 200, true)->setRotation(20);
    auto skewed = stage.addChild(Container::create());
    skewed->setPosition(650, 200);
    skewed->setScaleY(1.4);
    place(*skewed, ground, 0, 0)->setRotation(30);

    // Faded, tinted, glowing, added, and inside a faded parent.
    place(stage, striped, 760, 190)->setAlpha(0.6);
    ColorTransform darker;
    darker.redMultiplier = darker.blueMultiplier = 0.5;
    place(stage, striped, 870, 190)->setColorTransform(darker);
    place(stage, ground, 980, 190)->setColorTransform(ColorTransform::tint(0xFF4000, 0.5));
    place(stage, ground, 980, 280)->setBlendMode(BlendMode::Add);
    auto fadedParent = stage.addChild(Container::create());
    fadedParent->setAlpha(0.8);
    place(*fadedParent, ground, 870, 290);

    // Clips whose edges cross the soft rows and the opaque ones, one at fractional places.
    auto window = stage.addChild(Container::create());
    window->setPosition(20, 330);
    window->setScrollRect(Rect{0, 10, 240, 80});
    place(*window, ground, 10, 0);
    place(*window, striped, 110, 40);
    auto mirroredInside = place(*window, ground, 320, 5);
    mirroredInside->setScaleX(-1);
    auto nested = stage.addChild(Container::create());
    nested->setPosition(300.5, 340.25);
    nested->setClipRect(Rect{5.5, 20.25, 70.5, 40.5});
    place(*nested, ground, 0, 0);
    place(*nested, striped, 60, 10)->setScaleX(-1);

    // Half off every edge, past a corner, above the top at fractional rows, mirrored too.
    place(stage, ground, -45.5, 450);
    place(stage, striped, 1086, 450.5);
    place(stage, ground, 400, 600.5);
    place(stage, striped, 500, -30.5);
    place(stage, ground, 620, -20.75);
    place(stage, ground, -30.25, -20.5);
    place(stage, striped, 1100.5, 590.75);
    place(stage, ground, 40.5, 540)->setScaleX(-1);
    place(stage, striped, 1180, 530)->setScaleX(-1);
    place(stage, ground, 800, -40.5)->setScaleX(-1);
    place(stage, striped, 900, 600)->setScale(1.5);

    // Scaled up by as much as the stretched output scales down: one pixel per pixel there.
    auto unstretched = stage.addChild(Container::create());
    unstretched->setPosition(640.3, 470.6);
    unstretched->setScaleX(1136.0 / 852);
    unstretched->setScaleY(640.0 / 560);
    place(*unstretched, ground, 0, 0);
    place(*unstretched, striped, 200, 0)->setScaleX(-1);
}

struct DrawPathsTest : qv::testing::SdlFixture {
    void compareWithReference(int width, int height, const std::string& name, void (*build)(Stage&) = buildScene) {
        open(width, height);
        auto stage = Stage::create();
        build(*stage);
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

TEST_F(DrawPathsTest, BandedPicturesMatchTheReferencePixelForPixel) {
    compareWithReference(Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT, "draw_bands.png", buildBandScene);
}

TEST_F(DrawPathsTest, BandedPicturesStretchedMatchTheReferencePixelForPixel) {
    compareWithReference(852, 560, "draw_bands_stretched.png", buildBandScene);
}
