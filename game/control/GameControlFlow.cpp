// GameControl's end of a scene and the chaining of scenes: gameOver, showGameOver, the
// walk-off into the next scene, restarting and leaving a stage.

#include "game/control/GameControl.h"

#include "engine/ane/AdAdmob.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/manager/SoundManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/PopUpTip.h"
#include "engine/utils/FrameRateUtil.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/control/RoleControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/PlotInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/record/TroopVO.h"
#include "game/model/role/Hero.h"
#include "game/model/scene/GameScene.h"
#include "game/view/BattleView.h"
#include "game/view/game/GameView.h"
#include "game/view/game/ui/UILayer.h"
#include "game/model/weather/WeatherLayer.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTalkDelayMs = 5000 - 1500;
constexpr int kResultDelayMs = 5000;
constexpr int kEndSlowFactor = 2;
constexpr int kPausedLookMs = 100;  // how often an end decided in a pause looks for the resume
constexpr int kWalkOffBeyond = 100;
constexpr const char* kWonSceneStatus = "3";

bool lastScene() {
    const auto& troop = GameInfo::currTroopVO;
    return troop && GameInfo::currScene == troop->getSceneCount();
}

bool victory() { return FightInfo::fightStatus == GameConst::STAT_VICTORY; }

bool isProfilePartner(const Character& actor) {
    return actor.roleVO && UserInfo::userVO && UserInfo::userVO->getPartnerHeros().containsKey(actor.roleVO->getRoleId());
}

// The stage's talk after a won scene; a list its window has already emptied still counts.
bool hasWonTalk() {
    const auto& troop = GameInfo::currTroopVO;
    if (!troop) return false;
    const auto scenes = PlotInfo::levelStory.getValue(troop->getId());
    return scenes && scenes->getValue(std::to_string(GameInfo::currScene) + kWonSceneStatus) != nullptr;
}

// The party members still standing, in the registry's order.
std::vector<std::shared_ptr<Character>> livingParty() {
    std::vector<std::shared_ptr<Character>> party;
    forEachHeld(GameInfo::roleList, [&](const std::string&, const std::shared_ptr<Character>& actor) {
        if (actor && actor->type == RoleConst::PLAYER && actor->status != RoleConst::DIE) party.push_back(actor);
    });
    return party;
}

// A delayed step of the end of a scene does nothing once a later scene has started.
void laterInThisScene(int ms, std::function<void()> step) {
    const int scene = FightControl::sceneSerial;
    qv::context().loop->callLater(ms, [scene, step = std::move(step)] {
        if (FightControl::sceneSerial == scene) step();
    });
}

// The one pending end of a scene decided while paused: alive while its look is pending. It
// runs at the first look that finds the fight resumed and is dropped at any other status
// or once the scene has changed.
std::weak_ptr<int> pausedEnd;

void lookForResume(const std::shared_ptr<int>& serial) {
    qv::context().loop->callLater(kPausedLookMs, [serial] {
        if (FightControl::sceneSerial != *serial) return;
        if (FightInfo::gameStatus == GameConst::PAUSE) lookForResume(serial);
        else if (FightInfo::gameStatus == GameConst::START) GameControl::gameOver();
    });
}

void walkOff() {
    FightInfo::gameStatus = GameConst::REDEY;
    const auto walkers = livingParty();
    qv::log::step("walk-off " + std::to_string(walkers.size()));
    if (walkers.empty()) {
        // Nobody to wait for (a lone main hero down, his revival box open).
        GameControl::enterNextScene();
        return;
    }
    auto arrived = std::make_shared<std::size_t>(0);
    const std::size_t sent = walkers.size();
    const int scene = FightControl::sceneSerial;
    for (const auto& walker : walkers) {
        walker->doNormal();
        walker->clearBuffList();
        RoleControl::roleMoveToTarget(walker, Point{double(MapConst::MAP_W + kWalkOffBeyond), walker->y()},
                                      [arrived, sent, scene] {
                                          if (++*arrived == sent && FightControl::sceneSerial == scene)
                                              GameControl::enterNextScene();
                                      },
                                      true);
    }
}

}  // namespace

