#include "game/model/scene/RoleLayer.h"

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/control/MainControl.h"
#include "game/control/RoleControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/item/Item.h"
#include "game/model/record/TroopVO.h"
#include "game/model/role/Hero.h"
#include "game/model/role/Npc.h"
#include "game/view/BattleView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"

#include <string>

namespace {

constexpr int kPartySide = 1;
constexpr int kEnemySide = 3;

// The side's spawn list, or an empty one with the side's number when the load made none.
std::shared_ptr<StartLoad> sideList(int playerType) {
    if (LoadInfo::startLoadList)
        if (auto list = LoadInfo::startLoadList->getValue(playerType)) return list;
    return std::make_shared<StartLoad>(playerType == RoleConst::PLAYER ? kPartySide : kEnemySide, playerType);
}

std::shared_ptr<ResImgVO> sheetOf(const RoleLoadVO& record) {
    auto sheet = ResInfo::getResImgVO(std::to_string(record.getIcon()));
    if (!sheet)
        qv::log::diagnostic("unit " + std::to_string(record.getRoleId()) + " names sheet " +
                            std::to_string(record.getIcon()) + ", which has no record: not placed");
    return sheet;
}

// Sheets whose frame list has been joined with its second sheet's, by the joined list:
// a sheet finds its joined list and leaves it, until the frame cache is refilled.
HashMap<std::weak_ptr<FrameList>>& joinedLists() {
    static HashMap<std::weak_ptr<FrameList>> joined;
    return joined;
}

// A second sheet's frames continue the first sheet's list, so the row table reaches them.
void joinSecondSheet(const ResImgVO& sheet) {
    if (sheet.getId2() == 0) return;
    auto first = BitmapInfo::resBdList.getValue(sheet.getId());
    auto second = BitmapInfo::resBdList.getValue(sheet.getId2());
    if (!first || !second) return;
    auto& joined = joinedLists();
    if (auto done = joined.getValue(sheet.getId()).lock(); done && done == first) return;
    auto list = std::make_shared<FrameList>(*first);
    list->insert(list->end(), second->begin(), second->end());
    BitmapInfo::resBdList.put(sheet.getId(), list);
    joined.put(sheet.getId(), std::weak_ptr<FrameList>(list));
}

bool isProfilePartner(int roleId) {
    return UserInfo::userVO && UserInfo::userVO->getPartnerHeros().containsKey(roleId);
}

}  // namespace

std::shared_ptr<RoleLayer> RoleLayer::create() {
    auto layer = std::make_shared<RoleLayer>();
    layer->setMouseEnabled(false);
    return layer;
}

void RoleLayer::initGameRole() {
    GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
    GameInfo::itemList = std::make_shared<HashMap<std::shared_ptr<Item>>>();

    auto party = sideList(RoleConst::PLAYER);
    placingParty_ = true;
    for (const auto& record : FightControl::playerRoleList) addCharacter(party, record);
    placingParty_ = false;

    auto enemies = sideList(RoleConst::NPC);
    const auto& troop = GameInfo::currTroopVO;
    const auto& kinds = FightControl::npcRoleList;
    if (troop && !kinds.empty()) {
        for (int i = 0; i < troop->getSceneCount(); ++i) {
            // Every distinct kind is equally likely; a kind drawn again is moved and renumbered
            // for its new enemy, the one placed before keeps its point and key.
            const auto& record = kinds[static_cast<std::size_t>(
                MyNumberUtil::randRange(0, static_cast<double>(kinds.size()) - 1))];
            if (!record) continue;
            record->setLocX(MyNumberUtil::randRange(NPC_START_X_MIN, MapConst::SIDE_W + 200));
            record->setLocY(MyNumberUtil::randRange(MapConst::BG_H + MapConst::MOVE_PADDING_T, MapConst::SIDE_H));
            addCharacter(enemies, record);
        }
    }
    if (troop && GameInfo::currScene == troop->getSceneCount()) {
        auto hud = BattleView::hud();
        for (const auto& boss : FightControl::bossRoleList) {
            if (!boss) continue;
            boss->setLocX(BOSS_X);
            boss->setLocY(BOSS_Y);
            addCharacter(enemies, boss);
            if (hud) hud->addBossHpView(boss);
        }
    }
    // Walk-ins that ended (or were refused) while the party was being placed.
    startWhenAllArrived();
}

