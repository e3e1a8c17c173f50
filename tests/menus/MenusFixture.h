#pragma once
// The game fixture with stage records, an empty main menu, taps through the stage, and the
// --verbose lines caught without their times.

#include "StageTap.h"
#include "game/constant/ViewConst.h"
#include "game/control/MainControl.h"
#include "game/model/record/TroopVO.h"
#include "game/view/main/MainView.h"
#include "pictures/GameFixture.h"
#include "platform/builtin/Builtin.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/text/FontLibrary.h"

#include <string>
#include <string_view>
#include <vector>

class MenusFixture : public GameFixture {
protected:
    MenusFixture() {
        // Labels measure their text with the real font.
        std::string error;
        EXPECT_TRUE(fonts.open("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", &error)) << error;
        ctx.fonts = &fonts;
        for (const char* code : {"en", "zh", "tw"}) texts.load(code, qv::builtin::asString(qv::builtin::textBundle(code)));
    }
    ~MenusFixture() override {
        qv::log::setVerbose(false);
        GameInfo::levelOpenId = GameInfo::hardLevelOpenId = GameInfo::gameDifficulty = 1;
    }

    // Stages 1 to `count`, put into the registry in descending id.
    static void addStages(int count) {
        ResInfo::Registry<TroopVO> troops;
        for (int id = count; id >= 1; --id) {
            auto troop = std::make_shared<TroopVO>();
            troop->setId(id);
            troops.put(id, troop);
        }
        ResInfo::setTroopList(std::move(troops));
    }

    // The main menu built over an empty battlefield (no party, no map pictures), on stage.
    void enterMenu() {
        MainControl::playerRoleList.clear();
        ViewManager::enterView(ViewConst::VIEW_MAIN);
        menu()->createView();
        runFor(200);
    }
    static std::shared_ptr<MainView> menu() {
        return std::dynamic_pointer_cast<MainView>(ViewManager::getView(ViewConst::VIEW_MAIN));
    }

    void tap(double x, double y) {
        tapStage(*stage, [this](std::int64_t ms) { runFor(ms); }, x, y);
    }

    // From now on the --verbose lines go to `traced`, without their time.
    void traceLines() {
        qv::log::setVerbose(true);
        qv::log::setSink([this](std::string_view line) {
            const std::size_t words = line.find("] ");
            traced.emplace_back(words == std::string_view::npos ? line : line.substr(words + 2));
        });
    }
    bool tracedHas(std::string_view line) const {
        for (const auto& seen : traced)
            if (seen == line) return true;
        return false;
    }

    std::vector<std::string> traced;
    qv::FontLibrary fonts;
};
