#include "game/model/scene/GameScene.h"

#include "engine/conf/MainConst.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/event/EventManager.h"
#include "engine/ui/InputMode.h"
#include "engine/utils/NumberCut.h"
#include "game/constant/GameConst.h"
#include "game/model/FightInfo.h"
#include "game/model/LoadInfo.h"
#include "platform/core/Context.h"
#include "platform/display/Shape.h"
#include "platform/loop/EventLoop.h"

void GameScene::init() {
    addBgLayer();
    addMapLayer();
    addItemLayer();
    addRoleLayer();
    addEffectLayer();
    // No actor stands yet: the box is that of the pictures just placed.
    const qv::Rect box = localBounds();
    MapConst::MAP_W = NumberCut::toInt(box.width);
    MapConst::MAP_H = NumberCut::toInt(box.height);
    addGameFrameEvent();
}

void GameScene::addBgLayer() {
    backGroundLayer = addChild(BackgroundLayer::create());
    backGroundLayer->setImgData(LoadInfo::sceneMaps);
}

void GameScene::addMapLayer() {
    mapLayer = addChild(MapLayer::create());
    mapLayer->setImgData(LoadInfo::sceneMaps);
}

void GameScene::addItemLayer() { itemLayer = mapLayer->addChild(qv::Container::create()); }

void GameScene::addRoleLayer() { roleLayer = mapLayer->addChild(RoleLayer::create()); }

void GameScene::addEffectLayer() { effectLayer = mapLayer->addChild(qv::Container::create()); }

void GameScene::addGameFrameEvent() {
    EventManager::registerEventListener(shared_from_this(), EventManager::ENTER_FRAME,
                                        [this](qv::Event&) { roleMoveFrame(); });
    addMouseEvent();
}

void GameScene::addMouseEvent() {
    EventManager::registerEventListener(shared_from_this(), InputMode::press(),
                                        [this](qv::Event& event) { onClick(event); });
}

void GameScene::roleMoveFrame() {
    if (FightInfo::gameStatus == GameConst::PAUSE) return;
}

void GameScene::onClick(qv::Event&) {}

void GameScene::setOverEffect(int time) {
    // The size of the map layer's window once the camera has one, else of its pictures.
    const auto& window = mapLayer->clipRect();
    const double w = window ? window->width : mapLayer->width();
    const double h = window ? window->height : mapLayer->height();
    auto ground = qv::Shape::create();
    ground->graphics().beginFill(0xFFFFFF, 1);
    ground->graphics().drawRect(0, 0, w, h);
    ground->graphics().endFill();
    itemLayer->addChild(ground);
    // Holds the shape, not the scene: the scene may be gone when it runs.
    qv::context().loop->callLater(time, [ground] {
        ground->removeFromParent();
        qv::context().loop->setFrameRate(MainConst::FPS);
    });
}

void GameScene::addAtkDistEffect(Point loc, int dist, int time) {
    auto circle = qv::Shape::create();
    circle->graphics().lineStyle(4, 0xFF0000, 0.3);
    circle->graphics().beginFill(0xFF0000, 0.1);
    circle->graphics().drawCircle(loc.x, loc.y, dist * SkillConst::DIST_VECTOR);
    circle->graphics().endFill();
    itemLayer->addChild(circle);
    qv::context().loop->callLater(time, [circle] { circle->removeFromParent(); });
}
