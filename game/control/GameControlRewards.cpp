// GameControl's settlement of a stage and the party's experience.

#include "game/control/GameControl.h"

#include "engine/conf/ItemConst.h"
#include "engine/utils/NumberCut.h"
#include "game/constant/GameConst.h"
#include "game/control/EquipControl.h"
#include "game/control/FightControl.h"
#include "game/control/HeroControl.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/record/RoleVO.h"
#include "game/model/record/TroopVO.h"
#include "game/model/role/Hero.h"
#include "game/view/BattleView.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <string>

namespace {

constexpr int kFirstUnlockStage = 2;   // opened by the first win of stage 1
constexpr int kSecondUnlockStage = 5;  // opened by the first win of stage 4
constexpr int kFirstUnlockHero = 11000002;
constexpr int kSecondUnlockHero = 11000008;
constexpr int kMostPartners = 2;
constexpr int kGoldPerLevel = 60;
constexpr int kExpPerKill = 10;

int add(int a, std::int64_t b) { return NumberCut::clampToInt(std::int64_t{a} + b); }

struct Gained {
    int exp, nextLvExp, lv;
};

// The hero's record takes the amount through the level rule of a unit record.
Gained gainExperience(int roleId, int amount) {
    const auto record = HeroControl::getHeroInfo(roleId);
    RoleVO hero;
    hero.setRoleId(roleId);
    hero.setLv(record->lv);
    hero.setExp(record->exp);
    hero.setExp(add(hero.getExp(), amount));
    HeroControl::setHeroInfo(hero);
    return {hero.getExp(), hero.getNextLvExp(), hero.getLv()};
}

// The partners of this battle's party: its spawn records other than the main hero's. A
// restart keeps the party of the load even when a win has added a partner to the profile.
int battlePartnerCount() {
    const int mainId = UserInfo::userVO->getMainHero();
    int count = 0;
    for (const auto& record : FightControl::playerRoleList)
        if (record && record->getRoleId() != mainId) ++count;
    return count;
}

// The whole party stands at the end (or it has no partner to lose).
bool partyStands() {
    const int partners = battlePartnerCount();
    return partners == 0 || GameInfo::getCurrBattleHeroCount() - partners == 1;
}

int hpPercent() {
    const auto& hero = FightInfo::mainHero;
    if (!hero || !hero->roleVO || hero->roleVO->getMaxHp() <= 0) return 0;
    return static_cast<int>(std::int64_t{hero->roleVO->getHp()} * 100 / hero->roleVO->getMaxHp());
}

// A unit unlocked by a first win; it joins the party only where there is room for it.
void unlockHero(int roleId) {
    UserVO& user = *UserInfo::userVO;
    user.getUnlockHeros().put(roleId, roleId);
    qv::log::step("hero " + std::to_string(roleId) + " unlocked");
    if (roleId != user.getMainHero() && !user.getPartnerHeros().containsKey(roleId) &&
        user.getPartnerCount() < kMostPartners)
        HeroControl::addPartnerHero(roleId);
}

// Stage id to [stars, best score], the set made when it is missing.
void writeStat(nlohmann::ordered_json& set, const TroopVO& troop, const RewardVO& reward) {
    if (!set.is_object()) set = nlohmann::ordered_json::object();
    set[std::to_string(troop.getId())] = nlohmann::ordered_json::array({troop.getEvaluate(), reward.bestScore});
}

}  // namespace

void GameControl::setOverRewardInfo() {
    const auto reward = UserInfo::rewardVO;
    const auto troop = GameInfo::currTroopVO;
    if (!reward || !troop) return;
    reward->bestScore = troop->getScore();
    if (FightInfo::fightStatus != GameConst::STAT_VICTORY) {
        // The coins picked up stay in the profile, and so does the kills' experience.
        reward->gold = 0;
        qv::log::step("settle stage " + std::to_string(troop->getId()) + " lost");
        return;
    }
    UserVO& user = *UserInfo::userVO;
    const int levelBefore = user.getLv();

    reward->score = ValueCalcControl::getGameScore(reward->killCount, hpPercent(), reward->gameTime);
    if (reward->score > reward->bestScore) reward->bestScore = reward->score;
    troop->setScore(reward->bestScore);

    int stars = 1;
    if (reward->dieCount == 0) ++stars;
    if (partyStands()) ++stars;
    reward->evaluate = stars;
    if (stars > troop->getEvaluate()) troop->setEvaluate(stars);
    troop->setIsOpen(true);

    const std::int64_t difficulty = GameInfo::gameDifficulty;
    const std::int64_t level = troop->getLevel();
    const int exp = NumberCut::clampToInt(stars * (level * 2 * (std::int64_t{reward->killCount} * kExpPerKill)) * difficulty);
    setRoleExp(exp);
    const int gold = NumberCut::clampToInt(stars * (level * 2 * kGoldPerLevel) * difficulty);
    reward->gold = add(reward->gold, gold);
    user.setGold(add(user.getGold(), gold));
    qv::log::step("settle stage " + std::to_string(troop->getId()) + " won: " + std::to_string(stars) +
                  " stars, score " + std::to_string(reward->score) + ", exp " + std::to_string(exp) + ", gold " +
                  std::to_string(gold));

    if (GameInfo::gameDifficulty == 2) {
        writeStat(GameInfo::hardLevelStatSet, *troop, *reward);
        if (GameInfo::hardLevelOpenId == troop->getId()) {
            ++GameInfo::hardLevelOpenId;
            qv::log::step("hard stage " + std::to_string(GameInfo::hardLevelOpenId) + " opened");
            reward->rewardList.push_back({ItemConst::EXP_BOTTLE, stars});
            reward->rewardList.push_back({ItemConst::SPIRIT_MAGIC, stars});
        }
    } else {
        writeStat(GameInfo::levelStatSet, *troop, *reward);
        if (GameInfo::levelOpenId == troop->getId()) {
            ++GameInfo::levelOpenId;
            qv::log::step("stage " + std::to_string(GameInfo::levelOpenId) + " opened");
            if (GameInfo::levelOpenId == kFirstUnlockStage) unlockHero(kFirstUnlockHero);
            else if (GameInfo::levelOpenId == kSecondUnlockStage) unlockHero(kSecondUnlockHero);
        }
    }

    // Only the items of the level reached: levels passed over add nothing.
    if (user.getLv() > levelBefore)
        for (int id : EquipControl::getLockEquipByLv(user.getLv())) reward->rewardList.push_back({id, 1});
}

void GameControl::setRoleExp(int amount) {
    if (UserInfo::rewardVO) UserInfo::rewardVO->exp = add(UserInfo::rewardVO->exp, amount);
    UserVO& user = *UserInfo::userVO;
    user.setExp(add(user.getExp(), amount));
    const auto hud = BattleView::hud();
    if (const int mainId = user.getMainHero(); mainId != 0) {
        const Gained hero = gainExperience(mainId, amount);
        if (hud) hud->headView->setExpBarValue(hero.exp, hero.nextLvExp, hero.lv);
    }
    int card = 0;
    for (int partner : user.getPartnerHeros().getValues()) {
        gainExperience(partner, amount);
        if (hud) hud->refPartnerNameTxt(card);
        ++card;
    }
}
