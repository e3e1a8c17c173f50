// Stage 1 of the real content from a first start, fought by robots on both sides (auto-
// battle on before the scene): it ends, won or lost, with casts from both sides, and once
// the battle is left nothing of it keeps running.

#include "engine/RuntimeFixture.h"

#include "Quorvane.h"
#include "engine/conf/BitmapInfo.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "engine/ui/UIAlert.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/control/SkillControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/role/Hero.h"
#include "game/view/standin/Screens.h"
#include "platform/assets/FileAssetLoader.h"
#include "platform/builtin/Builtin.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/text/FontLibrary.h"

#include <string>
#include <vector>

namespace {

class RobotBattleTest : public RuntimeFixture {
protected:
    RobotBattleTest() : assets(loop, std::string(QUORVANE_BINARY_DIR) + "/assets") {
        std::string error;
        EXPECT_TRUE(fonts.open(assets.folder() + "/font/wqy-microhei.ttc", &error)) << error;
        ctx.fonts = &fonts;
        ctx.assets = &assets;
        ctx.store = &store;
        for (const char* code : {"en", "zh", "tw"}) texts.load(code, qv::builtin::asString(qv::builtin::textBundle(code)));
        device.setLanguage("en-US");
        qv::log::setVerbose(true);
        qv::log::setSink([this](std::string_view line) {
            const std::size_t words = line.find("] ");
            trace.emplace_back(words == std::string_view::npos ? line : line.substr(words + 2));
            // What runs before the battle: the moment the stage starts loading.
            if (trace.back() == "enter LoadingView") {
                callsBefore = loop.pendingCallCount();
                timersBefore = loop.runningTimerCount();
            }
        });
    }
    ~RobotBattleTest() override {
        qv::log::setSink({});
        qv::log::setVerbose(false);
        UIAlert::reset();
        GameInfo::quorvane = nullptr;
        GameInfo::roleList.reset();
        GameInfo::itemList.reset();
        GameInfo::currTroopVO.reset();
        FightInfo::mainHero.reset();
        FightInfo::partnerHero.reset();
        FightInfo::aotumaticBattle = false;
        FightInfo::gameStatus = GameConst::REDEY;
        FightControl::dispose();
        SkillControl::joyObj.reset();
        LoadInfo::startLoadList.reset();
        LoadInfo::sceneMaps.reset();
        SkillEffectCollectionInstance::getInstance().reset();
        ResInfo::reset();
        BitmapInfo::clearResBd();
        ViewManager::views.clear();
        UserInfo::userVO = UserInfo::newProfile();
    }

    // Runs in steps of 100 ms until the condition holds, at most `ms`.
    template <class Condition>
    bool runUntil(std::int64_t ms, Condition done) {
        for (std::int64_t waited = 0; waited < ms; waited += 100) {
            if (done()) return true;
            runFor(100);
        }
        return done();
    }
    bool traced(const std::string& words) const {
        for (const auto& line : trace)
            if (line == words) return true;
        return false;
    }
    int castsBy(char side) const {
        int n = 0;
        for (const auto& line : trace) {
            const std::size_t by = line.rfind(" by ");
            if (line.rfind("cast ", 0) == 0 && by != std::string::npos && line[by + 4] == side) ++n;
        }
        return n;
    }

    qv::FileAssetLoader assets;
    qv::FontLibrary fonts;
    qv::MemoryStore store;
    std::vector<std::string> trace;
    std::size_t callsBefore = 0, timersBefore = 0;
};

TEST_F(RobotBattleTest, StageOneFoughtByRobotsEndsWithCastsFromBothSidesAndLeavesNothingRunning) {
    FightInfo::aotumaticBattle = true;
    auto app = std::make_shared<Quorvane>();
    app->start();
    ASSERT_TRUE(runUntil(60000, [] { return ViewManager::currViewName == ViewConst::VIEW_GAME; }));

    // The stage's talks are tapped through as they show.
    ASSERT_TRUE(runUntil(600000, [this] {
        if (ViewManager::viewIsShow(ViewConst::VIEW_DIALOGUE)) {
            stage->handlePointer(qv::PointerPhase::Press, 568, 320);
            stage->handlePointer(qv::PointerPhase::Release, 568, 320);
        }
        return traced("scene won") || traced("scene lost");
    }));
    EXPECT_GT(castsBy('1'), 0);
    EXPECT_GT(castsBy('3'), 0);
    for (const auto& line : trace) EXPECT_EQ(line.rfind("quorvane:", 0), std::string::npos) << line;

    // Leaving the battle, as far as the battle flow's stand-ins go.
    if (auto list = GameInfo::roleList)
        for (const auto& actor : list->getValues()) actor->clearCharacter();
    FightInfo::gameStatus = GameConst::END;
    GameInfo::roleList.reset();
    FightInfo::mainHero.reset();
    FightInfo::partnerHero.reset();
    if (auto game = std::dynamic_pointer_cast<GameView>(ViewManager::getView(ViewConst::VIEW_GAME))) game->clearView();
    UIAlert::reset();
    runFor(11000);
    EXPECT_EQ(loop.pendingCallCount(), callsBefore);
    EXPECT_EQ(loop.runningTimerCount(), timersBefore);
}

}  // namespace
