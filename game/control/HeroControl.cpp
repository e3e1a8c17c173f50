/*
 * Applies the player's purchases and level records to the profile in UserInfo::userVO, with prices
 * and unit data taken from ResInfo. A purchase looks up the record, compares the gold, changes the
 * profile, pays and saves, and the hero screen is refreshed along the way if it is there. A
 * refused purchase ends before any gold is taken. Records and skill levels are created on first
 * reading, so even the lookups can write to the profile, and userVO must be set before they are
 * called.
 */
#include "game/control/HeroControl.h"

#include "engine/conf/MainConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIAlert.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/ViewConst.h"
#include "game/control/ArchiveManager.h"
#include "game/control/SkillControl.h"
#include "game/view/hero/HeroView.h"
#include "game/view/hero/SkillInfoBox.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace {
// Null when getView gives null or a view of another type, so the purchases below also work without
// the hero screen.
std::shared_ptr<HeroView> heroView() {
    return std::dynamic_pointer_cast<HeroView>(ViewManager::getView(ViewConst::VIEW_HERO));
}
}  // namespace

void HeroControl::showGoldBox(int releaseType) {
    if (releaseType == 1) {
        UIAlert::show(ResourceUtil::getLanguageStr("MSG_GOLD_INADEQUATE"), 1,
                      [] { ViewManager::showWin(ViewConst::WIN_STORE, true); });
    } else {
        UIAlert::show(ResourceUtil::getLanguageStr("MSG_GOLD_INADEQUATE2"));
    }
}

void HeroControl::payGold(int price) {
    UserVO& user = *UserInfo::userVO;
    // The subtraction is done in 64 bits because a negative price adds gold: 2,147,483,000 less
    // -1,000 is 2,147,484,000, stored as 2,147,483,647. There is no lower clamp; callers must have
    // checked that the gold covers the price.
    const std::int64_t left = static_cast<std::int64_t>(user.getGold()) - price;
    user.setGold(static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max())));
}

void HeroControl::unlockHero(int roleId) {
    const auto unit = ResInfo::getRoleVOList().getValue(roleId);
    if (!unit) return;  // the panel offers units of the data only
    // Gold equal to the price is enough and leaves 0.
    if (UserInfo::userVO->getGold() < unit->getPrice()) {
        showGoldBox();
        return;
    }
    // The unlock and the payment both come before saveArchive, so the save is made after the whole
    // purchase, not between its halves.
    UserInfo::userVO->getUnlockHeros().put(roleId, roleId);
    payGold(unit->getPrice());
    auto view = heroView();
    if (view) view->setUserGold();
    qv::log::step("hero " + std::to_string(roleId) + " bought");
    ArchiveManager::saveArchive();
    if (view) view->resetHeroList();
    UIAlert::showPopMsg(ResourceUtil::getLanguageStr("MSG_UNLOCK_SUCCESS"));
}

void HeroControl::levelUpSkill(int roleId, int skillId) {
    const auto skill = ResInfo::getSkillInfoList().getValue(skillId);
    if (!skill) return;
    const std::string key = skillLevelKey(roleId, skillId);
    const int level = getHeroSkillLv(key);
    // Reading the cap also makes the hero's record if there is none. The raise is refused once the
    // levels are equal: at hero level 5 a skill goes from 4 to 5 and then stops.
    if (level >= getHeroInfo(roleId)->lv) {
        UIAlert::show(ResourceUtil::getLanguageStr("MSG_NOT_UPGRADE_SKILL"));
        return;
    }
    // Priced by the level before the raise: a levelUpCast of 100 at level 3 costs 300.
    const int price = getLevelUpUseGlod(skill->getLevelUpCast(), level);
    if (UserInfo::userVO->getGold() < price) {
        showGoldBox();
        return;
    }
    setHeroSkillLv(key, level + 1);
    payGold(price);
    auto view = heroView();
    if (view) view->setUserGold();
    qv::log::step("skill " + std::to_string(roleId) + " " + std::to_string(skillId) + " level " + std::to_string(level + 1));
    ArchiveManager::saveArchive();
    if (view && view->skillInfoBox)
        view->skillInfoBox->setSkillInfo(SkillControl::getSkillType(view->skillInfoBox->roleVO().get(), skillId));
}

