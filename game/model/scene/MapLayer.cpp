/*
 * Lays out three ground bitmaps and fills them from the map records. create fixes their horizontal
 * places, and setImgData later sets the pictures and corrects each height, so create must come
 * first.
 */
#include "game/model/scene/MapLayer.h"

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/MapConst.h"
#include "game/model/GameInfo.h"
#include "game/model/record/TroopVO.h"

std::shared_ptr<MapLayer> MapLayer::create() {
    auto layer = std::make_shared<MapLayer>();
    layer->mapBitmap_l = layer->addChild(qv::Bitmap::create());
    layer->mapBitmap_r = layer->addChild(qv::Bitmap::create());
    layer->mapBitmap_c = layer->addChild(qv::Bitmap::create());
    const int top = layer->groundTop();
    layer->mapBitmap_l->setPosition(0, top);
    layer->mapBitmap_r->setPosition(MapConst::MAP_W, top);
    // Mirrors around the bitmap's own left edge, so the picture extends leftward from MAP_W.
    layer->mapBitmap_r->setScaleX(-1);
    layer->mapBitmap_c->setPosition(MapConst::SIDE_W, top);
    return layer;
}

// The ground overlaps the background by offsetY: with a BG_H of 200 and the default 85, it starts
// at 115.
int MapLayer::groundTop() const { return MapConst::BG_H - offsetY; }

void MapLayer::setImgData(const std::shared_ptr<MapRecords>& maps) {
    if (!maps) return;
    // Pictures taller or shorter than the standard height are raised or lowered, so every
    // ground picture ends on the same bottom edge.
    for (const auto& record : maps->getValues()) {
        if (!record) continue;
        auto picture = BitmapInfo::getResBd(record->getId());
        if (!picture) continue;
        if (record->getLayer() == MapConst::LAYER_SIDE) {
            // A picture 20 taller than SIDE_H starts 20 higher, one 20 shorter starts 20 lower.
            const int y = groundTop() - (picture->height() - MapConst::SIDE_H);
            mapBitmap_l->setBitmapData(picture);
            mapBitmap_l->setY(y);
            const auto& troop = GameInfo::currTroopVO;
            // The right side is filled only for a troop whose map id lies below TYPE_7; with no
            // troop or a higher id, its bitmap is left untouched.
            if (troop && troop->getMapId() < MapConst::TYPE_7) {
                mapBitmap_r->setBitmapData(picture);
                mapBitmap_r->setY(y);
            }
        } else if (record->getLayer() == MapConst::LAYER_CENTER) {
            mapBitmap_c->setBitmapData(picture);
            mapBitmap_c->setY(groundTop() - (picture->height() - MapConst::CENTER_H));
        }
    }
}
