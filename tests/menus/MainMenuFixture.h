#pragma once
// The game started on the real content with the menus' test profile saved (level 15, stages
// up to 16 open, a partner), run until its main menu stands with the party arrived.

#include "StageTap.h"
#include "game/ContentBattleFixture.h"

#include "engine/conf/SettingsConfig.h"
#include "game/view/main/MainView.h"

#include <fstream>
#include <functional>

class MainMenuFixture : public ContentBattleFixture {
protected:
    using Json = qv::Store::Value;

    ~MainMenuFixture() override {
        app.reset();
        GameInfo::levelOpenId = GameInfo::hardLevelOpenId = GameInfo::gameDifficulty = 1;
        GameInfo::levelStatSet = Json::object();
        GameInfo::hardLevelStatSet = Json::object();
        GameInfo::gameInit = false;
        SettingsConfig::effectOpenStutas = SettingsConfig::weatherOpenStutas = true;
    }

    // The profile of tests/app/fixtures, changed by `edit`, as the saved one.
    void saveProfile(const std::function<void(Json&)>& edit = {}) {
        std::ifstream in(std::string(QUORVANE_SOURCE_DIR) + "/tests/app/fixtures/menus_profile.json");
        Json profile = Json::parse(in);
        if (edit) edit(profile);
        for (auto& [name, value] : profile.items()) store.set(name, value);
    }

    // Starts the game and runs until the menu is on the stage and its party stands still.
    bool startToMenu() {
        app = std::make_shared<Quorvane>();
        app->start();
        if (!runUntil(60000, [] { return menu() && menu()->parent() && menu()->playGame; })) return false;
        runFor(3000);  // the party's walk-in
        return true;
    }
    static std::shared_ptr<MainView> menu() {
        return std::dynamic_pointer_cast<MainView>(ViewManager::getView(ViewConst::VIEW_MAIN));
    }
    void tap(double x, double y) {
        tapStage(*stage, [this](std::int64_t ms) { runFor(ms); }, x, y);
    }

    std::shared_ptr<Quorvane> app;
};
