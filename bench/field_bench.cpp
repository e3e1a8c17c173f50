// The busiest frame of battle logic with 3 heroes and 30 enemies fighting: the scene's
// driver with every enemy chasing its hero, the camera, the animation ticks that fall due,
// one heartbeat's depth sort and culling, and the three heroes' melee hit checks against
// the 30 enemies standing in their bands, a few of them overlapping a hero; and the hit
// checks alone. A frame should stay well under 1 ms.

#include <benchmark/benchmark.h>

#include "ContentGame.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/object/ResImgVO.h"
#include "engine/object/skill/EffectGroup.h"
#include "engine/object/skill/SkillVO.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/RoleControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/item/Item.h"
#include "game/model/record/RoleLoadVO.h"
#include "game/model/role/Hero.h"
#include "game/model/role/Npc.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/GameView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Log.h"

namespace {

constexpr int kSheet = 81000001;
constexpr int kMelee = 41000001;

// A figure with transparent corners: an ellipse 40 × 60, standing on its foot point.
std::shared_ptr<qv::BitmapData> figure() {
    qv::PixelBuffer pixels(40, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 40; ++x) {
            const double dx = (x - 19.5) / 20, dy = (y - 29.5) / 30;
            if (dx * dx + dy * dy < 1) pixels.set(x, y, 0xFF806040);
        }
    return qv::BitmapData::create(std::move(pixels));
}

class Battle {
public:
    // The runtime and the data of the content set; the sheet and the skill are replaced by
    // the figures above and a plain melee skill.
    Battle() {
        if (!game_runtime_.ok()) return;
        qv::log::setSink([](std::string_view) {});
        MapConst::init();

        auto sheet = std::make_shared<ResImgVO>();
        sheet->setId(kSheet);
        sheet->setDisplayW(80);
        sheet->setDisplayH(80);
        sheet->setAnimaFrame({4, 10, 16, 23, 38, 51});
        ResInfo::getResImgList().put(kSheet, sheet);
        auto frames = std::make_shared<FrameList>();
        auto picture = figure();
        for (int i = 0; i < 60; ++i) frames->push_back(FrameEntry{picture, 20, 20});
        BitmapInfo::resBdList.put(kSheet, frames);
        auto skill = std::make_shared<SkillVO>();
        skill->setId(kMelee);
        ResInfo::getSkillInfoList().put(kMelee, skill);
        melee_ = std::make_shared<EffectGroup>(EffectGroupVO(kMelee, SkillConst::ONLY_HIT));

        game_ = std::make_shared<GameView>();
        ViewManager::viewMap.put(ViewConst::VIEW_GAME, game_);
        ViewManager::currViewName = ViewConst::VIEW_GAME;
        game_->createView();
        game_runtime_.stage().addChild(game_);
        auto scene = game_->gameScene;
        scene->init();
        scene->mapLayer->setScrollRect(qv::Rect{0, 0, 1980, 987});
        GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
        GameInfo::itemList = std::make_shared<HashMap<std::shared_ptr<Item>>>();

        // Three heroes a band apart, the main hero first; ten enemies in each band, the
        // nearest two overlapping their hero.
        for (int h = 0; h < 3; ++h) {
            const int roleId = h == 0 ? UserInfo::userVO->getMainHero() : 11000002 + h;
            auto load = RoleLoadVO::createRoleLoadVO(h, roleId, "hero", kSheet, kSheet, 1, 100000, 100, 0, 0, 0, 5,
                                                     RoleConst::UNIT_NORMAL);
            auto hero = Hero::create(load, *sheet, RoleConst::RIGHT, RoleConst::PLAYER);
            place(hero, "1" + std::to_string(roleId) + std::to_string(h), 600, 400 + 100 * h);
            heroes_.push_back(hero);
            for (int e = 0; e < 10; ++e) {
                const int index = h * 10 + e + 1;
                auto spawn = RoleLoadVO::createRoleLoadVO(index, 11100001, "foe", kSheet, kSheet, 1, 100000, 100, 0, 0,
                                                          0, 5, RoleConst::UNIT_NORMAL);
                auto enemy = Npc::create(spawn, *sheet, RoleConst::LEFT, RoleConst::NPC);
                enemy->roleVO->setDge(100);  // every touch a miss: the field stays as it is
                enemy->effect = melee_;
                enemy->targetRole = hero;
                enemy->doMove();
                place(enemy, "3111000" + std::to_string(index), 630 + 40 * e, 400 + 100 * h + (e % 3) * 10);
            }
        }
        FightInfo::gameStatus = GameConst::START;
    }
    ~Battle() {
        GameInfo::roleList.reset();
        GameInfo::itemList.reset();
        FightInfo::mainHero.reset();
        FightInfo::gameStatus = GameConst::REDEY;
        game_.reset();
        ViewManager::reset();
        BitmapInfo::resBdList.clear();
        qv::log::setSink({});
    }

    bool ok() const { return game_runtime_.ok(); }
    // Puts everyone back where the set-up placed them, so that every frame measured is alike.
    void restore() {
        for (const auto& [actor, point] : places_) actor->setPosition(point.x, point.y);
    }
    void frame() { game_runtime_.runFor(20); }
    void heartbeat() {
        RoleControl::resetRoleListIndex();
        for (const auto& hero : heroes_) RoleControl::checkItemDist(hero);
        RoleControl::checkPlayerView();
    }
    void hitChecks() {
        for (const auto& hero : heroes_) RoleControl::doTargetIsHit(hero, melee_, nullptr, nullptr);
    }

private:
    void place(const std::shared_ptr<Character>& actor, const std::string& key, double x, double y) {
        actor->objKey = key;
        actor->setPosition(x, y);
        game_->gameScene->roleLayer->addChild(actor);
        GameInfo::roleList->put(key, actor);
        places_.emplace_back(actor, Point{x, y});
    }

    bench::ContentGame game_runtime_;
    std::shared_ptr<GameView> game_;
    std::shared_ptr<EffectGroup> melee_;
    std::vector<std::shared_ptr<Hero>> heroes_;
    std::vector<std::pair<std::shared_ptr<Character>, Point>> places_;
};

void BM_BusiestBattleFrame(benchmark::State& state) {
    Battle battle;
    if (!battle.ok()) return state.SkipWithError("the content set cannot be read");
    for (auto _ : state) {
        battle.restore();
        battle.frame();
        battle.heartbeat();
        battle.hitChecks();
    }
}

void BM_MeleeHitChecksOfThreeHeroes(benchmark::State& state) {
    Battle battle;
    if (!battle.ok()) return state.SkipWithError("the content set cannot be read");
    for (auto _ : state) battle.hitChecks();
}

}  // namespace

BENCHMARK(BM_BusiestBattleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_MeleeHitChecksOfThreeHeroes)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
