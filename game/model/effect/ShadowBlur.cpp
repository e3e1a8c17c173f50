/*
 * Gives an afterimage its own pixels, recolours them in place and later fades the object out. The
 * pixels must be set before the colour, since tinting without a picture does nothing.
 */
#include "game/model/effect/ShadowBlur.h"

#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/SceneUtil.h"
#include "platform/display/BitmapData.h"

void ShadowBlur::setbitmapData(const std::shared_ptr<qv::Bitmap>& bitmap) {
    if (!bitmap || !bitmap->bitmapData()) return;
    setBitmapData(qv::BitmapData::create(bitmap->bitmapData()->pixels()));
}

void ShadowBlur::setColor(const qv::ColorTransform& color) {
    const auto& data = bitmapData();
    if (!data) return;
    std::vector<std::uint32_t>& pixels = data->mutablePixels().pixels;
    const bool flat = color.redMultiplier == 0 && color.greenMultiplier == 0 && color.blueMultiplier == 0 &&
                      color.alphaMultiplier == 1 && color.alphaOffset == 0;
    // Every pixel gets the same colour, so the transform runs once: with offsets 0x9335FD, pixel
    // 0x80123456 becomes 0x809335FD.
    if (flat) {
        // The colour of every pixel becomes the offsets; its alpha stays.
        const std::uint32_t rgb = color.apply(0) & 0x00FFFFFFu;
        for (std::uint32_t& pixel : pixels) pixel = (pixel & 0xFF000000u) | rgb;
    } else {
        for (std::uint32_t& pixel : pixels) pixel = color.apply(pixel);
    }
    data->markDirty();
}

void ShadowBlur::clearObject() {
    auto self = std::static_pointer_cast<ShadowBlur>(shared_from_this());
    // The callback holds the copy, so it still exists when the fade ends and it is taken off the
    // display.
    GameEffectUtil::toAlpha(self, FADE_TO, FADE_MS, [self] { SceneUtil::clearDisplay(self.get()); });
}
