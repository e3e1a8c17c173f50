// A battle's actors without their drawing: 3 heroes and 30 enemies animating on their
// 100 ms timers while their per-frame steps (chase hook, sprint, knock-back, glide) run
// on every frame, over 10 s of simulated time. One iteration is one display frame; the
// logic of a whole battle frame should stay well under 1 ms, and this share under 0.1 ms.

#include <benchmark/benchmark.h>

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/object/ResImgVO.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/record/RoleLoadVO.h"
#include "game/model/role/Hero.h"
#include "game/model/role/Npc.h"
#include "platform/core/Context.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/display/Tweener.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/ManualClock.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSheet = 81000001;
constexpr int kFramesPerRun = 500;  // 10 s at 50 frames per second

// Sets the global battle state up for one benchmark run and clears it again in the destructor. The
// frame listener captures this, so the object must stay where it was built.
struct Battle {
    Battle() : loop(clock), tweens(loop), random(7) {
        stage = qv::Stage::create(&loop);
        ctx.clock = &clock;
        ctx.loop = &loop;
        ctx.random = &random;
        ctx.stage = stage.get();
        ctx.tweens = &tweens;
        previous = qv::installContext(&ctx);
        MapConst::init();
        ViewManager::currViewName = ViewConst::VIEW_GAME;
        FightInfo::gameStatus = GameConst::START;

        auto frames = std::make_shared<FrameList>();
        // Sixty entries reach past 52, the highest frame number given to the sheet below.
        for (int i = 0; i < 60; ++i) frames->push_back(FrameEntry{qv::BitmapData::create(8, 8), i % 3, i % 5});
        BitmapInfo::resBdList.put(kSheet, frames);
        sheet.setId(kSheet);
        sheet.setDisplayW(120);
        sheet.setDisplayH(120);
        sheet.setAnimaFrame({4, 10, 16, 52});
        sheet.setAtkAnimaFrame(std::vector<int>{25, 33, 39, 46, 52});

        GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
        for (int i = 0; i < 33; ++i) {
            // The first three of the 33 are heroes, each with its own role id; the 30 enemies
            // share one id.
            const bool party = i < 3;
            auto load = RoleLoadVO::createRoleLoadVO(i, party ? 11000001 + i : 12000001, "unit", 0, 0, 1, 5000, 500, 0,
                                                     0, 0, 5, 0);
            std::shared_ptr<Character> actor;
            if (party) actor = Hero::create(load, sheet, RoleConst::RIGHT, RoleConst::PLAYER);
            else actor = Npc::create(load, sheet, RoleConst::LEFT, RoleConst::NPC);
            // The index at the end keeps the keys of the enemies apart, as their prefix and role
            // id are the same.
            actor->objKey = (party ? "1" : "3") + std::to_string(load->getRoleId()) + std::to_string(i);
            // Spreads the actors over the field: actor 10 stands at 700, 720, while for actor 11
            // the remainder wraps from 407 to 7 and gives 750, 357.
            actor->setPosition(200 + 50 * i, 350 + (i * 37) % 400);
            stage->addChild(actor);
            GameInfo::roleList->put(actor->objKey, actor);
            actors.push_back(actor);
        }
        // The driver's work for every frame, as the scene runs it.
        loop.addFrameListener([this] { driverFrame(); });
    }
    ~Battle() {
        GameInfo::roleList.reset();
        actors.clear();
        BitmapInfo::resBdList.clear();
        // These are globals that outlive the object, so they are put back for the next repetition.
        FightInfo::gameStatus = GameConst::REDEY;
        ViewManager::currViewName.clear();
        tweens.killAll();
        qv::installContext(previous);
    }

    // Keeps everyone busy: moving, now and then gliding in an attack or knocked back.
    void refresh(int frame) {
        for (std::size_t i = 0; i < actors.size(); ++i) {
            auto& actor = actors[i];
            // The index shifts each actor's turn, so the work is spread over the frames. Actor 0
            // attacks on frames 0, 60 and 120 and is knocked back on 30 and 90. On frame 30 actor
            // 30 attacks, since 30 + 30 is 60. At most one actor attacks and one is knocked back
            // in a frame.
            if ((frame + static_cast<int>(i)) % 60 == 0) {
                actor->status = RoleConst::NORMAL;
                actor->doAttack();
            } else if ((frame + static_cast<int>(i)) % 60 == 30) {
                actor->doRepel(5, 15);
                // Assigning status leaves actionStatus alone. driverFrame() tests the two
                // separately, so an actor can walk and be pushed in the same frame.
                actor->status = RoleConst::NORMAL;
                actor->doMove();
            }
        }
    }

    void driverFrame() {
        // The local copy keeps the list alive through the loop even if a step resets the global
        // one.
        auto list = GameInfo::roleList;
        if (!list || FightInfo::gameStatus != GameConst::START) return;
        list->forEach([](const std::string&, std::shared_ptr<Character>& actor) {
            if (!actor || actor->status == RoleConst::DIE) return;
            if (actor->isRobot && actor->status == RoleConst::MOVE) actor->moveFun();
            // Status is read again after moveFun(), so a chase step that switches the actor to
            // SPRINT gets its first sprint step in this same frame.
            if (actor->status == RoleConst::SPRINT) actor->roleSprint();
            if (actor->actionStatus == RoleConst::ACTION_REPEL) actor->roleRepel();
            else if (actor->actionStatus == RoleConst::ACTION_GLIDE) actor->roleGlide();
            else if (actor->actionStatus == RoleConst::ACTION_JUMP) actor->roleJump();
        });
    }

    // The order of these members matters: the loop is built on the clock and the tweener on the
    // loop, and destruction runs the other way round.
    qv::ManualClock clock;
    qv::EventLoop loop;
    qv::Tweener tweens;
    qv::Random random;
    std::shared_ptr<qv::Stage> stage;
    qv::Context ctx;
    qv::Context* previous = nullptr;
    ResImgVO sheet;
    std::vector<std::shared_ptr<Character>> actors;
};

void BM_ActorsFrame(benchmark::State& state) {
    Battle battle;
    int frame = 0;
    for (auto _ : state) {
        battle.refresh(frame++);
        // 20 ms is one frame at 50 frames per second, so a 100 ms animation timer falls due on
        // every fifth iteration.
        battle.loop.runUntil(battle.clock.nowMs() + 20);
    }
    state.counters["actors"] = static_cast<double>(battle.actors.size());
}
// The fixed iteration count makes each repetition play the same 500 × 20 ms from a fresh Battle
// with the same seed, so the repetitions can be compared.
BENCHMARK(BM_ActorsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFramesPerRun)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
