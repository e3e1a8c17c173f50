// GameControl's registries: clearing the party, the pick-ups and the whole battle, the
// victory clean-up, the drop of a defeated enemy and the partners' following in the menu.

#include "game/control/GameControl.h"

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/ItemConst.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/utils/CommonUtil.h"
#include "engine/utils/MyNumberUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/control/RoleControl.h"
#include "game/control/SkillControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/item/Item.h"
#include "game/model/role/Hero.h"
#include "game/view/BattleView.h"
#include "game/view/game/GameView.h"
#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace {

// Takes a battle apart, wholly or in pieces, and handles what falls from a defeated enemy. The
// actors and pick-ups live in two shared registries, GameInfo::roleList and GameInfo::itemList,
// and these methods end the entries first and drop the registry afterwards. A scene change uses
// only clearHeros and clearItems, while leaving the battle goes through clearGameMemory, which
// also gives up the loaded data.
constexpr int kDropChance = 3;   // one roll in three drops something
constexpr int kCoinRolls = 8;    // of ten: a coin, else a bottle
constexpr int kCoinOutOf = 10;

// Only the actor's own entry: a later actor may carry the key.
void removeEntry(HashMap<std::shared_ptr<Character>>& list, const Character& actor) {
    if (list.getValue(actor.objKey).get() == &actor) list.remove(actor.objKey);
}

}  // namespace

// Every actor in the registry is cleared, enemies included, not just the party. The two hero
// pointers go as well, so code that runs before the next scene is filled finds them null.
void GameControl::clearHeros() {
    if (auto list = GameInfo::roleList)
        list->forEach([](const std::string&, const std::shared_ptr<Character>& actor) {
            if (actor) actor->clearCharacter();
        });
    GameInfo::roleList.reset();
    FightInfo::mainHero.reset();
    FightInfo::partnerHero.reset();
}

void GameControl::clearItems() {
    if (auto list = GameInfo::itemList) {
        for (const auto& key : list->getKeys()) {
            if (auto item = list->getValue(key)) item->clearObject();
            list->remove(key);
        }
    }
    GameInfo::itemList.reset();
}

void GameControl::clearCharacter(const std::shared_ptr<Character>& actor) {
    if (auto list = GameInfo::roleList; list && actor) removeEntry(*list, *actor);
}

// The registries are emptied before the view's display list and the loaded resources go.
// addNpcToScene places nobody once startLoadList is null, so a further battle needs a fresh load.
void GameControl::clearGameMemory() {
    clearHeros();
    clearItems();
    if (auto view = BattleView::view()) SceneUtil::clearDisplayList(view.get());
    BitmapInfo::clearResBd();
    LoadInfo::startLoadList.reset();
    LoadInfo::sceneMaps.reset();
    SkillControl::joyObj.reset();
    FightControl::dispose();
}

void GameControl::npcsDie() {
    // The enemies present now: a death may place a replacement (not any more, see
    // addNpcToScene) or end others, and each is looked at again at its turn.
    FightControl::replacementsStopped = true;
    // Holding the pointers here keeps each enemy alive through the second loop, even when an
    // earlier death has taken it out of the registry.
    std::vector<std::shared_ptr<Character>> enemies;
    forEachHeld(GameInfo::roleList, [&](const std::string&, const std::shared_ptr<Character>& actor) {
        if (actor && actor->type == RoleConst::NPC && actor->status != RoleConst::DIE) enemies.push_back(actor);
    });
    for (const auto& enemy : enemies) {
        // With three enemies listed, if the first one's death also ends the second, the second is
        // skipped and doDie does not run on it twice.
        if (enemy->status == RoleConst::DIE) continue;
        enemy->doDie();
        clearCharacter(enemy);
    }
}

// Of 30 calls about 10 pass the first roll; of those about 8 give a coin and 2 a bottle, split
// evenly between RESID_HP and RESID_MP.
void GameControl::addGameItem(Point point) {
    if (MyNumberUtil::randRange(1, kDropChance) != 1) return;
    int id = ItemConst::RESID_COIN;
    if (MyNumberUtil::randRange(1, kCoinOutOf) > kCoinRolls)
        id = MyNumberUtil::randRange(1, 2) == 1 ? ItemConst::RESID_HP : ItemConst::RESID_MP;
    auto record = ResInfo::getObjsList().getValue(id);
    if (!record) {
        qv::log::diagnostic("objs.xml has no record " + std::to_string(id) + " for a pick-up: nothing dropped");
        return;
    }
    auto item = Item::create(record, true, PlayTypeConst::LOOP_YES);
    // The cast cuts off the fraction, so a point at 120.7 places the item at 120.
    item->setLocation(static_cast<int>(point.x), static_cast<int>(point.y));
    item->addItem();
    const auto items = RoleControl::getItemDisplayList();
    std::vector<std::shared_ptr<qv::DisplayObject>> objects(items.begin(), items.end());
    CommonUtil::displayListSort(&objects);
}

void GameControl::partnerFollowHero() {
    if (ViewManager::currViewName != ViewConst::VIEW_MAIN || !GameInfo::roleList) return;
    forEachHeld(GameInfo::roleList, [](const std::string&, const std::shared_ptr<Character>& actor) {
        if (!actor || actor->type != RoleConst::PLAYER || actor->status == RoleConst::DIE) return;
        // This runs for every living party member, the main hero too; only those listed as
        // partners in the profile go on to follow.
        actor->clearTid();
        if (actor->roleVO && UserInfo::userVO->getPartnerHeros().containsKey(actor->roleVO->getRoleId()))
            if (auto hero = std::dynamic_pointer_cast<Hero>(actor)) hero->followHero();
    });
}
