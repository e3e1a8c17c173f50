// FightControl at a scene start and during its fight: the scene set-up and the enemies
// that replace the fallen while the stage's budget lasts.

#include "game/control/FightControl.h"

#include "engine/conf/ItemConst.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/manager/SoundManager.h"
#include "engine/object/AnimationObj.h"
#include "engine/utils/MyNumberUtil.h"
#include "engine/utils/NumberCut.h"
#include "game/constant/GameConst.h"
#include "game/control/RoleControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/record/TroopVO.h"
#include "game/model/role/Hero.h"
#include "game/model/scene/GameScene.h"
#include "game/view/BattleView.h"
#include "game/view/game/GameView.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr int kSpiritAuraId = 82100004;  // the aura of the attack boost
constexpr int kReplacementMargin = 200;  // a replacement keeps this far from either end

void traceSceneStart() {
    const auto& troop = GameInfo::currTroopVO;
    qv::log::step("scene " + std::to_string(GameInfo::currScene) + " of stage " +
                  std::to_string(troop ? troop->getId() : 0) + (GameInfo::gameDifficulty == 2 ? " (hard)" : ""));
}

// The spirit magic armed for this battle: its aura in the main hero's figure, so it moves
// and mirrors with him, and four fifths more attack.
void applySpiritMagic(Hero& hero) {
    const auto& armed = FightControl::itemUseStat;
    if (std::find(armed.begin(), armed.end(), ItemConst::SPIRIT_MAGIC) == armed.end()) return;
    if (auto record = ResInfo::getObjsList().getValue(kSpiritAuraId); record && hero.animaContainer) {
        auto aura = AnimationObj::create(record, false, PlayTypeConst::LOOP_YES);
        aura->setPosition(record->getCenterX(), record->getCenterY());
        hero.animaContainer->addChild(aura);
    }
    if (hero.roleVO) {
        const std::int64_t atk = hero.roleVO->getAtk();
        hero.roleVO->setAtk(NumberCut::clampToInt(atk + atk * 4 / 5));
    }
}

}  // namespace

void FightControl::initGame() {
    ++sceneSerial;
    replacementsStopped = false;
    traceSceneStart();
    FightInfo::gameStatus = GameConst::REDEY;
    auto view = BattleView::view();
    if (view) view->initScene();
    diePlayerList = std::make_shared<HashMap<int>>();
    RoleControl::resetRoleListIndex();
    FightInfo::sceneCenterLoc = Point{MainConst::APP_WIDTH / 2.0, MainConst::APP_HEIGHT / 2.0};
    // The camera moves these windows, so they are in place before it centres.
    if (auto scene = view ? view->gameScene : nullptr; scene && scene->mapLayer && scene->backGroundLayer) {
        scene->mapLayer->setScrollRect(qv::Rect{0, 0, double(MapConst::MAP_W), double(MapConst::MAP_H)});
        const qv::Rect far = scene->backGroundLayer->localBounds();
        scene->backGroundLayer->setScrollRect(qv::Rect{0, 0, far.right(), far.bottom()});
    }
    const auto hero = FightInfo::mainHero;
    if (hero) {
        if (auto hud = BattleView::hud()) hud->btnView->checkGameBtnStat(*hero);
        RoleControl::setRoleCenter(hero);
    }
    SoundManager::playBgMusic(SoundManager::battleMusicFile);
    if (hero) applySpiritMagic(*hero);
}

void FightControl::addNpcToScene() {
    const auto& troop = GameInfo::currTroopVO;
    // The victory clean-up kills what stands; nothing new comes until the next scene.
    if (replacementsStopped || !troop || roleRefCount >= troop->getTroopCount()) return;
    if (npcRoleList.empty()) return;  // a troop of bosses only
    const auto& kind =
        npcRoleList[static_cast<std::size_t>(MyNumberUtil::randRange(0, static_cast<double>(npcRoleList.size()) - 1))];
    if (!kind) return;
    auto record = RoleLoadVO::getNewRoleLoadVO(*kind);
    record->setLocX(MyNumberUtil::randRange(kReplacementMargin, std::max(kReplacementMargin, MapConst::MAP_W - kReplacementMargin)));
    record->setLocY(MyNumberUtil::randRange(MapConst::BG_H + MapConst::MOVE_PADDING_T, MapConst::SIDE_H));
    auto scene = BattleView::scene();
    if (!scene || !scene->roleLayer || !LoadInfo::startLoadList) return;
    scene->roleLayer->addCharacter(LoadInfo::startLoadList->getValue(RoleConst::NPC), record);
}
