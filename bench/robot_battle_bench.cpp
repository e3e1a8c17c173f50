// A battle fought by robots with the real content: 3 robot heroes (the main hero in
// auto-battle and two partners) and 30 enemies of stage 1 in START, deciding, chasing,
// casting with their effect players and hitting, on the null renderer (nothing is drawn).
// One iteration is one 20 ms frame of game time: the driver, the timers, the AI's delays,
// the effect ticks and projectiles, and the hit checks that fall due. Nobody can die (HP
// beyond any damage), so every frame measured is one of a running fight. It should stay
// well under 1 ms.

#include <benchmark/benchmark.h>

#include "ContentGame.h"

#include <memory>
#include <string>

#include "engine/conf/MapConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/manager/ViewManager.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/item/Item.h"
#include "game/model/role/Hero.h"
#include "game/model/role/Npc.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/GameView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Log.h"

namespace {

constexpr int kEnemies = 30;
constexpr int kEndless = 1'000'000'000;  // HP no fight of the benchmark takes away

class RobotBattle {
public:
    RobotBattle() {
        if (!runtime_.ok()) return;
        qv::log::setSink([](std::string_view) {});
        for (int partner : {11000002, 11000008}) UserInfo::userVO->getPartnerHeros().put(partner, partner);
        runtime_.prepareStageOne();
        if (!runtime_.ok() || !runtime_.preloadStageOne()) {
            failed_ = true;
            return;
        }
        FightInfo::aotumaticBattle = true;
        game_ = std::make_shared<GameView>();
        ViewManager::viewMap.put(ViewConst::VIEW_GAME, game_);
        ViewManager::currViewName = ViewConst::VIEW_GAME;
        game_->createView();
        runtime_.stage().addChild(game_);
        auto scene = game_->gameScene;
        scene->init();
        scene->mapLayer->setScrollRect(qv::Rect{0, 0, static_cast<double>(MapConst::MAP_W), static_cast<double>(MapConst::MAP_H)});
        GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
        GameInfo::itemList = std::make_shared<HashMap<std::shared_ptr<Item>>>();
        FightInfo::gameStatus = GameConst::START;

        for (const auto& record : FightControl::playerRoleList) {
            auto sheet = ResInfo::getResImgVO(std::to_string(record->getIcon()));
            if (!sheet) continue;
            auto hero = Hero::create(record, *sheet, RoleConst::RIGHT, RoleConst::PLAYER);
            place(hero, "1" + std::to_string(record->getRoleId()) + std::to_string(record->getIndex()), 400,
                  400 + 100 * record->getIndex());
        }
        for (int i = 1; i <= kEnemies && !FightControl::npcRoleList.empty(); ++i) {
            const auto& kind = FightControl::npcRoleList[static_cast<std::size_t>(i) % FightControl::npcRoleList.size()];
            auto sheet = ResInfo::getResImgVO(std::to_string(kind->getIcon()));
            if (!sheet) continue;
            auto enemy = Npc::create(kind, *sheet, RoleConst::LEFT, RoleConst::NPC);
            place(enemy, "3" + std::to_string(kind->getRoleId()) + std::to_string(i), 700 + 35 * (i % 10),
                  400 + 30 * (i % 8));
            enemy->scheduleAction(1000, [enemy] { enemy->doNpcAI(); });
        }
        // Decisions, chases and casts under way before the first frame is measured.
        runtime_.runFor(5000);
    }
    ~RobotBattle() {
        if (auto list = GameInfo::roleList)
            for (const auto& actor : list->getValues()) actor->clearCharacter();
        GameInfo::roleList.reset();
        GameInfo::itemList.reset();
        FightInfo::mainHero.reset();
        FightInfo::partnerHero.reset();
        FightInfo::aotumaticBattle = false;
        FightInfo::gameStatus = GameConst::REDEY;
        FightControl::dispose();
        game_.reset();
        ViewManager::reset();
        qv::log::setSink({});
    }

    bool ok() const { return runtime_.ok() && !failed_; }
    void frame() { runtime_.runFor(20); }

private:
    void place(const std::shared_ptr<Character>& actor, const std::string& key, double x, double y) {
        actor->objKey = key;
        actor->roleVO->setMaxHp(kEndless);
        actor->roleVO->setHp(kEndless);
        actor->setPosition(x, y);
        game_->gameScene->roleLayer->addChild(actor);
        GameInfo::roleList->put(key, actor);
    }

    bench::ContentGame runtime_;
    std::shared_ptr<GameView> game_;
    bool failed_ = false;
};

void BM_RobotBattleFrame(benchmark::State& state) {
    RobotBattle battle;
    if (!battle.ok()) return state.SkipWithError("the content set cannot be read or stage 1 not loaded");
    for (auto _ : state) battle.frame();
}

}  // namespace

BENCHMARK(BM_RobotBattleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
