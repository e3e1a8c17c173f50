#pragma once
// A running battle scene for casts, effects and the AI: the battle fixture's view on the
// stage with its scene built on the default battlefield, the window layers (message box,
// pop messages), a reward record, and no skills or effect groups until a test makes them.
// Actors stand in the role layer; the sheet kSheet draws an opaque 40 × 60 figure centred
// on the foot point, so actors within reach of each other overlap.

#include "battle/BattleFixture.h"
#include "battle/EffectFixtures.h"
#include "engine/conf/MainConst.h"
#include "engine/object/skill/SkillVO.h"
#include "engine/ui/UIAlert.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/ResourceUtil.h"
#include "game/control/FightControl.h"
#include "game/model/ResInfo.h"
#include "game/model/RewardVO.h"
#include "game/model/scene/GameScene.h"
#include "game/model/skill/SkillEffectPlayer.h"
#include "platform/store/MemoryStore.h"
#include "platform/text/FontLibrary.h"

#include <memory>
#include <string>
#include <vector>

class SkillFixture : public BattleFixture {
protected:
    static constexpr int kMainHero = UserVO::DEFAULT_MAIN_HERO;
    static constexpr int kPartner = 11000002;
    static constexpr int kEnemy = 11000101;
    static constexpr int kEffectSheet = 82000001;
    static constexpr int kFigureW = 40, kFigureH = 60;

    SkillFixture() {
        std::string error;
        EXPECT_TRUE(fonts.open("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", &error)) << error;
        ctx.fonts = &fonts;
        ctx.store = &store;
        ViewManager::initLayers(*stage);
        stage->addChild(game);
        scene = game->gameScene;
        scene->init();
        MapConst::init();  // no map pictures: the default battlefield
        UserInfo::rewardVO = std::make_shared<RewardVO>();
        FightInfo::sceneCenterLoc = {MainConst::APP_WIDTH / 2.0, MainConst::APP_HEIGHT / 2.0};
        SkillEffectCollectionInstance::getInstance().reset();
        auto figures = std::make_shared<FrameList>();
        auto figure = qv::BitmapData::create(kFigureW, kFigureH, 0xFF804020);
        for (int i = 0; i < 60; ++i) figures->push_back(FrameEntry{figure, 20, 20});
        BitmapInfo::resBdList.put(kSheet, figures);
        cacheFrames(kEffectSheet, 20);
        traceLines();
    }
    ~SkillFixture() override {
        UIAlert::reset();
        SkillEffectCollectionInstance::getInstance().reset();
        ResInfo::getRoleVOList().clear();
        ResInfo::getSkillInfoList().clear();
        FightControl::dispose();
        FightControl::roleRefCount = FightControl::bossDieCount = 0;
        FightInfo::fightStatus = GameConst::STAT_FAILURE;
        UserInfo::rewardVO.reset();
        FightInfo::sceneCenterLoc = {0, 0};
    }

    // A unit template with its four skill ids.
    static void unit(int id, int nor, int ex1 = 0, int ex2 = 0, int spl = 0) {
        auto vo = std::make_shared<RoleVO>();
        vo->setRoleId(id);
        vo->setSkillNor(nor);
        vo->setSkillEx1(ex1);
        vo->setSkillEx2(ex2);
        vo->setSkillSpl(spl);
        ResInfo::getRoleVOList().put(id, vo);
    }

    struct SkillShape {
        int kind = SkillConst::ONLY_HIT;
        int cd = 0;
        int mp = 0;
        int dist = 0;
        int mode = 0;  // or RoleConst::MOVE_TELEPORT
        int buff = 0;
        int sound = 1;
        bool startEffect = false;  // an effect on the caster: effectFrame 7, one pass
        bool flyEffect = false;    // a projectile that plays until it ends
        bool hitEffect = false;
    };
    // A skill record and its effect group, of the same id.
    static std::shared_ptr<EffectGroup> skill(int id, const SkillShape& shape) {
        auto vo = std::make_shared<SkillVO>();
        vo->setId(id);
        vo->setCd(shape.cd);
        vo->setMpCast(shape.mp);
        vo->setDist(shape.dist);
        vo->setActionMode(shape.mode);
        vo->setBuff(shape.buff);
        vo->setSoundId(shape.sound);
        ResInfo::getSkillInfoList().put(id, vo);
        std::vector<std::shared_ptr<Effect>> effects;
        if (shape.startEffect) effects.push_back(test_effects::effect({.sheet = kEffectSheet}));
        if (shape.flyEffect)
            effects.push_back(test_effects::effect({.sheet = kEffectSheet, .loop = 0, .phase = SkillConst::FLY}));
        if (shape.hitEffect)
            effects.push_back(test_effects::effect({.sheet = kEffectSheet, .lastFrame = 3, .phase = SkillConst::HIT}));
        return test_effects::group(id, shape.kind, effects);
    }

    // An actor in the role layer and the registry, standing at the point; its AI is quiet
    // unless a test wakes it.
    std::shared_ptr<Character> fighter(const std::string& key, int roleId, int side, double x, double y,
                                       int index = 0, int unitType = RoleConst::UNIT_NORMAL) {
        auto actor = test_actors::fighter(key, roleId, side, x, y, test_actors::sheet(kSheet),
                                          test_actors::spawn(index, roleId, 1000, 100, 5, unitType));
        actor->clearTid();
        scene->roleLayer->addChild(actor);
        GameInfo::roleList->put(key, actor);
        return actor;
    }

    // Pop messages showing now with that text.
    int popMessages(const std::string& key) const {
        int n = 0;
        const std::string text = ResourceUtil::getLanguageStr(key);
        for (const auto& child : ViewManager::mainView()->children())
            if (auto label = std::dynamic_pointer_cast<UILabel>(child); label && label->text() == text) ++n;
        return n;
    }

    qv::FontLibrary fonts;
    qv::MemoryStore store;
    std::shared_ptr<GameScene> scene;
};
