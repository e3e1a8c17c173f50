#pragma once
// The picture fixture with a battlefield's map pictures of chosen sizes in the frame cache
// and the current troop of a chosen map kind; the battlefield size and the battle state
// start from their defaults.

#include "pictures/PreloadFixture.h"
#include "engine/conf/MapConst.h"
#include "game/model/FightInfo.h"
#include "game/model/record/TroopVO.h"

#include <memory>

class FieldFixture : public PreloadFixture {
protected:
    static constexpr std::uint32_t kOpaqueGreen = 0xFF30A040;

    FieldFixture() {
        MapConst::init();
        LoadInfo::sceneMaps = std::make_shared<HashMap<std::shared_ptr<ResImgVO>>>();
        FightInfo::gameStatus = GameConst::REDEY;
        FightInfo::sceneCenterLoc = {0, 0};
    }
    ~FieldFixture() override {
        MapConst::init();
        FightInfo::gameStatus = GameConst::REDEY;
        FightInfo::sceneCenterLoc = {0, 0};
    }

    // The current troop, on a map of that kind.
    static void troopOnMap(int mapType) {
        GameInfo::currTroopVO = std::make_shared<TroopVO>();
        GameInfo::currTroopVO->setMapId(mapType);
    }

    // A map record of the layer whose whole picture (opaque, w × h) is in the frame cache.
    static void mapPicture(int recordId, int layer, int w, int h) {
        auto record = std::make_shared<ResImgVO>();
        record->setId(recordId);
        record->setLayer(layer);
        LoadInfo::sceneMaps->put(layer, record);
        BitmapInfo::setResBd(recordId, qv::BitmapData::create(w, h, kOpaqueGreen));
    }

    // The plain: side 840 × 717, centre 300 × 717, background 1500 × 270.
    static void standardPlain() {
        troopOnMap(MapConst::TYPE_1);
        mapPicture(20010001, MapConst::LAYER_SIDE, MapConst::SIDE_W, MapConst::SIDE_H);
        mapPicture(20010002, MapConst::LAYER_CENTER, MapConst::CENTER_W, MapConst::CENTER_H);
        mapPicture(20010003, MapConst::LAYER_BG, MapConst::BG_W, MapConst::BG_H);
    }
};
