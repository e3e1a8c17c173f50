// The decisions and the death of an Npc.

#include "game/model/role/Npc.h"

#include "engine/conf/MapConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/constant/GameConst.h"
#include "game/control/FightControl.h"
#include "game/control/RoleControl.h"
#include "game/control/GameControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/record/TroopVO.h"
#include "game/model/role/Hero.h"
#include "platform/core/Context.h"

namespace {

// Milliseconds. A normal enemy that chases decides again after 9 to 15 s (chase plus wait), one
// that turns timid after 6 to 13 s, and a boss after 2 to 5 s.
constexpr int kChaseMin = 5000, kChaseMax = 9000;
constexpr int kWaitMin = 4000, kWaitMax = 6000;
constexpr int kBossChaseMin = 2000, kBossChaseMax = 5000;
constexpr int kTimidAfterMin = 4000, kTimidAfterMax = 9000;
constexpr int kTimidNextMin = 2000, kTimidNextMax = 4000;

// Captures nothing, so it can run after the killed enemy is gone.
void gameOverSoon() {
    qv::context().loop->callLater(Npc::GAME_OVER_MS, [] { GameControl::gameOver(); });
}

}  // namespace

bool Npc::isBoss() const { return roleLoad && roleLoad->getType() == RoleConst::UNIT_BOSS; }

// One decision: take the nearest hero, start moving, then pick the timer that leads to the next
// decision. Each pending step holds the enemy by shared pointer.
void Npc::doNpcAI() {
    // After the fight, and for a cleared enemy, the loop ends.
    if (FightInfo::gameStatus == GameConst::END || status == RoleConst::DIE) return;
    auto npc = selfNpc();
    clearTid();
    // The draws come in the order of the steps, moveAction's own included, so a seeded run
    // repeats.
    int delay = MyNumberUtil::randRange(kChaseMin, kChaseMax);
    int wait = MyNumberUtil::randRange(kWaitMin, kWaitMax);
    behavior = RoleConst::BEHAVIOR_NORMAL;
    targetRole = RoleControl::getNearCharacter(npc, RoleConst::PLAYER, MapConst::MAP_W);
    moveAction();
    if (status == RoleConst::DIE) return;
    // The boss test comes first, so a boss never draws the coin; a normal enemy turns timid on a 1
    // out of 0 and 1.
    const bool timid = !isBoss() && MyNumberUtil::randRange(0, 1) == 1;
    if (isBoss()) {
        // Replaces the two values drawn above, which have still used up their place in the random
        // sequence.
        delay = MyNumberUtil::randRange(kBossChaseMin, kBossChaseMax);
        wait = 0;
    }
    if (!timid) {
        scheduleAction(delay, [npc, wait] {
            npc->clearTid();
            if (npc->status == RoleConst::MOVE) npc->waitAction();
            npc->scheduleAction(wait, [npc] { npc->doNpcAI(); });
        });
        return;
    }
    // A timid enemy chases first and backs away only when this timer fires. The mood lasts until
    // the next doNpcAI, which sets the behaviour to normal again.
    scheduleAction(MyNumberUtil::randRange(kTimidAfterMin, kTimidAfterMax), [npc] {
        npc->behavior = RoleConst::BEHAVIOR_TIMID;
        npc->clearTid();
        npc->moveAction();
        npc->scheduleAction(MyNumberUtil::randRange(kTimidNextMin, kTimidNextMax), [npc] { npc->doNpcAI(); });
    });
}

// Settles what one kill means for the wave, the bosses and the result, then pays the party and
// clears the enemy last, since its position is still needed for the dropped item.
void Npc::roleDie() {
    if (FightInfo::gameStatus != GameConst::START) return;
    auto npc = selfNpc();
    const auto list = GameInfo::roleList;
    std::size_t party = 0;
    forEachHeld(list, [&](const std::string&, const std::shared_ptr<Character>& actor) {
        if (actor && actor->type != RoleConst::NPC) ++party;
    });
    // Entries beyond the party are enemies: 5 in the registry with 3 that are not NPC means some
    // still stand.
    const bool othersStand = list && list->getLength() > party;
    const std::size_t bosses = FightControl::bossRoleList.size();
    if (othersStand) {
        if (!isBoss()) {
            FightControl::addNpcToScene();
            GameControl::addGameItem(position());
        } else if (static_cast<std::size_t>(++FightControl::bossDieCount) >= bosses) {
            FightInfo::fightStatus = GameConst::STAT_VICTORY;
            gameOverSoon();
            GameControl::npcsDie();
        }
    } else {
        FightInfo::fightStatus = GameConst::STAT_VICTORY;
        // A normal enemy's death ends the scene after the short delay, the last boss's at once.
        if (!isBoss()) gameOverSoon();
        else if (static_cast<std::size_t>(++FightControl::bossDieCount) >= bosses) GameControl::gameOver();
    }
    if (FightInfo::mainHero && FightInfo::mainHero->status != RoleConst::DIE) {
        // A troop of level 4 gives 20 experience; with no troop set the kill gives 0.
        GameControl::setRoleExp((GameInfo::currTroopVO ? GameInfo::currTroopVO->getLevel() : 0) * EXP_PER_LEVEL);
        if (UserInfo::rewardVO) ++UserInfo::rewardVO->killCount;
    }
    GameControl::clearCharacter(npc);
}