void GameControl::gameOver() {
    if (FightInfo::gameStatus == GameConst::PAUSE) {
        if (pausedEnd.expired()) {
            auto serial = std::make_shared<int>(FightControl::sceneSerial);
            pausedEnd = serial;
            lookForResume(serial);
        }
        return;
    }
    if (FightInfo::gameStatus != GameConst::START) return;
    FightInfo::gameStatus = GameConst::END;
    qv::log::step(victory() ? "scene won" : "scene lost");
    auto view = BattleView::view();
    if (view && view->weatherLayer) view->weatherLayer->stopDelayTimer();
    SoundManager::playBgMusic(victory() ? SoundManager::victoryMusic : SoundManager::failureMusic, 0);

    const bool last = lastScene();
    forEachHeld(GameInfo::roleList, [last](const std::string&, const std::shared_ptr<Character>& actor) {
        if (!actor) return;
        if (actor->type == RoleConst::PLAYER && actor->status != RoleConst::DIE) {
            actor->clearTid();
            if (!last) actor->doNormal();
            if (isProfilePartner(*actor))
                if (auto hero = std::dynamic_pointer_cast<Hero>(actor)) hero->followHero();
        }
        if (last) actor->setAminaDelay(kEndSlowFactor);
    });

    if (victory() && last) {
        FrameRateUtil::setFrameRate(MainConst::FPS / 2);
        if (view && view->gameScene) view->gameScene->setOverEffect(kTalkDelayMs);
    }
    if (victory() && hasWonTalk()) {
        // The talk's window carries on to showGameOver when its last line is done.
        laterInThisScene(kTalkDelayMs, [] { ViewManager::showWin(ViewConst::VIEW_DIALOGUE); });
        return;
    }
    laterInThisScene(kResultDelayMs, [] { showGameOver(); });
}

void GameControl::showGameOver() {
    auto view = BattleView::view();
    if (view) view->isShowUiLayer(false);
    auto hud = view ? view->uiLayer : nullptr;
    if (hud && hud->bossHpView) hud->bossHpView->setVisible(false);
    if (victory() && !lastScene()) {
        walkOff();
        return;
    }
    if (hud) hud->setVisible(false);
    ViewManager::showWin(ViewConst::WIN_GAMEOVER, false, nullptr, true);
    AdAdmob::getInstance()->showBanner();
}

void GameControl::enterNextScene() {
    ++GameInfo::currScene;
    enterScene();
}

void GameControl::enterScene() {
    clearHeros();
    clearItems();
    auto view = BattleView::view();
    if (view) view->clearView();
    FightInfo::gameStatus = GameConst::END;
    FightControl::roleRefCount = FightControl::objRefCount = FightControl::bossDieCount = 0;
    if (view && view->uiLayer) view->uiLayer->setVisible(true);
    FightControl::initGame();
    if (view && view->weatherLayer) view->weatherLayer->startDelayTimer();
}

void GameControl::reStartGame() {
    UserInfo::rewardVO = std::make_shared<RewardVO>();
    GameInfo::currScene = 1;
    const auto& troop = GameInfo::currTroopVO;
    qv::log::step("restart stage " + std::to_string(troop ? troop->getId() : 0));
    enterScene();
}

void GameControl::exitGame(const std::optional<std::string>& viewName) {
    auto view = BattleView::view();
    if (view && view->weatherLayer) view->weatherLayer->stopDelayTimer();
    clearGameMemory();
    FightInfo::gameStatus = GameConst::END;
    qv::log::step("leave battle");
    if (viewName) ViewManager::enterView(*viewName);
    PopUpTip::clearAlertQueue();
    SoundManager::playBgMusic(SoundManager::gameMusicFile);
    AdAdmob::getInstance()->showBanner();
}
