// The loops and the death of a Hero: the heartbeat, the follow step, the robot's
// decisions, and the death hook with its revival offer and defeat check.

#include "game/model/role/Hero.h"

#include "engine/conf/MapConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/conf/TimeConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIAlert.h"
#include "engine/utils/MyNumberUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/control/RoleControl.h"
#include "game/control/SkillControl.h"
#include "game/control/GameControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/UserInfo.h"
#include "game/view/BattleView.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Log.h"

namespace {

// Times in milliseconds. A walking robot acts for 2 to 5 s and then pauses 1 s, so its decisions
// lie 3 to 6 s apart; one that sprints comes back after kSprintDelay with no pause.
constexpr int kAiDelayMin = 2000, kAiDelayMax = 5000;
constexpr int kAiWait = 1000;
constexpr int kSprintDelay = 1000;  // a sprinting robot decides again this soon
constexpr int kYesNoBox = 1;

bool inBattleView() { return ViewManager::currViewName == ViewConst::VIEW_GAME; }

// Compares registry keys, not pointers. With no main hero set, the answer is false for everyone.
bool isMainHero(const Hero& hero) { return FightInfo::mainHero && FightInfo::mainHero->objKey == hero.objKey; }

// The first living party member in the registry's order (the camera's fallback while the
// main hero is down).
std::shared_ptr<Hero> firstLivingHero() {
    std::shared_ptr<Hero> found;
    // The walk goes on after a match, so the test of found comes first and keeps the earliest
    // hero.
    forEachHeld(GameInfo::roleList, [&](const std::string&, const std::shared_ptr<Character>& actor) {
        if (found || !actor || actor->type != RoleConst::PLAYER || actor->status == RoleConst::DIE) return;
        found = std::dynamic_pointer_cast<Hero>(actor);
    });
    return found;
}

}  // namespace

// Both ends of the middle band belong to it: level 14 pays 3000, levels 15 and 20 pay 8000, level
// 21 pays 15000.
int Hero::revivalPrice(int playerLevel) {
    if (playerLevel < 15) return 3000;
    if (playerLevel <= 20) return 8000;
    return 15000;
}

// One beat of a loop that schedules itself again. It shares heartTid with followHero, so starting
// either loop replaces the pending step of the other. A dead hero returns before scheduling, which
// ends the loop.
void Hero::heartPant() {
    if (status == RoleConst::DIE) return;
    RoleControl::resetRoleListIndex();
    if (inBattleView()) {
        forEachHeld(GameInfo::roleList, [](const std::string&, const std::shared_ptr<Character>& actor) {
            if (actor && actor->type == RoleConst::PLAYER) RoleControl::checkItemDist(actor);
        });
        RoleControl::checkPlayerView();
    }
    // Adds the nominal period, not measured time, and only in START, so a pause does not lengthen
    // the recorded fight.
    if (FightInfo::gameStatus == GameConst::START && UserInfo::rewardVO) UserInfo::rewardVO->gameTime += TimeConst::HEART_TIME;
    if (status == RoleConst::DIE) return;  // a pick-up may have ended it
    auto hero = selfHero();
    scheduleInto(heartTid, TimeConst::HEART_TIME, [hero] { hero->heartPant(); });
}

// Keeps a partner near the main hero outside a fight. Any state other than END, or death, returns
// without scheduling, so the loop stops by itself and has to be started again after the next
// fight.
void Hero::followHero() {
    if (FightInfo::gameStatus != GameConst::END || status == RoleConst::DIE) return;
    const UserVO* profile = UserInfo::userVO.get();
    const int index = FightInfo::mainHero && FightInfo::mainHero->roleLoad ? FightInfo::mainHero->roleLoad->getIndex() : 0;
    const auto list = GameInfo::roleList;
    // The registry key is "1", the main hero's id and its load index joined as text: id 3 with
    // index 0 gives "130". The index falls back to 0 when no main hero is set.
    const auto leader = list && profile
                            ? list->getValue("1" + std::to_string(profile->getMainHero()) + std::to_string(index))
                            : nullptr;
    // The leader runs this loop harmlessly, since it never follows itself. A partner already
    // within FOLLOW_DIST stays where it is.
    if (leader && leader.get() != this &&
        (leader->status == RoleConst::NORMAL || leader->status == RoleConst::MOVE ||
         leader->status == RoleConst::AUTO_MOVE) &&
        SceneUtil::getDist(position(), leader->position()) > FOLLOW_DIST) {
        // The goal lies behind the leader's back, on the same row: a leader at x 500 facing left
        // is followed to 500 + FOLLOW_DIST, one facing right to 500 - FOLLOW_DIST.
        Point goal{leader->x() + (leader->direction() == RoleConst::LEFT ? FOLLOW_DIST : -FOLLOW_DIST), leader->y()};
        // With three or more heroes, both partners would walk to the same spot. Index 1 takes the
        // row above and index 2 the row below; if that row falls outside the map, the unshifted
        // goal stands.
        if (GameInfo::getCurrBattleHeroCount() >= 3 && roleLoad) {
            Point shifted = goal;
            if (roleLoad->getIndex() == 1) shifted.y -= FOLLOW_ROW_SHIFT;
            else if (roleLoad->getIndex() == 2) shifted.y += FOLLOW_ROW_SHIFT;
            if (RoleControl::checkLocIsInMap(shifted, 0)) goal = shifted;
        }
        RoleControl::roleMoveToTarget(self(), goal);
    }
    if (status == RoleConst::DIE) return;
    // One loop at a time: a second call replaces the pending step.
    auto hero = selfHero();
    scheduleInto(heartTid, FOLLOW_MS, [hero] { hero->followHero(); });
}

