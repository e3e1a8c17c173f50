#pragma once
// The game from a first start on the real content (the assets of the build, its fonts and
// texts) in simulated time, with a memory store and the --verbose trace kept without its
// times. The loop's pending calls and running timers are noted at the moment the stage
// starts loading, so a test can see that nothing of the battle is left once it is over.
// It starts from the registries and battle state of a program just started, whatever ran
// before it in the same process, and leaves them so.

#include "engine/RuntimeFixture.h"

#include "Quorvane.h"
#include "engine/conf/BitmapInfo.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "engine/ui/UIAlert.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/control/GameControl.h"
#include "game/control/SkillControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/role/Hero.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/GameView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/assets/FileAssetLoader.h"
#include "platform/builtin/Builtin.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/text/FontLibrary.h"

#include <string>
#include <vector>

class ContentBattleFixture : public RuntimeFixture {
protected:
    ContentBattleFixture() : assets(loop, std::string(QUORVANE_BINARY_DIR) + "/assets") {
        // The start-up chain takes its files off the registry's list: a start that stopped
        // in an earlier test must not leave it short.
        ResInfo::reset();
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
    ~ContentBattleFixture() override {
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
        FightInfo::fightStatus = GameConst::STAT_FAILURE;
        GameInfo::currScene = 1;
        GameInfo::levelOpenId = GameInfo::hardLevelOpenId = 1;
        GameInfo::levelStatSet = nlohmann::ordered_json::object();
        GameInfo::hardLevelStatSet = nlohmann::ordered_json::object();
        UserInfo::rewardVO.reset();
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
    // A tap on the stage's talk while one shows (each tap completes a line or goes on).
    void tapTalk() {
        if (!ViewManager::viewIsShow(ViewConst::VIEW_DIALOGUE)) return;
        stage->handlePointer(qv::PointerPhase::Press, 568, 320);
        stage->handlePointer(qv::PointerPhase::Release, 568, 320);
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
