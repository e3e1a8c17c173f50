/*
 * Stacks the layers of a scene, measures them and then runs on two events. Each frame moves the
 * living actors while the fight is in START and centres the camera unless the game is paused. A
 * press becomes a walk of the main hero, with a marker at the goal. The layers must exist before
 * the events are registered, and the temporary shapes drawn for effects remove themselves by
 * timer.
 */
#include "game/model/scene/GameScene.h"

#include "engine/conf/ItemConst.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/event/EventManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/object/GameEffect.h"
#include "engine/ui/InputMode.h"
#include "engine/utils/FrameRateUtil.h"
#include "engine/utils/NumberCut.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/CameraManager.h"
#include "game/control/RoleControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/role/Hero.h"
#include "platform/core/Context.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"

#include <string>

namespace {

bool statusIs(int status) { return FightInfo::gameStatus == status; }

// One actor's share of a driver frame in START.
void stepActor(const std::shared_ptr<Character>& actor) {
    // Movement and actionStatus are handled separately, so an actor can walk and be pushed back in
    // the same frame.
    if (actor->status == RoleConst::MOVE) {
        // The player steers the main hero with the stick; only robots are moved here.
        if (actor->isRobot) actor->moveFun();
    } else if (actor->status == RoleConst::SPRINT) {
        actor->roleSprint();
    }
    // The step above may have killed the actor; a dead one gets no further motion.
    if (actor->status == RoleConst::DIE) return;
    switch (actor->actionStatus) {
        case RoleConst::ACTION_REPEL: actor->roleRepel(); break;
        case RoleConst::ACTION_GLIDE: actor->roleGlide(); break;
        case RoleConst::ACTION_JUMP: actor->roleJump(); break;
        default: break;
    }
}

}  // namespace

void GameScene::init() {
    // The order is both a dependency and the drawing order: the item, role and effect layers are
    // children of mapLayer, so it must be built first, and later children lie in front.
    addBgLayer();
    addMapLayer();
    addItemLayer();
    addRoleLayer();
    addEffectLayer();
    // No actor stands yet: the box is that of the pictures just placed.
    const qv::Rect box = localBounds();
    // Other code relies on these sizes: the robots and enemies search for targets within MAP_W,
    // and MapLayer places its mirrored side by it.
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
    // shared_from_this needs the scene to be owned by a shared pointer already, as create
    // provides; a scene on the stack would throw here.
    EventManager::registerEventListener(shared_from_this(), EventManager::ENTER_FRAME,
                                        [this](qv::Event&) { roleMoveFrame(); });
    addMouseEvent();
}

void GameScene::addMouseEvent() {
    EventManager::registerEventListener(shared_from_this(), InputMode::press(),
                                        [this](qv::Event& event) { onClick(event); });
}

void GameScene::roleMoveFrame() {
    // A pause freezes the camera along with the actors. In the other states outside START only the
    // camera is updated.
    if (statusIs(GameConst::PAUSE)) return;
    if (statusIs(GameConst::START)) {
        // A copy of the registry pointer: a step may end the scene. The walk skips actors
        // killed earlier in the frame and reaches those placed during it.
        if (auto list = GameInfo::roleList) {
            list->forEach([](const std::string&, std::shared_ptr<Character> actor) {
                if (actor && actor->status != RoleConst::DIE) stepActor(actor);
            });
        }
    }
    CameraManager::getInstance().setCameraCenter();
}