// First half of the robot's cycle: choose a target, sprint or act, then hand over to
// waitThenDecide, which pauses and calls this again. The pending step holds a shared pointer, so
// the hero outlives it.
void Hero::doRobotAI() {
    // A cleared hero, or one the player steers again, decides nothing more.
    if (status == RoleConst::DIE || !isRobot) return;
    auto hero = selfHero();
    // Outside START the robot only polls, so its loop survives a pause and picks up when the fight
    // runs again.
    if (FightInfo::gameStatus != GameConst::START) {
        scheduleAction(POLL_MS, [hero] { hero->doRobotAI(); });
        return;
    }
    clearTid();
    int delay = MyNumberUtil::randRange(kAiDelayMin, kAiDelayMax);
    int wait = kAiWait;
    const auto target = RoleControl::getNearCharacter(hero, RoleConst::NPC, MapConst::MAP_W);
    targetRole = target;
    // Three outcomes: a far target is sprinted at if the hero may move; a far target with movement
    // blocked leaves it idle for the full delay; a near target, or none at all, goes to
    // moveAction.
    if (target && SceneUtil::getDist(position(), target->position()) > SPRINT_TO_DIST) {
        if (isMayMove) {
            delay = kSprintDelay;
            wait = 0;
            SkillControl::doCharacterSprint(hero, SkillConst::SKILL_SPRINT,
                                            RoleControl::getMoveObj(position(), target->position()));
        }
    } else {
        moveAction();
    }
    // The sprint or the action may have ended the hero; without this test a cleared hero would get
    // a new step.
    if (status == RoleConst::DIE) return;
    scheduleAction(delay, [hero, wait] { hero->waitThenDecide(wait); });
}

void Hero::waitThenDecide(int wait) {
    clearTid();
    // Only a walk is stopped. A hero in another state, such as a sprint, keeps it through the
    // wait.
    if (status == RoleConst::MOVE) waitAction();
    auto hero = selfHero();
    scheduleAction(wait, [hero] { hero->doRobotAI(); });
}

// Counts only in START, so a death after the result is settled changes nothing. The order matters:
// the death is recorded first, because checkGameOver counts the recorded ones, and the character
// is cleared last, after its position and load record have been read.
void Hero::roleDie() {
    if (FightInfo::gameStatus != GameConst::START) return;
    if (!FightControl::diePlayerList) FightControl::diePlayerList = std::make_shared<HashMap<int>>();
    // Keyed by unit id, so a second death of the same hero overwrites its entry and is not counted
    // twice.
    if (roleVO) FightControl::diePlayerList->put(roleVO->getRoleId(), RoleConst::DIE);
    const auto hud = BattleView::hud();
    // Keeps this object alive to the end of the method, even after mainHero lets go of it below.
    auto hero = selfHero();
    if (isMainHero(*this)) {
        // The heartbeat's culling has stopped: the partner the camera now follows must show.
        if (FightInfo::partnerHero) FightInfo::partnerHero->setVisible(true);
        const UserVO* profile = UserInfo::userVO.get();
        if (profile && profile->getGold() >= REVIVAL_GOLD) {
            const int price = revivalPrice(profile->getLv());
            // Copied now, because the answer to the box comes after this hero has been cleared.
            const Point fell = position();
            qv::log::step("revival offer " + std::to_string(price));
            // With an offer open, the defeat check waits for the answer: the revival gets it as
            // its callback, and the other branch calls it directly. Without an offer it runs at
            // once.
            UIAlert::show(
                ResourceUtil::getLanguageValue("MSG_RESURRECTION_HERO", std::to_string(price)), kYesNoBox,
                [fell, price] { FightControl::resurrectionHero(0, fell, price, [] { checkGameOver(); }); },
                [] { checkGameOver(); }, REVIVAL_COUNTDOWN);
        } else {
            checkGameOver();
        }
        if (hud) hud->headView->setHpBarValue(0);
        // From here on the battle has no main hero: kills bring no experience, taps in START are
        // ignored, and later partner deaths use firstLivingHero for the camera.
        FightInfo::mainHero.reset();
        if (UserInfo::rewardVO) ++UserInfo::rewardVO->dieCount;
    } else {
        if (hud) hud->setHpBarValue(objKey, 0, roleLoad);
        // With the main hero down the partner is the first living party member, so the
        // camera keeps following someone who still fights.
        FightInfo::partnerHero = GameInfo::getCurrBattlePartner();
        if (!FightInfo::partnerHero && !FightInfo::mainHero) FightInfo::partnerHero = firstLivingHero();
        if (FightInfo::partnerHero) FightInfo::partnerHero->setVisible(true);
        checkGameOver();
    }
    GameControl::clearCharacter(hero);
}

// Defeat needs every party member on the death list: with three heroes, two down returns and the
// third ends the fight. A missing list counts as none down.
void Hero::checkGameOver() {
    const std::size_t down = FightControl::diePlayerList ? FightControl::diePlayerList->getLength() : 0;
    if (down < FightControl::playerRoleList.size()) return;
    // Set before gameOver, so the result is already in place when the ending runs.
    FightInfo::fightStatus = GameConst::STAT_FAILURE;
    GameControl::gameOver();
}
