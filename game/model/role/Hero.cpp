/*
 * Builds a party member and starts the loops that suit the current view. init first lets prepare
 * fill roleVO, then adds level and profile bonuses to the template's values, and only then decides
 * who is the main hero, since that compares the role id in roleVO with the profile. The view picks
 * between heartbeat, follow steps and a first AI decision. stopOwnLoops ends the heartbeat or
 * follow step when clearCharacter runs.
 */
#include "game/model/role/Hero.h"

#include "engine/manager/ViewManager.h"
#include "game/constant/ViewConst.h"
#include "game/model/FightInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/role/UnitStats.h"
#include "platform/core/Context.h"

namespace {
constexpr int kStatsPerLevel = 10;  // atk and def a hero gains per level
}

std::shared_ptr<Hero> Hero::create(const std::shared_ptr<RoleLoadVO>& roleLoad, const ResImgVO& sheet, int direction,
                                   int side) {
    auto hero = std::make_shared<Hero>();
    hero->init(roleLoad, sheet, direction, side);
    return hero;
}

void Hero::init(const std::shared_ptr<RoleLoadVO>& spawn, const ResImgVO& sheet, int facing, int side) {
    prepare(spawn, sheet, facing);
    doNormal();

    const UserVO* profile = UserInfo::userVO.get();
    if (spawn) {
        const int lv = spawn->getLv();
        roleVO->setLv(lv);
        takeSpawnPools();
        const long long perLevel = static_cast<long long>(lv) * kStatsPerLevel;
        // With 50 from the profile, 20 from the template and level 3, the parts are 50, 20 and 30.
        roleVO->setAtk(unit_stats::sum(profile ? profile->getAtk() : 0, roleVO->getAtk(), perLevel));
        roleVO->setDef(unit_stats::sum(profile ? profile->getDef() : 0, roleVO->getDef(), perLevel));
    }
    roleVO->setDge(profile ? profile->getDge() : 0);
    roleVO->setCrk(profile ? profile->getCrk() : 0);
    roleVO->setHpSteal(profile ? profile->getHpSteal() : 0);
    // Has to precede setRoleInfo, which picks the bar's colour by side.
    type = side;

    const bool isMain = profile && roleVO->getRoleId() == profile->getMainHero();
    if (ViewManager::currViewName == ViewConst::VIEW_GAME) {
        if (isMain) {
            FightInfo::mainHero = selfHero();
            isRobot = FightInfo::aotumaticBattle;
            heartPant();
        } else {
            isRobot = true;
        }
        if (isRobot) {
            auto hero = selfHero();
            scheduleAction(FIRST_AI_MS, [hero] { hero->doRobotAI(); });
        }
    } else if (ViewManager::currViewName == ViewConst::VIEW_MAIN) {
        if (isMain) heartPant();
        else followHero();
    }
    setRoleInfo();
}

void Hero::stopOwnLoops() {
    if (heartTid) qv::context().loop->cancelCall(heartTid);
    heartTid = 0;
}
