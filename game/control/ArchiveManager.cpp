/*
 * Moves the player's progress between the static game state and the local store. Saving and
 * loading handle the same seven names, with profile_format converting the structured values on the
 * way. A save changes the store in memory first and then flushes it, undoing the change if the
 * flush fails. Saving, and loading from a store with data, need UserInfo::userVO to exist already.
 * A reset clears the store before it returns the game state to its starting values.
 */
#include "game/control/ArchiveManager.h"

#include "engine/conf/MapConst.h"
#include "game/control/archive/ProfileFormat.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

#include <array>
#include <optional>

namespace {

using Json = qv::Store::Value;

// The names that a failed save puts back. A value added to saveArchive must be listed here too,
// with both array sizes raised, or its unsaved content would stay in the store.
const std::array<const char*, 7> kNames{ArchiveManager::LEVEL_OPEN_ID,  ArchiveManager::HARD_LEVEL_OPEN_ID,
                                        ArchiveManager::LEVEL_STAT_SET, ArchiveManager::HARD_LEVEL_STAT_SET,
                                        ArchiveManager::ITEM_STAT_SET,  ArchiveManager::USER_VO,
                                        ArchiveManager::BUY_EQUIP_LIST};

qv::Store* store() { return qv::context().store; }

}  // namespace

bool ArchiveManager::checkHasArchive() { return store() && !store()->empty(); }

bool ArchiveManager::saveArchive() {
    qv::Store* s = store();
    if (!s) {
        qv::log::diagnostic("profile not saved: no store");
        return false;
    }
    // What the store held, so a failed write leaves it saying what the file says.
    std::array<std::optional<Json>, 7> before;
    // Taken before the first set, since the sets below overwrite these values.
    for (std::size_t i = 0; i < kNames.size(); ++i) before[i] = s->get(kNames[i]);

    s->set(LEVEL_OPEN_ID, GameInfo::levelOpenId);
    s->set(HARD_LEVEL_OPEN_ID, GameInfo::hardLevelOpenId);
    s->set(LEVEL_STAT_SET, GameInfo::levelStatSet);
    s->set(HARD_LEVEL_STAT_SET, GameInfo::hardLevelStatSet);
    s->set(ITEM_STAT_SET, GameInfo::getItemStatSet());
    s->set(USER_VO, profile_format::toJson(*UserInfo::userVO));
    s->set(BUY_EQUIP_LIST, profile_format::idSetToJson(UserInfo::buyEquipList));
    if (s->flush()) {
        qv::log::step("profile saved");
        return true;
    }

    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // A name that was absent is removed again, not stored as an empty value, so a failed first
        // save adds no names to the store.
        if (before[i]) s->set(kNames[i], *before[i]);
        else s->remove(kNames[i]);
    }
    qv::log::diagnostic("profile not saved, the last saved one is kept: " + s->lastError());
    return false;
}

void ArchiveManager::loadArchive() {
    if (checkHasArchive()) {
        qv::Store& s = *store();
        // The results are kept in locals because the readers below take pointers to them, with a
        // null pointer for an absent name.
        const auto value = [&](const char* name) { return s.get(name); };
        const auto levelOpen = value(LEVEL_OPEN_ID);
        const auto hardOpen = value(HARD_LEVEL_OPEN_ID);
        const auto stats = value(LEVEL_STAT_SET);
        const auto hardStats = value(HARD_LEVEL_STAT_SET);
        const auto items = value(ITEM_STAT_SET);
        const auto owned = value(BUY_EQUIP_LIST);
        const auto user = value(USER_VO);
        GameInfo::levelOpenId = profile_format::readOpenId(levelOpen ? &*levelOpen : nullptr, LEVEL_OPEN_ID);
        GameInfo::hardLevelOpenId = profile_format::readOpenId(hardOpen ? &*hardOpen : nullptr, HARD_LEVEL_OPEN_ID);
        GameInfo::levelStatSet = profile_format::readRecord(stats ? &*stats : nullptr, LEVEL_STAT_SET);
        GameInfo::hardLevelStatSet = profile_format::readRecord(hardStats ? &*hardStats : nullptr, HARD_LEVEL_STAT_SET);
        GameInfo::setItemStatSet(profile_format::readRecord(items ? &*items : nullptr, ITEM_STAT_SET));
        UserInfo::buyEquipList = profile_format::readIdSet(owned ? &*owned : nullptr, BUY_EQUIP_LIST);
        // A missing user record is restored from an empty object, so restore runs on either path.
        profile_format::restore(*UserInfo::userVO, user ? *user : Json::object());
        qv::log::step("profile loaded");
    } else {
        // With nothing stored, the values already in memory stay as they are.
        qv::log::step("profile new");
    }
    GameInfo::setLevelStatSet();
}

void ArchiveManager::delArchive() {
    if (!checkHasArchive()) return;
    qv::log::step("profile reset");
    store()->clear();
    // The cleared store reaches the file at once, so the reset survives a restart.
    if (!store()->flush()) qv::log::diagnostic("reset not written: " + store()->lastError());
    // The state in memory is reset even when the flush above failed. Both modes start again with
    // stage id 1 and empty result records.
    GameInfo::levelOpenId = 1;
    GameInfo::hardLevelOpenId = 1;
    GameInfo::levelStatSet = Json::object();
    GameInfo::hardLevelStatSet = Json::object();
    GameInfo::setItemStatSet(Json::object());
    // What the application's initUserInfo does, without reaching up to the application.
    UserInfo::initUserVO();
    MapConst::init();
    UserInfo::buyEquipList.clear();
    // The stage records are changed in place, not replaced, so other holders of a record see the
    // reset too. Empty slots are skipped.
    ResInfo::getTroopList().forEach([](const std::string&, std::shared_ptr<TroopVO>& troop) {
        if (!troop) return;
        troop->setEvaluate(0);
        troop->setScore(0);
        troop->setIsOpen(false);
    });
}