void RoleLayer::initMainRole() {
    GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
    auto party = sideList(RoleConst::PLAYER);
    for (const auto& record : MainControl::playerRoleList) addCharacter(party, record);
    RoleControl::resetRoleListIndex();
}

void RoleLayer::addCharacter(const std::shared_ptr<StartLoad>& list, const std::shared_ptr<RoleLoadVO>& record) {
    if (!list || !record) return;
    auto sheet = sheetOf(*record);
    if (!sheet) return;
    joinSecondSheet(*sheet);

    if (list->getPlayerType() == RoleConst::PLAYER) {
        auto hero = Hero::create(record, *sheet, RoleConst::RIGHT, RoleConst::PLAYER);
        hero->playerID = static_cast<int>(list->getUnitId());
        addChild(hero);
        hero->setLocation(0, record->getLocY());
        if (!FightInfo::partnerHero && isProfilePartner(record->getRoleId())) FightInfo::partnerHero = hero;
        registerActor(*list, *record, hero);
        if (ViewManager::currViewName == ViewConst::VIEW_GAME) ++partyPlaced_;
        std::weak_ptr<RoleLayer> layer = std::static_pointer_cast<RoleLayer>(shared_from_this());
        const Point start{static_cast<double>(record->getLocX()), static_cast<double>(record->getLocY())};
        auto arrived = [layer, hero] {
            if (auto self = layer.lock()) self->onArrival(hero);
        };
        // A start point the walk refuses counts as reached at once.
        if (!RoleControl::roleMoveToTarget(hero, start, arrived)) arrived();
        return;
    }

    ++FightControl::roleRefCount;
    record->setIndex(FightControl::roleRefCount);
    auto npc = Npc::create(record, *sheet, RoleConst::LEFT, RoleConst::NPC);
    npc->playerID = static_cast<int>(list->getUnitId());
    addChild(npc);
    npc->direction(RoleConst::LEFT);
    npc->setLocation(record->getLocX(), record->getLocY());
    registerActor(*list, *record, npc);
    // The first step of its AI chain, cancellable like every later one.
    npc->scheduleAction(NPC_FIRST_AI_MS, [npc] { npc->doNpcAI(); });
}

void RoleLayer::addHero(const std::shared_ptr<StartLoad>& list, const std::shared_ptr<RoleLoadVO>& record, Point point) {
    if (!list || !record) return;
    auto sheet = sheetOf(*record);
    if (!sheet) return;
    auto hero = Hero::create(record, *sheet, RoleConst::RIGHT, RoleConst::PLAYER);
    hero->playerID = static_cast<int>(list->getUnitId());
    addChild(hero);
    hero->setLocation(static_cast<int>(point.x), static_cast<int>(point.y));
    registerActor(*list, *record, hero);
}

void RoleLayer::registerActor(const StartLoad& list, const RoleLoadVO& record, const std::shared_ptr<Character>& actor) {
    actor->objKey = list.keyOf(record);
    if (GameInfo::roleList) GameInfo::roleList->put(actor->objKey, actor);
    qv::log::step("spawn " + actor->objKey);
}

void RoleLayer::onArrival(const std::shared_ptr<Hero>& hero) {
    // A hero cleared on its way (the scene was cleared) has not arrived.
    if (!hero || hero->status == RoleConst::DIE) return;
    if (ViewManager::currViewName == ViewConst::VIEW_MAIN) {
        FightInfo::gameStatus = GameConst::END;
        return;
    }
    if (ViewManager::currViewName != ViewConst::VIEW_GAME) return;
    ++endCount;
    startWhenAllArrived();
}

void RoleLayer::startWhenAllArrived() {
    if (placingParty_ || started_ || ViewManager::currViewName != ViewConst::VIEW_GAME) return;
    // With no hero placed at all (every sheet missing) there is nobody to fight with.
    if (partyPlaced_ == 0 || endCount < partyPlaced_) return;
    started_ = true;
    FightInfo::gameStatus = GameConst::START;
    ViewManager::showWin(ViewConst::VIEW_DIALOGUE);
}
