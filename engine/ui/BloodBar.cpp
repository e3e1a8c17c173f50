/*
 * Draws a value bar in three layers and animates the one in the middle. Frame and fill are redrawn
 * together when the dirty flag is set; bloodWidth and bloodColor do so at once, and that drawing
 * also picks up changes marked earlier by the other setters. The trail is kept apart: a new value
 * starts a follow, and followStep moves the strip on each frame event until it has caught up.
 */
#include "engine/ui/BloodBar.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/event/EventManager.h"
#include "engine/ui/InnerShadow.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

#include <algorithm>

std::shared_ptr<BloodBar> BloodBar::create(int width, int height, bool showBottomEffect) {
    auto bar = std::make_shared<BloodBar>(Token{}, width, height, showBottomEffect);
    bar->build();
    return bar;
}

// The value starts equal to the frame's width, so a new bar is full.
BloodBar::BloodBar(Token, int width, int height, bool showBottomEffect)
    : lineBarWidth_(width), lineBarHeight_(height), bloodWidth_(width), bloodHeight_(height),
      showBottomEffect_(showBottomEffect) {}

void BloodBar::build() {
    frame_ = addChild(qv::Shape::create());
    frame_->setAlpha(lineBarAlpha_);
    fill_ = addChild(qv::Container::create());
    draw();
    if (!showBottomEffect_) return;
    // Between the frame and the fill; drawn once, later only stretched.
    trail_ = addChildAt(qv::Shape::create(), 1);
    trail_->setX(1);
    // One pixel is left free on each side: a bar 100 wide gets a strip of 98 starting at x 1.
    trailDrawnWidth_ = std::max(0, lineBarWidth_ - 2);
    trail_->graphics().beginFill(FontInfoConfig::COLOR_BLOOD_BOTTOM, 1);
    roundRect(trail_->graphics(), trailDrawnWidth_, bloodHeight_, topLeftRadius_, topRightRadius_, bottomLeftRadius_,
              bottomRightRadius_);
    trail_->graphics().endFill();
    setTrailWidth(trailDrawnWidth_);
}

void BloodBar::bloodWidth(int width) {
    if (width == bloodWidth_) return;
    bloodWidth_ = width;
    dirty_ = true;
    draw();
    if (trail_) startFollow();
}

void BloodBar::bloodColor(std::uint32_t color) {
    if (color == bloodColor_) return;
    bloodColor_ = color;
    dirty_ = true;
    draw();
}

void BloodBar::draw() {
    // The flag is true from construction, so the call in build draws; later calls without a change
    // end here.
    if (!dirty_) return;
    dirty_ = false;
    ++drawCount_;
    qv::Graphics& g = frame_->graphics();
    g.clear();
    g.lineStyle(1, 0x000000, 1);
    g.beginFill(lineBarColor_, lineBarAlpha_);
    g.drawRoundRect(0, 0, lineBarWidth_, lineBarHeight_, lineBarEllipseWidth_);
    g.endFill();
    drawFill();
}

// The fill is rasterised once per drawing and its inner shadow painted into the pixels.
void BloodBar::drawFill() {
    fill_->removeChildren();
    // The old picture is already gone at this point, so a value of 0 or less leaves the fill
    // empty.
    if (bloodWidth_ <= 0 || bloodHeight_ <= 0) return;
    qv::Graphics shape;
    shape.beginFill(bloodColor_, bloodAlpha_);
    roundRect(shape, bloodWidth_, bloodHeight_, topLeftRadius_, topRightRadius_, bottomLeftRadius_, bottomRightRadius_);
    shape.endFill();
    const qv::DrawableContent* content = shape.content();
    if (!content || !content->bitmap) return;
    qv::PixelBuffer pixels = content->bitmap->pixels();
    paintInnerShadow(pixels, InnerShadow{});
    auto picture = fill_->addChild(qv::Bitmap::create(qv::BitmapData::create(std::move(pixels))));
    // The raster covers only the drawn area, so it is put back at that area's origin to line up
    // with the frame.
    picture->setPosition(content->rect.x, content->rect.y);
}

void BloodBar::roundRect(qv::Graphics& g, double w, double h, double tl, double tr, double bl, double br) {
    // No corner larger than half a side.
    const double cap = std::min(w, h) / 2;
    // Without the cap, opposite corners would overlap on a small value: 4 wide and 10 high gives a
    // cap of 2, so a radius of 3 becomes 2.
    tl = std::min(tl, cap), tr = std::min(tr, cap), bl = std::min(bl, cap), br = std::min(br, cap);
    g.moveTo(tl, 0);
    g.lineTo(w - tr, 0);
    g.curveTo(w, 0, w, tr);
    g.lineTo(w, h - br);
    g.curveTo(w, h, w - br, h);
    g.lineTo(bl, h);
    g.curveTo(0, h, 0, h - bl);
    g.lineTo(0, tl);
    g.curveTo(0, 0, tl, 0);
}

void BloodBar::setTrailWidth(double width) {
    trailWidth_ = std::max(0.0, width);
    // The strip is stretched to the width; at 0 it shows nothing.
    trail_->setVisible(trailWidth_ > 0 && trailDrawnWidth_ > 0);
    // With a drawn width of 98, a trail of 49 gives a scale of 0.5.
    if (trailDrawnWidth_ > 0 && trailWidth_ > 0) trail_->setScaleX(trailWidth_ / trailDrawnWidth_);
}

void BloodBar::startFollow() {
    following_ = true;
    // A second registration while one is in place is dropped, so one follow runs at a
    // time; it ends with the trail's time in the display tree.
    std::weak_ptr<BloodBar> weak = std::static_pointer_cast<BloodBar>(shared_from_this());
    EventManager::registerEventListener(trail_, EventManager::ENTER_FRAME, [weak](qv::Event&) {
        if (auto bar = weak.lock()) bar->followStep();
    });
}

void BloodBar::followStep() {
    // The listener stays registered after a follow has ended, so idle frames return here.
    if (!following_) return;
    if (trailWidth_ > bloodWidth_) {
        setTrailWidth(trailWidth_ - 1);
        return;
    }
    // The strip ends 2 px narrower than the value. From 98 with a value of 50 it takes 48 steps
    // down to 50, and the next frame sets 48 and stops. A rise to 80 skips the steps and sets 78
    // at once.
    setTrailWidth(bloodWidth_ <= 1 ? 0 : bloodWidth_ - 2);
    following_ = false;
}