void HeroControl::addPartnerHero(int roleId) {
    auto& partners = UserInfo::userVO->getPartnerHeros();
    if (partners.containsKey(roleId)) return;
    partners.put(roleId, roleId);
    qv::log::step("hero " + std::to_string(roleId) + " joins the party");
}

std::shared_ptr<HeroInfoVO> HeroControl::getHeroInfo(int roleId) {
    auto& records = UserInfo::userVO->getHerosInfoSet();
    // The stored record itself is handed out, not a copy, which is how setHeroInfo changes the
    // profile without a second put.
    if (auto found = records.getValue(roleId)) return found;
    auto made = std::make_shared<HeroInfoVO>(HeroInfoVO{roleId, 1, 0});
    records.put(roleId, made);
    return made;
}

void HeroControl::setHeroInfo(int roleId, int lv, int exp) {
    auto record = getHeroInfo(roleId);
    record->lv = lv;
    record->exp = exp;
}

int HeroControl::getHeroSkillLv(const std::string& key) {
    auto& levels = UserInfo::userVO->getSkillLevelSet();
    int level = levels.getValue(key);
    if (level == 0) {
        level = 1;
        levels.put(key, level);
    }
    return level;
}

void HeroControl::setHeroSkillLv(const std::string& key, int level) { UserInfo::userVO->getSkillLevelSet().put(key, level); }

int HeroControl::getLevelUpUseGlod(int levelUpCast, int level) {
    // The product of two ints fits in 64 bits, so it can be compared before narrowing: 50,000 ×
    // 50,000 is 2,500,000,000 and returns 2,147,483,647.
    const std::int64_t price = static_cast<std::int64_t>(levelUpCast) * level;
    if (price > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (price < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(price);
}

std::vector<std::shared_ptr<RoleVO>> HeroControl::getHeroList() {
    std::vector<std::shared_ptr<RoleVO>> unlocked;
    std::vector<std::shared_ptr<RoleVO>> locked;
    auto& unlockHeros = UserInfo::userVO->getUnlockHeros();
    ResInfo::getRoleVOList().forEach([&](const std::string& key, std::shared_ptr<RoleVO>& unit) {
        if (!unit) return;
        (unlockHeros.find(key) ? unlocked : locked).push_back(unit);
    });
    // The two groups are sorted apart and joined afterwards; one sort over the joined list would
    // mix locked units in among the unlocked ones.
    sortUnLockLvHeros(unlocked);
    sortUnLockLvHeros(locked);
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    return unlocked;
}

std::vector<std::shared_ptr<RoleVO>>& HeroControl::sortUnLockLvHeros(std::vector<std::shared_ptr<RoleVO>>& list) {
    // Levels 3, 3, 1 show why ties can move: the 1 changes places with the first 3, which lands
    // behind the second. A stable sort would give another order.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (list[i]->getUnlockLv() > list[j]->getUnlockLv()) std::swap(list[i], list[j]);
    return list;
}

std::string HeroControl::getHeroArmsName(int arms) {
    static const char* const keys[] = {"TXT_NONE", "TXT_ARMS_WARRIOR", "TXT_ARMS_MASTER", "TXT_ARMS_PRIEST",
                                       "TXT_ARMS_ASSASSIN", "TXT_ARMS_HUNTER"};
    // The bound is the last index of keys, so a new entry needs both changed. Values outside give
    // an empty string.
    if (arms < 0 || arms > 5) return {};
    return ResourceUtil::getLanguageStr(keys[arms]);
}

std::string HeroControl::getHeroRaceName(int race) {
    static const char* const keys[] = {"TXT_NONE", "TXT_RACE_HUMAN", "TXT_RACE_TEMPLAR", "TXT_RACE_UNDEAD",
                                       "TXT_RACE_FORT", "TXT_RACE_INFERNO", "TXT_RACE_DRAGON"};
    // As for arms, the bound must follow the length of the table, here indices 0 to 6.
    if (race < 0 || race > 6) return {};
    return ResourceUtil::getLanguageStr(keys[race]);
}
