#pragma once
// The side-view world of a battle scene, and the live backdrop of the main menu. From the
// back: the far background, then the ground, which holds the pick-ups, the actors with
// their effects, and an empty top layer. Building it measures the battlefield. While it is
// in the display tree it runs the per-frame driver and answers taps on the ground.

#include "engine/iface/IGameScene.h"
#include "engine/utils/Point.h"
#include "game/model/scene/BackgroundLayer.h"
#include "game/model/scene/MapLayer.h"
#include "game/model/scene/RoleLayer.h"
#include "platform/display/Container.h"

#include <memory>

namespace qv {
class Event;
}

class GameScene : public qv::Container, public IGameScene {
public:
    static constexpr int HERO_AI_RESTART_MS = 500;  // a robot's AI after a tap-walk
    static constexpr int WAY_POINT_FRAME_MS = 50;
    static constexpr int WAY_POINT_DROP = 40;       // the marker stands this far below the tap
    static std::shared_ptr<GameScene> create() { return std::make_shared<GameScene>(); }

    // Builds the layers anew from the current map pictures, measures the battlefield into
    // MAP_W and MAP_H, and registers the driver and the tap handler (once per scene).
    void init();

    void addBgLayer();
    void addMapLayer() override;
    void addItemLayer();
    void addRoleLayer() override;
    void addEffectLayer();
    // The per-frame driver, then the tap handler.
    void addGameFrameEvent();
    void addMouseEvent();

    // The white ground of the final victory over the whole map layer for `time` ms.
    void setOverEffect(int time = 5000);
    // The reach of an area skill: a red circle of `dist` units around loc for `time` ms.
    void addAtkDistEffect(Point loc, int dist, int time = 1000);

    std::shared_ptr<BackgroundLayer> backGroundLayer;
    std::shared_ptr<MapLayer> mapLayer;
    std::shared_ptr<qv::Container> itemLayer;
    std::shared_ptr<RoleLayer> roleLayer;
    std::shared_ptr<qv::Container> effectLayer;

private:
    void roleMoveFrame();
    void onClick(qv::Event& event);
    void addWayPoint(Point point);
};
