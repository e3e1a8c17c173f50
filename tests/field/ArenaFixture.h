#pragma once
// A battle scene on the standard plain in the battle view, in simulated time: the view is
// current and on the stage, the scene built (the field measures 1980 × 902), new empty
// registries, status START and a new profile. The sheet kSheet has a record and frames in
// the frame cache: every frame an opaque 40 × 60 figure standing on the foot point.

#include "FieldFixture.h"
#include "battle/BuffRegistry.h"
#include "battle/TestActors.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/object/skill/EffectGroup.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "engine/object/skill/SkillVO.h"
#include "game/control/FightControl.h"
#include "game/control/MainControl.h"
#include "game/control/SkillControl.h"
#include "game/model/UserInfo.h"
#include "game/model/buff/GameBuff.h"
#include "game/model/item/Item.h"
#include "game/model/record/StartLoad.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/GameView.h"
#include "engine/manager/ViewManager.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/model/FightInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/view/hero/HeroView.h"
#include "game/view/store/StoreWin.h"
#include "game/view/win/DialogueView.h"
#include "game/view/win/GameOverWin.h"
#include "game/view/win/PauseWin.h"
#include "game/view/game/ui/UILayer.h"

#include <string>

class ArenaFixture : public FieldFixture {
protected:
    static constexpr int kSheet = 81000001;
    static constexpr int kHeroId = UserVO::DEFAULT_MAIN_HERO;
    static constexpr int kFigureW = 40, kFigureH = 60;

    ArenaFixture() {
        UserInfo::userVO = UserInfo::newProfile();
        UserInfo::rewardVO = std::make_shared<RewardVO>();
        standardPlain();
        game = std::make_shared<GameView>();
        ViewManager::viewMap.put(ViewConst::VIEW_GAME, game);
        ViewManager::currViewName = ViewConst::VIEW_GAME;
        game->createView();
        stage->addChild(game);
        scene = game->gameScene;
        scene->init();
        GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
        GameInfo::itemList = std::make_shared<HashMap<std::shared_ptr<Item>>>();
        FightInfo::gameStatus = GameConst::START;
        sheetWithFigures(kSheet);
        LoadInfo::startLoadList = std::make_shared<HashMap<std::shared_ptr<StartLoad>>>();
        LoadInfo::startLoadList->put(RoleConst::PLAYER, party);
        LoadInfo::startLoadList->put(RoleConst::NPC, enemies);
    }
    ~ArenaFixture() override {
        GameInfo::roleList.reset();
        GameInfo::itemList.reset();
        FightInfo::mainHero.reset();
        FightInfo::partnerHero.reset();
        FightInfo::aotumaticBattle = false;
        FightControl::dispose();
        FightControl::roleRefCount = FightControl::objRefCount = 0;
        MainControl::playerRoleList.clear();
        GameInfo::currScene = 1;
        GameInfo::gameDifficulty = 1;
        SkillControl::joyObj.reset();
        GameBuff::buffList.clear();
        ResourceUtil::language(languageBefore_);
        UserInfo::userVO = UserInfo::newProfile();
        UserInfo::rewardVO.reset();
    }

    // A sheet record of that id, and frames of opaque figures in the frame cache.
    static std::shared_ptr<ResImgVO> sheetWithFigures(int id, int frames = 60) {
        auto record = test_actors::sheet(id);
        ResInfo::getResImgList().put(id, record);
        auto list = std::make_shared<FrameList>();
        auto figure = qv::BitmapData::create(kFigureW, kFigureH, 0xFF804020);
        // Drawn at (-40 + 20, -80 + 20): centred on the foot point, standing on it.
        for (int i = 0; i < frames; ++i) list->push_back(FrameEntry{figure, 20, 20});
        BitmapInfo::resBdList.put(id, list);
        return record;
    }

    // An actor in the role layer and the registry, standing at the point.
    std::shared_ptr<Character> fighter(const std::string& key, int roleId, int side, double x, double y) {
        auto actor = test_actors::fighter(key, roleId, side, x, y, ResInfo::getResImgVO(std::to_string(kSheet)),
                                          test_actors::spawn(0, roleId));
        scene->roleLayer->addChild(actor);
        GameInfo::roleList->put(key, actor);
        return actor;
    }

    // A spawn record drawn with kSheet.
    static std::shared_ptr<RoleLoadVO> record(int index, int roleId, int x, int y, int unitType = RoleConst::UNIT_NORMAL) {
        auto load = test_actors::spawn(index, roleId, 1000, 100, 5, unitType);
        load->setIcon(kSheet);
        load->setLocX(x);
        load->setLocY(y);
        return load;
    }

    // An effect group of the kind, registered, under a skill record of the same id.
    static std::shared_ptr<EffectGroup> group(int id, int kind, int dist = 0, int debuff = 0) {
        auto skill = std::make_shared<SkillVO>();
        skill->setId(id);
        skill->setDist(dist);
        skill->setDebuff(debuff);
        ResInfo::getSkillInfoList().put(id, skill);
        auto made = std::make_shared<EffectGroup>(EffectGroupVO(id, kind));
        SkillEffectCollectionInstance::getInstance().addGroups({made});
        return made;
    }

    // Presses and releases at the screen point, as the stage delivers a tap.
    void tapAt(double x, double y) {
        stage->handlePointer(qv::PointerPhase::Press, x, y);
        stage->handlePointer(qv::PointerPhase::Release, x, y);
    }

    // No buff exists unless a test builds the registry.
    void withBuffs() { test_buffs::buildRegistry(texts, "en"); }

    std::shared_ptr<StartLoad> party = std::make_shared<StartLoad>(1, RoleConst::PLAYER);
    std::shared_ptr<StartLoad> enemies = std::make_shared<StartLoad>(3, RoleConst::NPC);
    std::shared_ptr<GameView> game;
    std::shared_ptr<GameScene> scene;

private:
    std::string languageBefore_ = ResourceUtil::language();
};
