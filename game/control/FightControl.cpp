/*
 * Turns the profile and a troop into two StartLoad groups, one per side, for the battle to spawn
 * from. initLoadInfo first clears the counters and lists, then builds the party, then the enemies,
 * and last takes the armed items. Each record goes into its group and also into one of the static
 * lists that later steps look up. A unit id without a record is logged and skipped, so the rest of
 * the side is still built.
 */
#include "game/control/FightControl.h"

#include "engine/conf/RoleConst.h"
#include "engine/utils/NumberCut.h"
#include "game/control/ArchiveManager.h"
#include "game/control/HeroControl.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/record/TroopVO.h"
#include "platform/core/Log.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace {

constexpr int PARTY_SIDE = 1;
constexpr int ENEMY_SIDE = 3;

// The main hero, then the partners in the order they joined.
std::vector<int> partyIds(UserVO& user) {
    std::vector<int> ids{user.getMainHero()};
    for (int id : user.getPartnerHeros().getValues()) ids.push_back(id);
    return ids;
}

// Takes every armed item out of the armed set; true when it took any.
bool takeArmedItems(std::vector<int>& into) {
    nlohmann::ordered_json& armed = GameInfo::getItemStatSet();
    bool took = false;
    for (const auto& [key, value] : armed.items()) {
        int id = 0;
        const auto result = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key must be a number: "12x" parses as 12 but stops early and is not passed on.
        // It still counts as taken, since the set is emptied below.
        if (result.ec == std::errc() && result.ptr == key.data() + key.size()) into.push_back(id);
        took = true;
    }
    // Emptied only after the loop, which iterates over this same object.
    armed = nlohmann::ordered_json::object();
    return took;
}

}  // namespace

void FightControl::initLoadInfo(const TroopVO& troop) {
    UserVO& user = *UserInfo::userVO;
    GameInfo::currScene = 1;
    roleRefCount = objRefCount = bossDieCount = 0;
    LoadInfo::startLoadList = std::make_shared<HashMap<std::shared_ptr<StartLoad>>>();
    playerRoleList.clear();
    npcRoleList.clear();
    bossRoleList.clear();
    // Only this battle's armed items: what an earlier battle used up does not carry over.
    itemUseStat.clear();

    auto party = std::make_shared<StartLoad>(PARTY_SIDE, RoleConst::PLAYER);
    for (int roleId : partyIds(user)) {
        auto hero = ResInfo::getRoleVOList().getValue(roleId);
        if (!hero) {
            qv::log::diagnostic("party member " + std::to_string(roleId) + " has no unit record: left out");
            continue;
        }
        // Those kept are numbered without gaps, so the first of them leads the party.
        const int index = static_cast<int>(playerRoleList.size());
        // Held in 64 bits so that the products below cannot overflow before the clamp. Level 3
        // adds 300 health and 60 magic.
        const std::int64_t lv = HeroControl::getHeroInfo(roleId)->lv;
        // Levels come from the profile and stats from the data: sums saturate.
        const int hp = NumberCut::clampToInt(std::int64_t{user.getHp()} + hero->getHp() + lv * 100);
        const int mp = NumberCut::clampToInt(std::int64_t{user.getMp()} + hero->getMag() + lv * 20);
        const int speed = NumberCut::clampToInt(std::int64_t{user.getSpeed()} + hero->getSpd());
        auto record = RoleLoadVO::createRoleLoadVO(index, hero->getRoleId(), hero->getRoleName(), hero->getIcon(),
                                                   hero->getResId(), static_cast<int>(lv), hp, mp, 0, HERO_START_X,
                                                   HERO_START_Y + HERO_ROW_GAP * index, speed, RoleConst::UNIT_NORMAL);
        party->add(record);
        // The record's place here equals its index, which resurrectionHero relies on when it looks
        // a fallen hero up.
        playerRoleList.push_back(record);
    }
    LoadInfo::startLoadList->put(RoleConst::PLAYER, party);

    auto enemies = std::make_shared<StartLoad>(ENEMY_SIDE, RoleConst::NPC);
    if (const auto& units = troop.getUnitList()) {
        for (const auto& unit : units->getValues()) {
            if (!unit) continue;
            auto role = ResInfo::getRoleVOList().getValue(unit->getId());
            if (!role) {
                qv::log::diagnostic("enemy " + std::to_string(unit->getId()) + " has no unit record: left out");
                continue;
            }
            // Magic grows by 100 per troop level, so a level 3 troop adds 300 to the unit's own.
            auto record = RoleLoadVO::createRoleLoadVO(
                roleRefCount, role->getRoleId(), role->getRoleName(), role->getIcon(), role->getResId(), role->getLv(),
                ValueCalcControl::getNpcHpValue(unit->getType(), *role, troop.getLevel()),
                NumberCut::clampToInt(std::int64_t{role->getMag()} + std::int64_t{troop.getLevel()} * 100), 0, NPC_START,
                NPC_START, role->getSpd(), unit->getType());
            if (unit->getType() == RoleConst::UNIT_BOSS) {
                // Bosses get one point more speed than their unit record says, and a list of their
                // own.
                record->setSpeed(NumberCut::clampToInt(std::int64_t{record->getSpeed()} + 1));
                bossRoleList.push_back(record);
            } else {
                npcRoleList.push_back(record);
            }
            enemies->add(record);
        }
    }
    // Put in even when the troop has no units, so a lookup of this side finds an empty group, not
    // a missing one.
    LoadInfo::startLoadList->put(RoleConst::NPC, enemies);

    UserInfo::rewardVO = std::make_shared<RewardVO>();
    // takeArmedItems empties the set before it returns, so the save comes after the change; with
    // nothing armed no save is made.
    if (takeArmedItems(itemUseStat)) ArchiveManager::saveArchive();
}

void FightControl::dispose() {
    ++sceneSerial;
    replacementsStopped = false;
    // resurrectionHero tests this list and diePlayerList, so a late answer to its box returns
    // before any gold is taken.
    playerRoleList.clear();
    npcRoleList.clear();
    bossRoleList.clear();
    diePlayerList.reset();
}

