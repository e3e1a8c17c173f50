/*
 * Builds a self-contained scene in code: two pictures computed pixel by pixel, vector shapes,
 * wrapped text and one tween. Children are added from back to front, the sky first, so the order
 * of the addChild calls is the stacking order. The tweener comes from the installed context, so
 * the orb moves only if that context is in place before the scene is made.
 */
#include "platform/host/DemoScene.h"

#include <cmath>

#include "platform/core/Context.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/Tweener.h"
#include "platform/text/TextField.h"

namespace qv {
namespace {

// A dusk sky fading into a dark ground: a picture made from CPU pixels.
std::shared_ptr<BitmapData> skyPicture() {
    // Matches the design size, so the picture covers the stage without scaling.
    const int w = Stage::DESIGN_WIDTH, h = Stage::DESIGN_HEIGHT;
    PixelBuffer px(w, h);
    for (int y = 0; y < h; ++y) {
        const double t = static_cast<double>(y) / h;
        // Red rises from 40 at the top to 115 at mid-height (t = 0.5) and falls back towards 40,
        // while green climbs and blue fades. All three stay within 0 to 255, so the casts lose
        // only fractions.
        const auto r = static_cast<std::uint8_t>(40 + 150 * t * (1 - t) * 2);
        const auto g = static_cast<std::uint8_t>(30 + 60 * t);
        const auto b = static_cast<std::uint8_t>(90 - 50 * t);
        for (int x = 0; x < w; ++x) px.set(x, y, PixelBuffer::argb(255, r, g, b));
    }
    return BitmapData::create(std::move(px));
}

// A soft glowing orb: straight-alpha pixels with a radial falloff.
std::shared_ptr<BitmapData> orbPicture(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    PixelBuffer px(size, size);
    // Both the centre and the radius: 47.5 for a size of 96. It is a divisor below, so size must
    // be greater than 1.
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - c, y - c) / c;
            if (d >= 1) continue;
            // Alpha falls faster than linearly near the centre: halfway out, 0.5 to the power 1.5
            // is about 0.354, giving 90 of 255.
            const auto a = static_cast<std::uint8_t>(255 * std::pow(1 - d, 1.5));
            px.set(x, y, PixelBuffer::argb(a, r, g, b));
        }
    }
    return BitmapData::create(std::move(px));
}

}  // namespace

std::shared_ptr<Container> makeDemoScene() {
    auto scene = Container::create();
    scene->addChild(Bitmap::create(skyPicture()));

    // Distant hills drawn as vector shapes.
    auto hills = Shape::create();
    // Each curve starts where the last one ended; the two lines then run down and along the bottom
    // edge, so the fill reaches the foot of the stage.
    hills->graphics().beginFill(0x2a1f3d);
    hills->graphics().moveTo(0, 470);
    hills->graphics().curveTo(200, 380, 420, 450);
    hills->graphics().curveTo(640, 520, 860, 420);
    hills->graphics().curveTo(1000, 370, 1136, 440);
    hills->graphics().lineTo(1136, 640);
    hills->graphics().lineTo(0, 640);
    hills->graphics().endFill();
    scene->addChild(hills);

    // A panel for the text, with a border.
    auto panel = Shape::create();
    panel->graphics().lineStyle(3, 0xe8c36a);
    panel->graphics().beginFill(0x14101f, 0.8);
    panel->graphics().drawRoundRect(80, 70, 520, 300, 24, 24);
    panel->graphics().endFill();
    scene->addChild(panel);

    // Wrapped English and Chinese text in the panel.
    auto addText = [&](const std::string& html, double y, int size, std::uint32_t colour) {
        auto field = std::make_shared<TextField>();
        field->setFormat({size, colour, false, TextAlign::Left, 4});
        field->setWordWrap(true);
        // With x at 100 the text spans 100 to 580, which leaves 20 on either side within the
        // panel's 80 to 600.
        field->setWidth(480);
        field->setHtmlText(html);
        field->setPosition(100, y);
        scene->addChild(field);
    };
    addText("<b>Quorvane</b>", 86, 34, 0xe8c36a);
    addText("The runtime draws pictures, vector shapes and text, and moves things on tweens. "
            "<font color='#8fd3ff'>Long lines wrap at spaces.</font>",
            140, 20, 0xf0eadc);
    addText("中文在任意两个汉字之间换行，标点符号绝不出现在行首。繁體中文也一樣：「勇者出發了！」",
            250, 22, 0xf0eadc);

    // A moon and an orb that drifts back and forth on a tween.
    auto moon = Shape::create();
    moon->graphics().beginFill(0xf6efd2);
    moon->graphics().drawCircle(920, 140, 56);
    moon->graphics().endFill();
    scene->addChild(moon);

    auto orb = Bitmap::create(orbPicture(96, 120, 220, 255), true);
    // Set before the tween is made, because to() takes its start values from the orb at that
    // moment.
    orb->setPosition(700, 380);
    scene->addChild(orb);
    // Without a tweener the orb simply stays at its first position.
    if (Tweener* tweens = context().tweens) {
        tweens->to(orb, 2000, TweenTo().position(980, 300).alpha(0.6), TweenOptions().easing(ease::backOut));
    }
    return scene;
}

}  // namespace qv
