#pragma once
// A running battle (BattleFixture) with the buff registry built in English and a picture
// record for every buff id but the first: record 821000xx has an aura sheet 10 + xx px
// wide (so a check can tell which aura shows) and the icon 833000xx.

#include "battle/BattleFixture.h"
#include "engine/ui/UIImage.h"
#include "game/model/ResInfo.h"
#include "game/model/buff/Buff.h"
#include "game/model/buff/GameBuff.h"

#include <string>
#include <vector>

class BuffFixture : public BattleFixture {
protected:
    static constexpr int kMainHero = 11000030;
    static constexpr int kNoAura = 0;

    BuffFixture() {
        withBuffs();
        for (int id = GameBuff::JIASUO_BID; id <= GameBuff::BIANXING_BID; ++id) {
            auto record = test_actors::sheet(id, {3}, std::nullopt, 10 + id % 100, 40);
            record->setImgIcon(83300000 + id % 100);
            ResInfo::getObjsList().put(id, record);
        }
    }
    ~BuffFixture() override { ResInfo::getObjsList().clear(); }

    // A fighter with these stats, placed in the registry under its key.
    std::shared_ptr<Character> fighter(const std::string& key, int unit, int side, int atk = 101, int def = 33,
                                       int maxHp = 850, int speed = 5,
                                       std::shared_ptr<RoleLoadVO> load = nullptr) {
        if (!load) load = test_actors::spawn(0, unit, maxHp, 100, speed);
        auto actor = placed(key, unit, side, 500, 500, test_actors::sheet(), load);
        actor->roleVO->setAtk(atk);
        actor->roleVO->setDef(def);
        actor->roleVO->setMaxHp(maxHp);
        actor->roleVO->setHp(maxHp);
        return actor;
    }
    // The profile's main hero, controlled by the player.
    std::shared_ptr<Hero> mainHero(int atk = 101, int def = 33, int maxHp = 850, int speed = 5) {
        auto hero = std::static_pointer_cast<Hero>(fighter("1110000300", kMainHero, RoleConst::PLAYER, atk, def,
                                                           maxHp, speed));
        FightInfo::mainHero = hero;
        return hero;
    }
    // The buff id whose aura shows, kNoAura for none.
    static int auraOf(const Character& actor) {
        return actor.buffAnimation ? GameBuff::YINSHEN_BID + actor.buffAnimation->displayW - 10 : kNoAura;
    }
    static std::vector<std::string> buffIds(const Character& actor) { return actor.roleBuffSet.getKeys(); }
    static std::string iconFile(int id) {
        return "assets/resource/images/83/3/0/" + std::to_string(83300000 + id % 100) + ".png";
    }
    // The icon files of a HUD row, each checked to stand at 24 px steps.
    static std::vector<std::string> iconsOf(const qv::Container& row) {
        std::vector<std::string> files;
        for (std::size_t k = 0; k < row.numChildren(); ++k) {
            auto icon = std::dynamic_pointer_cast<UIImage>(row.childAt(k));
            if (!icon) {
                files.push_back("not an image");
                continue;
            }
            EXPECT_DOUBLE_EQ(icon->x(), 24.0 * k);
            EXPECT_DOUBLE_EQ(icon->y(), 0);
            files.push_back(icon->filePath().value_or("none"));
        }
        return files;
    }
    const qv::Container& headRow() const { return *game->uiLayer->headView.buffBox; }
    static bool avatarShown(const Character& actor) { return actor.avatar && actor.avatar->visible(); }
};
