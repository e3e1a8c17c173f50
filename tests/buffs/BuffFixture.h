#pragma once
// A running battle (BattleFixture) with the buff registry built in English, a picture
// record for every buff id but the first (test_buffs::putPictureRecords), and unit records
// for the main hero and two partners, so that the HUD's cards (and their icon rows) exist.

#include "battle/BattleFixture.h"
#include "battle/HudButtons.h"
#include "battle/HudCardOf.h"
#include "engine/ui/UIImage.h"
#include "game/model/ResInfo.h"
#include "game/model/buff/Buff.h"
#include "game/model/buff/GameBuff.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/PartnerView.h"

#include <string>
#include <vector>

class BuffFixture : public BattleFixture {
protected:
    static constexpr int kMainHero = 11000030;
    static constexpr int kFirstPartner = 11000002;
    static constexpr int kSecondPartner = 11000008;
    static constexpr int kNoAura = 0;

    BuffFixture() {
        withBuffs();
        test_buffs::putPictureRecords();
        for (int unit : {kMainHero, kFirstPartner, kSecondPartner}) {
            auto record = std::make_shared<RoleVO>();
            record->setRoleId(unit);
            record->setMaxHp(850);
            record->setHp(850);
            ResInfo::getRoleVOList().put(unit, record);
        }
        rebuildHud(*game);
    }
    ~BuffFixture() override {
        ResInfo::getObjsList().clear();
        ResInfo::getRoleVOList().clear();
    }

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
    static int auraOf(const Character& actor) { return test_buffs::auraOf(actor); }
    static std::vector<std::string> buffIds(const Character& actor) { return actor.roleBuffSet.getKeys(); }
    static std::string iconFile(int id) { return test_buffs::iconFile(id); }
    static std::vector<std::string> iconsOf(const qv::Container& row) { return test_buffs::iconsOf(row); }
    const qv::Container& headRow() const { return *game->uiLayer->headView->buffBox; }
    HudButtons buttons() const { return hudButtons(*game->uiLayer); }
    static bool avatarShown(const Character& actor) { return actor.avatar && actor.avatar->visible(); }
};
