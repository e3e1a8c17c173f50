// FightControl's control of the party during a fight: the paid revival, the joystick's
// steering, switching the controlled hero and auto-battle.

#include "game/control/FightControl.h"

#include "engine/conf/RoleConst.h"
#include "game/constant/GameConst.h"
#include "game/control/ArchiveManager.h"
#include "game/control/CameraManager.h"
#include "game/control/HeroControl.h"
#include "game/control/RoleControl.h"
#include "game/control/SkillControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/buff/GameBuff.h"
#include "game/model/role/Hero.h"
#include "game/model/scene/GameScene.h"
#include "game/view/BattleView.h"
#include "game/view/game/GameView.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"

#include <string>

namespace {

bool livingMainHero() { return FightInfo::mainHero && FightInfo::mainHero->status != RoleConst::DIE; }

}  // namespace

void FightControl::resurrectionHero(int index, Point point, int price, std::function<void()> fallback) {
    if (FightInfo::gameStatus != GameConst::START) return;
    // Only a hero who fell in this very scene: the box stays up while the partners fight
    // on, and its Yes may come after they have won and walked into the next scene, or
    // after the battle was left.
    if (index < 0 || static_cast<std::size_t>(index) >= playerRoleList.size() || !playerRoleList[index]) return;
    const auto& record = playerRoleList[static_cast<std::size_t>(index)];
    if (!diePlayerList || !diePlayerList->containsKey(record->getRoleId())) return;
    UserVO& user = *UserInfo::userVO;
    if (user.getGold() < price) {
        if (fallback) fallback();
        return;
    }
    auto scene = BattleView::scene();
    if (!scene || !scene->roleLayer || !LoadInfo::startLoadList) return;
    scene->roleLayer->addHero(LoadInfo::startLoadList->getValue(RoleConst::PLAYER), record, point);
    diePlayerList->remove(record->getRoleId());
    if (FightInfo::mainHero) FightInfo::mainHero->addBuff(GameBuff::WUDI_BID);
    user.setGold(user.getGold() - price);
    ArchiveManager::saveArchive();
    if (auto hud = BattleView::hud()) {
        hud->initInfo();
        if (FightInfo::mainHero) hud->btnView->checkGameBtnStat(*FightInfo::mainHero);
    }
    CameraManager::getInstance().setCameraCenter();
    qv::log::step("revive " + std::to_string(record->getRoleId()));
}

void FightControl::onJoyStickActive(const JoyStickReport& report) {
    if (FightInfo::gameStatus == GameConst::REDEY || !livingMainHero()) return;
    auto hero = FightInfo::mainHero;
    // Kept in every other status too: a combo turns by it and a sprint takes its direction.
    SkillControl::joyObj = report;
    hero->moveAction();
    RoleControl::doCharacterMove(hero, report);
}

void FightControl::switchmainHero(const std::string& key) {
    if (FightInfo::aotumaticBattle || !livingMainHero()) return;
    auto list = GameInfo::roleList;
    auto next = list ? std::dynamic_pointer_cast<Hero>(list->getValue(key)) : nullptr;
    auto previous = FightInfo::mainHero;
    // Only another living member of the party.
    if (!next || next == previous || next->type != RoleConst::PLAYER || next->status == RoleConst::DIE || !next->roleVO ||
        !previous->roleVO)
        return;
    UserVO& user = *UserInfo::userVO;
    next->isRobot = false;
    user.setMainHero(next->roleVO->getRoleId());
    FightInfo::mainHero = next;
    user.getPartnerHeros().remove(next->roleVO->getRoleId());
    next->clearTid();
    next->heartPant();
    CameraManager::getInstance().setCameraCenter();

    previous->isRobot = true;
    HeroControl::addPartnerHero(previous->roleVO->getRoleId());
    FightInfo::partnerHero = previous;
    // Its heartbeat stops: only the controlled hero beats.
    if (previous->heartTid) qv::context().loop->cancelCall(previous->heartTid);
    previous->heartTid = 0;
    previous->scheduleAction(Hero::FIRST_AI_MS, [previous] { previous->doRobotAI(); });

    ArchiveManager::saveArchive();
    if (auto hud = BattleView::hud()) hud->refHeadView();
}

void FightControl::resetAotumaticBattle() {
    FightInfo::aotumaticBattle = !FightInfo::aotumaticBattle;
    auto view = BattleView::view();
    auto hero = livingMainHero() ? FightInfo::mainHero : nullptr;
    if (!FightInfo::aotumaticBattle) {
        qv::log::step("auto-battle off");
        if (view) view->isShowUiLayer(true);
        if (hero) {
            hero->isRobot = false;
            hero->clearTid();
        }
        return;
    }
    qv::log::step("auto-battle on");
    // Hidden first: its power-0 report stands a hand-steered hero before the AI takes him.
    if (view) view->isShowUiLayer(false);
    if (hero) {
        hero->isRobot = true;
        hero->scheduleAction(Hero::FIRST_AI_MS, [hero] { hero->doRobotAI(); });
    }
}
