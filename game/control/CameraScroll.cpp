/*
 * Turns one point into a scroll position for the map, a small step for the background and a y for
 * the whole scene. The horizontal and vertical tests are separate, so either axis can stay where
 * it was while the other moves.
 */
#include "game/control/CameraScroll.h"

#include "engine/conf/MainConst.h"
#include "engine/conf/MapConst.h"
#include "game/model/FightInfo.h"
#include "game/model/scene/GameScene.h"

#include <algorithm>

namespace {

// The scroll window's left edge; a container without one counts as at 0.
double scrollX(const qv::Container& layer) { return -layer.childOffset().x; }

void setScrollX(qv::Container& layer, double x) {
    const auto& clip = layer.clipRect();
    if (!clip) return;
    layer.setScrollRect(qv::Rect{x, -layer.childOffset().y, clip->width, clip->height});
}

}  // namespace

void CameraScroll::centreOn(GameScene& scene, Point at, double lift) {
    const double halfW = MainConst::APP_WIDTH / 2.0;
    const double halfH = MainConst::APP_HEIGHT / 2.0;

    if (at.x >= halfW && MapConst::MAP_W - at.x > halfW && scene.mapLayer) {
        const double wanted = at.x - halfW;
        const double current = scrollX(*scene.mapLayer);
        // The step's direction comes from the map's old scroll against the wanted one, so this
        // must run before the map is moved below.
        if (scene.backGroundLayer) {
            double bg = scrollX(*scene.backGroundLayer);
            if (current < wanted) bg += PARALLAX_STEP;
            else if (current > wanted) bg -= PARALLAX_STEP;
            // The max keeps the upper bound from falling below 0, as std::clamp needs its low not
            // above its high.
            bg = std::clamp(bg, 0.0, double(std::max(0, MapConst::BG_W - MainConst::APP_WIDTH)));
            setScrollX(*scene.backGroundLayer, bg);
        }
        setScrollX(*scene.mapLayer, wanted);
        FightInfo::sceneCenterLoc.x = at.x;
    }

    const double v = halfH - (at.y + lift);
    if (v <= 0 && v > -(MapConst::BG_H / 2.0) && MapConst::MAP_H - OFF_Y - at.y > halfH) scene.setY(v);
}
