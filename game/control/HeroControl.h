#pragma once
// The rules of the player's heroes: the per-hero level records and skill levels that the
// profile keeps, unlocking a hero, upgrading a skill, the order of the hero list and the
// texts of arms and race.

#include "engine/conf/MainConst.h"
#include "game/model/record/HeroInfoVO.h"
#include "game/model/record/RoleVO.h"

#include <memory>
#include <string>
#include <vector>

class HeroControl {
public:
    // Unlocks the hero for its price, or shows the gold box and changes nothing. It does
    // not test whether the hero is unlocked already: the panel offers it only for one that is not.
    static void unlockHero(int roleId);
    // Raises the skill one level for levelUpCast × its level, up to the hero's level;
    // otherwise shows why and changes nothing. A skill without a record does nothing.
    static void levelUpSkill(int roleId, int skillId);
    // The one way a unit joins the profile's partner set; one already in it stays where it
    // is. Whether it may join (not the main hero, at most two partners) is the caller's rule.
    static void addPartnerHero(int roleId);

    // The hero's record, made at level 1 with 0 experience and stored when missing.
    static std::shared_ptr<HeroInfoVO> getHeroInfo(int roleId);
    // Copies level and experience into the record of roleId (made if missing).
    static void setHeroInfo(int roleId, int lv, int exp);
    static void setHeroInfo(const RoleVO& info) { setHeroInfo(info.getRoleId(), info.getLv(), info.getExp()); }

    // The key of a hero's skill level: both ids in decimal, nothing between.
    static std::string skillLevelKey(int roleId, int skillId) { return std::to_string(roleId) + std::to_string(skillId); }
    // At least 1; a missing or 0 level reads 1 and stores it.
    static int getHeroSkillLv(const std::string& key);
    static void setHeroSkillLv(const std::string& key, int level);
    // levelUpCast × level, clamped to the int range.
    static int getLevelUpUseGlod(int levelUpCast, int level);

    // Unlocked units first, then the rest, each sorted by unlock level.
    static std::vector<std::shared_ptr<RoleVO>> getHeroList();
    // The exchange sort the hero screens rely on (equal levels may change places).
    static std::vector<std::shared_ptr<RoleVO>>& sortUnLockLvHeros(std::vector<std::shared_ptr<RoleVO>>& list);

    static std::string getHeroArmsName(int arms);
    static std::string getHeroRaceName(int race);

    // The edition's box when gold runs short: in the free edition Yes opens the store.
    static void showGoldBox(int releaseType = MainConst::releaseType);

private:
    static void payGold(int price);
};
