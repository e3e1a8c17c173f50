/*
 * Fills a single bitmap from the scene's map records; create has to come first, because setImgData
 * uses the bitmap unchecked.
 */
#include "game/model/scene/BackgroundLayer.h"

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/MapConst.h"

std::shared_ptr<BackgroundLayer> BackgroundLayer::create() {
    auto layer = std::make_shared<BackgroundLayer>();
    layer->addLayer();
    return layer;
}

void BackgroundLayer::addLayer() {
    mapBitmap_bg = qv::Bitmap::create();
    mapBitmap_bg->setPosition(0, 0);
    addChild(mapBitmap_bg);
}

void BackgroundLayer::setImgData(const std::shared_ptr<IMapLayer::MapRecords>& maps) {
    if (!maps) return;
    for (const auto& record : maps->getValues()) {
        if (!record || record->getLayer() != MapConst::LAYER_BG) continue;
        // If several background records have pictures, the last one shows; a missing picture
        // leaves the bitmap as it was.
        if (auto picture = BitmapInfo::getResBd(record->getId())) mapBitmap_bg->setBitmapData(picture);
    }
}
