// One frame of the battle HUD's own work, built from the content set for stage 1 with two
// partners and a level-10 main hero: three cooldown sweeps running, four bars trailing
// after a change and the joystick held off its centre. BM_HudFrame/logic is the frame's
// per-frame handlers (sweeps, trails, the stick's report); BM_HudFrame/draw is drawing the
// HUD alone on SDL's software renderer without a screen. Aims: logic under 0.2 ms, drawing
// under 1 ms.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <array>
#include <memory>

#include "BenchScreen.h"
#include "ContentGame.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/ui/BloodBar.h"
#include "engine/ui/JoyStick.h"
#include "game/control/FightControl.h"
#include "game/control/HeroControl.h"
#include "game/model/FightInfo.h"
#include "game/model/UserInfo.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/GameBar.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/PartnerView.h"
#include "game/view/game/ui/SkillBtnItem.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/SdlRenderer.h"

namespace {

constexpr int kSweeping[] = {SkillConst::SKILL_EX1, SkillConst::SKILL_EX2, SkillConst::SKILL_SPL};

class HudFrame {
public:
    HudFrame() {
        if (!runtime_.ok()) return;
        qv::log::setSink([](std::string_view) {});
        for (int partner : {11000002, 11000008}) UserInfo::userVO->getPartnerHeros().put(partner, partner);
        HeroControl::setHeroInfo(UserInfo::userVO->getMainHero(), 10, 0);
        runtime_.prepareStageOne();
        if (!runtime_.preloadStageOne()) return;
        hud_ = runtime_.stage().addChild(UILayer::create());
        runtime_.runFor(200);  // the pictures load
        bars_ = {hud_->headView->hpBar, hud_->headView->mpBar, nullptr, nullptr};
        if (auto card = hud_->partnerCard(0)) bars_[2] = card->hpBar, bars_[3] = card->mpBar;
        // Held right of its centre: a report every frame.
        const double x = hud_->myJoyStick->x(), y = hud_->myJoyStick->y();
        runtime_.stage().handlePointer(qv::PointerPhase::Press, x, y);
        runtime_.stage().handlePointer(qv::PointerPhase::Move, x + 60, y);
        keepBusy();
        runtime_.runFor(20);
    }
    ~HudFrame() {
        if (hud_) hud_->removeFromParent();
        hud_.reset();
        FightControl::dispose();
        qv::log::setSink({});
    }
    bool ok() const {
        if (!hud_ || !hud_->myJoyStick->isHeld()) return false;
        for (const auto& bar : bars_)
            if (!bar || !bar->bloodBar->trailFollowing()) return false;
        for (int kind : kSweeping)
            if (!hud_->btnView->item(kind)->sweeping()) return false;
        return true;
    }
    // Restarts whatever has run out: a sweep ends after its cooldown, a trail once it
    // has caught up.
    void keepBusy() {
        for (int kind : kSweeping)
            if (!hud_->btnView->item(kind)->sweeping()) hud_->btnView->playerSkillCd(kind);
        for (const auto& bar : bars_)
            if (!bar->bloodBar->trailFollowing()) bar->setBarValue(bar->value() == bar->totalValue ? bar->totalValue / 2 : bar->totalValue);
    }
    void frame() { runtime_.runFor(20); }
    qv::Stage& stage() { return runtime_.stage(); }

private:
    bench::ContentGame runtime_;
    std::shared_ptr<UILayer> hud_;
    std::array<std::shared_ptr<GameBar>, 4> bars_;
};

void BM_HudFrame(benchmark::State& state, bool drawing) {
    HudFrame hud;
    if (!hud.ok()) return state.SkipWithError("the content set cannot be read or the HUD is not busy");
    SDL_Renderer* sdl = bench::screen().sdl;
    qv::SdlRenderer renderer(sdl);
    renderer.draw(hud.stage());  // the textures are made on the first draw
    for (auto _ : state) {
        if (drawing) {
            renderer.draw(hud.stage());
            SDL_RenderFlush(sdl);
        } else {
            hud.frame();
        }
        state.PauseTiming();
        if (drawing) hud.frame();
        hud.keepBusy();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_HudFrame, logic, false)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_HudFrame, draw, true)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
