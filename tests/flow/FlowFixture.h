#pragma once
// A stage of small data played through the real battle flow in simulated time: the game's
// screens registered (the real battle view and windows), a memory store, the plain's map
// pictures, three heroes and two enemy kinds drawn with one sheet of opaque 40 × 60
// figures, and a troop of two scenes (budget 5, one normal kind and one boss). Nobody has
// a skill, so nobody hurts anybody unless a test does; heroes and enemies still walk, chase
// and sprint by their AI.
//
// loadBattle() does what the battle load does once the pictures are in: the spawn lists,
// the battle view entered and built, and the first scene started.

#include "pictures/GameFixture.h"
#include "battle/BuffRegistry.h"
#include "battle/HudButtons.h"

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/ui/JoyStick.h"
#include "engine/manager/ViewManager.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/control/GameControl.h"
#include "game/control/HeroControl.h"
#include "game/control/SkillControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/PlotInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/buff/GameBuff.h"
#include "game/model/record/RoleVO.h"
#include "game/model/record/StoryVO.h"
#include "game/model/record/TroopVO.h"
#include "game/model/record/UnitVO.h"
#include "game/model/role/Hero.h"
#include "game/model/role/Npc.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/GameView.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/view/game/ui/AutoFightViews.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/GameBar.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/PartnerView.h"
#include "game/view/game/ui/SkillBtnItem.h"
#include "game/view/game/ui/UILayer.h"
#include "game/model/weather/WeatherLayer.h"
#include "platform/core/Log.h"
#include "platform/text/FontLibrary.h"

#include <algorithm>
#include <string>
#include <vector>

class FlowFixture : public GameFixture {
protected:
    static constexpr int kSheet = 81000001;
    static constexpr int kMain = UserVO::DEFAULT_MAIN_HERO;  // 11000030
    static constexpr int kPartner = 11000002;
    static constexpr int kSecond = 11000008;
    static constexpr int kEnemy = 11000101;
    static constexpr int kBoss = 11000201;
    static constexpr int kFigureW = 40, kFigureH = 60;

    FlowFixture() {
        std::string error;
        EXPECT_TRUE(fonts.open("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", &error)) << error;
        ctx.fonts = &fonts;
        MapConst::init();
        LoadInfo::sceneMaps = std::make_shared<HashMap<std::shared_ptr<ResImgVO>>>();
        mapPicture(20010001, MapConst::LAYER_SIDE, MapConst::SIDE_W, MapConst::SIDE_H);
        mapPicture(20010002, MapConst::LAYER_CENTER, MapConst::CENTER_W, MapConst::CENTER_H);
        mapPicture(20010003, MapConst::LAYER_BG, MapConst::BG_W, MapConst::BG_H);

        auto sheet = std::make_shared<ResImgVO>();
        sheet->setId(kSheet);
        sheet->setAnimaFrame({4, 10, 16, 23, 38, 51});
        ResInfo::getResImgList().put(kSheet, sheet);
        auto frames = std::make_shared<FrameList>();
        auto figure = qv::BitmapData::create(kFigureW, kFigureH, 0xFF804020);
        for (int i = 0; i < 60; ++i) frames->push_back(FrameEntry{figure, 20, 20});
        BitmapInfo::resBdList.put(kSheet, frames);

        // Each unit's portrait picture is its own id, for the HUD's cards.
        for (int id : {kMain, kPartner, kSecond, kEnemy, kBoss}) {
            unit(id)->setIcon(id);
            addSheetFile(id);
        }
        // The HUD's own texts in the fixture's language.
        texts.load(texts.language(), R"({"TXT_AUTO_FIGHT":"Auto","TXT_MANUAL_FIGHT":"Manual","TXT_ING":"ing"})");
        troop = std::make_shared<TroopVO>();
        troop->setId(1);
        troop->setLevel(1);
        troop->setTroopCount(5);
        troop->setSceneCount(2);
        troop->setMapId(MapConst::TYPE_1);
        auto units = std::make_shared<TroopVO::UnitList>();
        for (auto [id, type] : {std::pair{kEnemy, RoleConst::UNIT_NORMAL}, std::pair{kBoss, RoleConst::UNIT_BOSS}}) {
            auto kind = std::make_shared<UnitVO>();
            kind->setId(id);
            kind->setType(type);
            units->put(id, kind);
        }
        troop->setUnitList(units);
        ResInfo::getTroopList().put(troop->getId(), troop);
        GameInfo::currTroopVO = troop;

        GameBuff::buffList.clear();
        qv::log::setVerbose(true);
        qv::log::setSink([this](std::string_view line) {
            diagnostics.emplace_back(line);
            const std::size_t words = line.find("] ");
            if (line.rfind("[", 0) == 0 && words != std::string_view::npos) traced.emplace_back(line.substr(words + 2));
        });
    }
    ~FlowFixture() override {
        qv::log::setVerbose(false);
        GameControl::clearHeros();
        GameControl::clearItems();
        FightControl::dispose();
        FightControl::itemUseStat.clear();
        FightControl::roleRefCount = FightControl::objRefCount = FightControl::bossDieCount = 0;
        FightInfo::aotumaticBattle = false;
        FightInfo::fightStatus = GameConst::STAT_FAILURE;
        FightInfo::sceneCenterLoc = {0, 0};
        SkillControl::joyObj.reset();
        GameInfo::currScene = 1;
        GameInfo::gameDifficulty = 1;
        GameInfo::levelOpenId = GameInfo::hardLevelOpenId = 1;
        GameInfo::levelStatSet = nlohmann::ordered_json::object();
        GameInfo::hardLevelStatSet = nlohmann::ordered_json::object();
        PlotInfo::initPlotList();
        UserInfo::rewardVO.reset();
        GameBuff::buffList.clear();
        ResourceUtil::language(languageBefore_);
        MapConst::init();
    }

