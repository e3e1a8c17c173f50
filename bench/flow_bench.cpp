// The battle flow's own costs. BM_FloatingNumbers/30: thirty floating numbers made and
// sent flying over an actor, and the frame that starts their flight. BM_EnterScene: a scene
// of stage 1 of the real content entered again, its three heroes and first wave (and its
// boss) cleared and built anew; it should stay well under one 20 ms frame.

#include <benchmark/benchmark.h>

#include "ContentGame.h"

#include <memory>
#include <vector>

#include "engine/conf/RoleConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/object/AnimationObj.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/control/GameControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/GameView.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"

namespace {

constexpr int kFlightMs = 1400;  // growing 400 ms, then rising 1000 ms

void BM_FloatingNumbers(benchmark::State& state) {
    bench::ContentGame runtime;
    if (!runtime.ok()) return state.SkipWithError("the content set cannot be read");
    auto actor = AnimationObj::create(nullptr);
    runtime.stage().addChild(actor);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            GameControl::doDisplayMove(GameControl::getNumberSprite(RoleConst::CRIT, 1000 + i), actor);
        runtime.runFor(20);
        state.PauseTiming();
        runtime.runFor(kFlightMs);  // every flight over before the next batch
        state.ResumeTiming();
    }
}

class SceneEntry {
public:
    SceneEntry() {
        if (!runtime_.ok()) return;
        qv::log::setSink([](std::string_view) {});
        for (int partner : {11000002, 11000008}) UserInfo::userVO->getPartnerHeros().put(partner, partner);
        runtime_.prepareStageOne();
        if (!runtime_.preloadStageOne()) {
            failed_ = true;
            return;
        }
        game_ = std::make_shared<GameView>();
        ViewManager::viewMap.put(ViewConst::VIEW_GAME, game_);
        ViewManager::currViewName = ViewConst::VIEW_GAME;
        runtime_.stage().addChild(game_);
        game_->createView();
        FightControl::initGame();
    }
    ~SceneEntry() {
        GameControl::clearHeros();
        GameControl::clearItems();
        FightControl::dispose();
        FightInfo::gameStatus = GameConst::REDEY;
        game_.reset();
        ViewManager::reset();
        qv::log::setSink({});
    }
    bool ok() const { return runtime_.ok() && !failed_ && GameInfo::roleList && GameInfo::roleList->getLength() >= 4; }
    void enter() { GameControl::enterScene(); }

private:
    bench::ContentGame runtime_;
    std::shared_ptr<GameView> game_;
    bool failed_ = false;
};

void BM_EnterScene(benchmark::State& state) {
    SceneEntry entry;
    if (!entry.ok()) return state.SkipWithError("the content set cannot be read or stage 1 not loaded");
    for (auto _ : state) entry.enter();
}

}  // namespace

BENCHMARK(BM_FloatingNumbers)->Arg(30)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_EnterScene)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
