// Pick-ups, depth order, view culling and the camera of RoleControl: the heartbeat's and
// the driver's share.

#include "game/control/RoleControl.h"

#include "engine/conf/MainConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/utils/CommonUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/control/CameraScroll.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/item/Item.h"
#include "game/model/role/Hero.h"
#include "game/model/scene/GameScene.h"
#include "game/view/BattleView.h"

void RoleControl::checkItemDist(const std::shared_ptr<Character>& role) {
    if (!role) return;
    // Gliding is read from actionStatus, apart from status, so a role gliding in some other status
    // collects too. A standing role takes nothing.
    const bool moving = role->status == RoleConst::MOVE || role->status == RoleConst::SPRINT ||
                        role->status == RoleConst::AUTO_MOVE || role->actionStatus == RoleConst::ACTION_GLIDE;
    auto items = GameInfo::itemList;
    if (!moving || !items) return;
    // Taking an item removes it from the registry while this walks it.
    items->forEach([&](const std::string&, std::shared_ptr<Item> item) {
        // The item is passed by value, which keeps it alive while removeItem takes it out of the
        // registry. At exactly 100 px it stays.
        if (item && SceneUtil::getDist(role->position(), Point{item->x(), item->y()}) < ITEM_REACH)
            item->removeItem(role);
    });
}

// Returns a separate list, so callers can loop over it while roles join or leave the registry.
std::vector<std::shared_ptr<Character>> RoleControl::getMapDisplayList() {
    if (!GameInfo::roleList) return {};
    return GameInfo::roleList->getValues();
}

std::vector<std::shared_ptr<Item>> RoleControl::getItemDisplayList() {
    if (!GameInfo::itemList) return {};
    return GameInfo::itemList->getValues();
}

void RoleControl::resetRoleListIndex() {
    const auto roles = getMapDisplayList();
    // The sort works on display objects, hence this converted copy; the registry keeps its own
    // order.
    std::vector<std::shared_ptr<qv::DisplayObject>> objects(roles.begin(), roles.end());
    CommonUtil::displayListSort(&objects);
}

void RoleControl::checkPlayerView() {
    // A radius around the view centre, based on the screen's width in both directions: a width of
    // 960 would give 580. An object exactly at the limit stays visible.
    const double limit = MainConst::APP_WIDTH / 2.0 + VIEW_MARGIN;
    const Point centre = FightInfo::sceneCenterLoc;
    auto near = [&](const qv::DisplayObject& object) {
        return SceneUtil::getDist(Point{object.x(), object.y()}, centre) <= limit;
    };
    // Through GameObject's own setVisible, so a hidden object's animation stops.
    if (const auto main = FightInfo::mainHero) {
        for (const auto& role : getMapDisplayList())
            if (role && role != main) role->setVisible(near(*role));
    }
    for (const auto& item : getItemDisplayList())
        if (item) item->setVisible(near(*item));
}

void RoleControl::setRoleCenter(const std::shared_ptr<Character>& role) {
    if (!role) return;
    auto scene = BattleView::scene();
    if (!scene) return;
    // The figure container's own vertical offset is passed apart from the role's position, as 0
    // when there is no container.
    CameraScroll::centreOn(*scene, role->position(), role->animaContainer ? role->animaContainer->y() : 0);
}