    // A unit template drawn with kSheet: HP 500, MP 100, speed 2.
    static std::shared_ptr<RoleVO> unit(int id) {
        auto vo = std::make_shared<RoleVO>();
        vo->setRoleId(id);
        vo->setResId(kSheet);
        vo->setHp(500);
        vo->setMaxHp(500);
        vo->setMaxMag(100);
        vo->setMag(100);
        vo->setSpd(2);
        ResInfo::getRoleVOList().put(id, vo);
        return vo;
    }
    static void mapPicture(int recordId, int layer, int w, int h) {
        auto record = std::make_shared<ResImgVO>();
        record->setId(recordId);
        record->setLayer(layer);
        LoadInfo::sceneMaps->put(layer, record);
        BitmapInfo::setResBd(recordId, qv::BitmapData::create(w, h, 0xFF30A040));
    }
    static void partners(std::initializer_list<int> ids) {
        for (int id : ids) UserInfo::userVO->getPartnerHeros().put(id, id);
    }
    // Stage 1's talk of that many lines, all the main hero's, under its scene key: "12" after
    // scene 1's walk-in, "13" once scene 1 is won.
    static void stageTalk(const std::string& sceneKey, int lines) {
        auto scenes = std::make_shared<PlotInfo::SceneStories>();
        auto list = std::make_shared<PlotInfo::StoryList>();
        for (int i = 0; i < lines; ++i) {
            list->push_back(std::make_shared<StoryVO>());
            list->back()->setRoleId(kMain);
            list->back()->setContent("Hold the ridge.");
        }
        scenes->put(sceneKey, list);
        PlotInfo::levelStory.put(1, scenes);
    }

    // The battle load after its pictures: spawn lists (drawn with kSheet, as the preload
    // names the sheet), the battle view entered and built, the first scene started.
    void loadBattle() {
        FightControl::initLoadInfo(*troop);
        for (const auto& list : {FightControl::playerRoleList, FightControl::npcRoleList, FightControl::bossRoleList})
            for (const auto& record : list) record->setIcon(kSheet);
        ViewManager::enterView(ViewConst::VIEW_GAME);
        game()->createView();
        FightControl::initGame();
    }
    // The walk-in, long enough for the slowest hero: the fight starts.
    void walkIn() { runFor(1500); }
    void startBattle() {
        loadBattle();
        walkIn();
    }

