#pragma once
// A running battle in simulated time: the default battlefield, status START, an empty
// actor registry, the battle view current with its HUD, a new profile, the
// skill sounds mapped, and small sheets in the frame cache whose frame i is a picture
// i + 1 px wide (so a check can tell which frame shows) trimmed at (i, 2i) in its cell.
// No buff exists unless a test builds the registry (withBuffs).

#include "battle/BuffRegistry.h"
#include "battle/TestActors.h"
#include "engine/RuntimeFixture.h"
#include "engine/conf/BitmapInfo.h"
#include "engine/conf/FontInfoConfig.h"
#include "engine/ui/BloodBar.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/conf/SoundRes.h"
#include "engine/object/GameObject.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/SkillControl.h"
#include "game/control/GameControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/buff/GameBuff.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/GameView.h"
#include "game/view/game/ui/UILayer.h"
#include "engine/utils/ResourceUtil.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"

#include <string>
#include <vector>

class BattleFixture : public RuntimeFixture {
public:
    static constexpr int kSheet = 81000001;

protected:
    BattleFixture() {
        MapConst::init();
        UserInfo::userVO = UserInfo::newProfile();
        SoundRes::initSoundMap();
        // No weather over these battles: its cycle would draw from the scripted random source
        // and keep its timers running.
        SettingsConfig::weatherOpenStutas = false;
        game = std::make_shared<GameView>();
        game->createView();
        ViewManager::viewMap.put(ViewConst::VIEW_GAME, game);
        ViewManager::currViewName = ViewConst::VIEW_GAME;
        GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
        FightInfo::gameStatus = GameConst::START;
        cacheFrames(kSheet, 60);
        GameBuff::buffList.clear();
    }
    ~BattleFixture() override {
        qv::log::setSink(nullptr);
        qv::log::setVerbose(false);
        GameInfo::roleList.reset();
        FightInfo::mainHero.reset();
        FightInfo::partnerHero.reset();
        FightInfo::aotumaticBattle = false;
        FightInfo::gameStatus = GameConst::REDEY;
        SkillControl::joyObj.reset();
        BitmapInfo::resBdList.clear();
        UserInfo::userVO = UserInfo::newProfile();
        GameBuff::buffList.clear();
        ResourceUtil::language(languageBefore_);
        SettingsConfig::weatherOpenStutas = true;
    }

    // The buff registry built in the language, from the game's own text bundles.
    void withBuffs(const std::string& code = "en") { test_buffs::buildRegistry(texts, code); }

    static void cacheFrames(int id, int count) {
        auto list = std::make_shared<FrameList>();
        for (int i = 0; i < count; ++i) list->push_back(FrameEntry{qv::BitmapData::create(i + 1, 1), i, 2 * i});
        BitmapInfo::resBdList.put(id, list);
    }
    // The frame the object shows, -1 for none.
    static int shownFrame(const GameObject& object) {
        if (!object.avatar || !object.avatar->bitmapData()) return -1;
        return object.avatar->bitmapData()->width() - 1;
    }
    // The floating numbers flying over the actor, oldest first: the row of pictures of each.
    static std::vector<std::shared_ptr<qv::Container>> numberRows(const qv::Container& actor) {
        std::vector<std::shared_ptr<qv::Container>> rows;
        for (const auto& child : actor.children()) {
            auto number = std::dynamic_pointer_cast<qv::Container>(child);
            if (!number || number->y() != -GameControl::POPUP_ABOVE || number->numChildren() != 1) continue;
            if (auto row = std::dynamic_pointer_cast<qv::Container>(number->children()[0])) rows.push_back(row);
        }
        return rows;
    }
    // An actor placed in the registry under its key.
    std::shared_ptr<Character> placed(const std::string& key, int roleId, int side, double x, double y,
                                      const std::shared_ptr<ResImgVO>& record = test_actors::sheet(),
                                      std::shared_ptr<RoleLoadVO> load = nullptr) {
        auto actor = test_actors::fighter(key, roleId, side, x, y, record, std::move(load));
        GameInfo::roleList->put(key, actor);
        stage->addChild(actor);
        return actor;
    }
    // From now on the --verbose lines go to `traced`, without their time.
    void traceLines() {
        qv::log::setVerbose(true);
        qv::log::setSink([this](std::string_view line) {
            const std::size_t words = line.find("] ");
            traced.emplace_back(words == std::string_view::npos ? line : line.substr(words + 2));
        });
    }
    int tracedCount(const std::string& words) const {
        int n = 0;
        for (const auto& line : traced) n += line == words;
        return n;
    }
    int tracedStarting(const std::string& words) const {
        int n = 0;
        for (const auto& line : traced) n += line.rfind(words, 0) == 0;
        return n;
    }
    int soundsNamed(const std::string& name) const {
        int n = 0;
        for (const auto& call : sound.calls())
            if (call.rfind("playEffect " + name + " ", 0) == 0) ++n;
        return n;
    }

    std::shared_ptr<GameView> game;
    std::vector<std::string> traced;

private:
    std::string languageBefore_ = ResourceUtil::language();
};