// Sends the main hero to the tapped spot. Every test must pass before anything happens, so an
// ignored tap leaves no marker either.
void GameScene::onClick(qv::Event& event) {
    auto* pointer = event.as<qv::PointerEvent>();
    if (!pointer || !roleLayer) return;
    // Taps steer the hero in the main menu, or in a battle that runs automatically.
    const bool mayTap = ViewManager::currViewName == ViewConst::VIEW_MAIN || FightInfo::aotumaticBattle;
    // Between fights the tap works even with no main hero set; during one it needs him.
    const bool live = statusIs(GameConst::END) || (statusIs(GameConst::START) && FightInfo::mainHero);
    if (!mayTap || !live) return;

    const int mainId = UserInfo::userVO ? UserInfo::userVO->getMainHero() : 0;
    const int index = FightInfo::mainHero && FightInfo::mainHero->roleLoad ? FightInfo::mainHero->roleLoad->getIndex() : 0;
    auto list = GameInfo::roleList;
    // The same key as in Hero::followHero: main hero 2 with index 1 is "121".
    auto actor = list ? list->getValue("1" + std::to_string(mainId) + std::to_string(index)) : nullptr;
    // Only a standing hero or one already walking on its own takes the order, so a tap does not
    // break off a sprint or a steered move.
    if (!actor || (actor->status != RoleConst::NORMAL && actor->status != RoleConst::AUTO_MOVE)) return;

    // In the ground's coordinates, so the camera's scroll counts.
    const Point point = roleLayer->globalToLocal({pointer->stageX, pointer->stageY});
    RoleControl::roleMoveToTarget(actor, point, [actor] {
        // Checked when the callback runs, not at the tap: by then the fight may have ended or the
        // player may have taken over the hero.
        if (!statusIs(GameConst::START) || !actor->isRobot) return;
        auto hero = std::dynamic_pointer_cast<Hero>(actor);
        if (!hero) return;
        // Its AI starts again, as a first step that clearTid cancels.
        hero->scheduleAction(HERO_AI_RESTART_MS, [hero] { hero->doRobotAI(); });
    });
    addWayPoint(point);
}

void GameScene::addWayPoint(Point point) {
    auto record = ResInfo::getObjsList().getValue(ItemConst::RESID_WAY_POINT);
    if (!record) return;
    auto marker = GameEffect::create(record, false, PlayTypeConst::OVER_CLEAR);
    // Set after creation, so the marker plays at its own pace of one frame per 50 ms.
    marker->drawTimer->setPeriod(WAY_POINT_FRAME_MS);
    // The casts drop the fraction: a tap at y 200.7 puts the marker at 240.
    marker->setLocation(static_cast<int>(point.x), static_cast<int>(point.y + WAY_POINT_DROP));
    marker->addObj(roleLayer.get());
}

void GameScene::setOverEffect(int time) {
    // The size of the map layer's window once the camera has one, else of its pictures.
    const auto& window = mapLayer->clipRect();
    const double w = window ? window->width : mapLayer->width();
    const double h = window ? window->height : mapLayer->height();
    auto ground = qv::Shape::create();
    ground->graphics().beginFill(0xFFFFFF, 1);
    ground->graphics().drawRect(0, 0, w, h);
    ground->graphics().endFill();
    // In the item layer the white covers the map pictures but stays behind the actors, who remain
    // visible.
    itemLayer->addChild(ground);
    // Holds the shape, not the scene: the scene may be gone when it runs, and so may the
    // registry it reads then.
    qv::context().loop->callLater(time, [ground] {
        ground->removeFromParent();
        if (auto list = GameInfo::roleList)
            list->forEach([](const std::string&, std::shared_ptr<Character> actor) {
                // Animation delay and frame rate are set in the same callback that removes the
                // white, so all three change together.
                if (actor) actor->setAminaDelay(1);
            });
        FrameRateUtil::setFrameRate(MainConst::FPS);
    });
}

// Draws into the item layer, so the circle lies on the ground under the actors. loc is used as it
// is and must be in that layer's coordinates.
void GameScene::addAtkDistEffect(Point loc, int dist, int time) {
    auto circle = qv::Shape::create();
    circle->graphics().lineStyle(4, 0xFF0000, 0.3);
    circle->graphics().beginFill(0xFF0000, 0.1);
    // The reach is in skill units: a dist of 3 gives a radius of 3 times DIST_VECTOR.
    circle->graphics().drawCircle(loc.x, loc.y, dist * SkillConst::DIST_VECTOR);
    circle->graphics().endFill();
    itemLayer->addChild(circle);
    // Holds only the circle, so the timer may fire after the scene is gone.
    qv::context().loop->callLater(time, [circle] { circle->removeFromParent(); });
}