    static std::shared_ptr<GameView> game() {
        return std::dynamic_pointer_cast<GameView>(ViewManager::getView(ViewConst::VIEW_GAME));
    }
    static std::shared_ptr<UILayer> hud() { return game()->uiLayer; }
    static std::shared_ptr<GameScene> scene() { return game()->gameScene; }

    // The HUD's cards put off the heroes' values and its buttons greyed, so that a refill
    // and a refresh of the buttons show.
    static void staleHud() {
        auto layer = hud();
        layer->headView->setHpBarValue(1);
        layer->headView->setMpBarValue(1);
        for (int i = 0; i < layer->partnerCount(); ++i) {
            layer->partnerCard(i)->setHpBarValue(1);
            layer->partnerCard(i)->setMpBarValue(1);
        }
        setHudButtons(*layer, false);
    }
    // Whether each card shows its living hero's HP and MP.
    static bool cardsShowLive() {
        auto layer = hud();
        auto shows = [](const HeroCard& card, const RoleVO& live) {
            return card.hpBar && card.hpBar->value() == live.getHp() && card.mpBar->value() == live.getMag();
        };
        if (FightInfo::mainHero && !shows(*layer->headView, *FightInfo::mainHero->roleVO)) return false;
        const auto& party = FightControl::playerRoleList;
        for (std::size_t p = 1; p < party.size(); ++p) {
            auto live = GameInfo::getRoleVOByRoleId(party[p]->getRoleId());
            if (live && !shows(*layer->partnerCard(static_cast<int>(p - 1)), *live)) return false;
        }
        return true;
    }
    static bool buttonsEnabled() { return allHudButtons(*hud(), true); }

    // The living actors of a side, in the registry's order.
    static std::vector<std::shared_ptr<Character>> living(int side) {
        std::vector<std::shared_ptr<Character>> found;
        if (auto list = GameInfo::roleList)
            for (const auto& actor : list->getValues())
                if (actor && actor->type == side && actor->status != RoleConst::DIE) found.push_back(actor);
        return found;
    }
    static std::shared_ptr<Character> actor(const std::string& key) {
        return GameInfo::roleList ? GameInfo::roleList->getValue(key) : nullptr;
    }
    static std::string key(int side, int roleId, int index) {
        return std::to_string(side) + std::to_string(roleId) + std::to_string(index);
    }
    // Every enemy down, one after the other, the boss last.
    static void killEnemies() {
        for (int round = 0; round < 20 && !living(RoleConst::NPC).empty(); ++round) {
            auto enemies = living(RoleConst::NPC);
            std::stable_partition(enemies.begin(), enemies.end(), [](const auto& enemy) {
                return !enemy->roleLoad || enemy->roleLoad->getType() != RoleConst::UNIT_BOSS;
            });
            enemies.front()->doDie();
        }
    }

    // Runs in steps of 20 ms until the words are traced, at most `ms`; whether they were.
    bool runUntilTraced(const std::string& words, std::int64_t ms) {
        for (std::int64_t waited = 0; waited < ms && tracedCount(words) == 0; waited += 20) runFor(20);
        return tracedCount(words) > 0;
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
    int musicPlays(const std::string& file, int loops) const {
        int n = 0;
        for (const auto& call : sound.calls()) n += call == "playMusic " + file + " loops=" + std::to_string(loops);
        return n;
    }
    // Diagnostics (quorvane: …) written so far.
    int problems() const {
        int n = 0;
        for (const auto& line : diagnostics) n += line.rfind("quorvane:", 0) == 0;
        return n;
    }

    // No buff exists unless a test builds the registry.
    void withBuffs() { test_buffs::buildRegistry(texts, "en"); }

    qv::FontLibrary fonts;
    std::shared_ptr<TroopVO> troop;
    std::vector<std::string> traced;

private:
    std::string languageBefore_ = ResourceUtil::language();
};
