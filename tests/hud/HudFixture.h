/*
 * Gives each HUD test the same start in static state: the constructor swaps in an empty role
 * registry and a new profile before it fills them, and the destructor empties them so that no unit
 * leaks into the next test. Tests then adjust levels with setLevel and can collect log lines with
 * traceLines.
 */
#pragma once
// The widget runtime plus a small roster: a main hero and two partners with unit records
// and level records in a new profile. Registries and the profile are put back afterwards.

#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/record/RoleVO.h"
#include "game/model/record/TroopVO.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "ui/UiFixture.h"

#include <string>
#include <string_view>
#include <vector>

class HudFixture : public UiFixture {
public:
    static constexpr int kHero = 1110000300;
    static constexpr int kPartnerA = 1110000400;
    static constexpr int kPartnerB = 1110000500;
    static constexpr int kBoss = 1130000100;

protected:
    HudFixture() {
        ctx.store = &store;
        ResInfo::setRoleVOList(ResInfo::Registry<RoleVO>{});
        UserInfo::userVO = UserInfo::newProfile();
        addUnit(kHero, "Kael\xC2\xB7" "the Bold", 500, 100);
        addUnit(kPartnerA, "Mira", 400, 80);
        // The literal is split because A is a hex digit and would otherwise be read as part of the
        // \xB7 escape.
        addUnit(kPartnerB, "Tor\xC2\xB7" "Ash", 300, 60);
        addUnit(kBoss, "Grim\xC2\xB7" "Lord", 9000, 500);
        UserInfo::userVO->setMainHero(kHero);
        setLevel(kHero, 3, 40);
    }
    ~HudFixture() override {
        ResInfo::setRoleVOList(ResInfo::Registry<RoleVO>{});
        UserInfo::userVO = UserInfo::newProfile();
        GameInfo::currTroopVO.reset();
        // The sink installed by traceLines captures this fixture, so it has to go before the
        // fixture does.
        qv::log::setSink(nullptr);
        qv::log::setVerbose(false);
    }

    // From now on the --verbose lines go to `traced`, without their time.
    void traceLines() {
        qv::log::setVerbose(true);
        qv::log::setSink([this](std::string_view line) {
            // Cuts after the first "] ", and keeps a line without one whole.
            const std::size_t words = line.find("] ");
            traced.emplace_back(words == std::string_view::npos ? line : line.substr(words + 2));
        });
    }
    std::vector<std::string> traced;
    qv::MemoryStore store;

    static std::shared_ptr<RoleVO> addUnit(int id, const std::string& name, int hp, int mag) {
        auto unit = std::make_shared<RoleVO>();
        unit->setRoleId(id);
        unit->setRoleName(name);
        // Takes the last three digits of the id: 1110000300 gets icon 83000300.
        unit->setIcon(83000000 + id % 1000);
        unit->setMaxHp(hp);
        unit->setHp(hp);
        unit->setMaxMag(mag);
        unit->setMag(mag);
        ResInfo::getRoleVOList().put(id, unit);
        return unit;
    }
    // Builds a new record on each call, so leaving out exp sets it back to 0.
    static void setLevel(int id, int lv, int exp = 0) {
        auto info = std::make_shared<HeroInfoVO>();
        info->roleId = id;
        info->lv = lv;
        info->exp = exp;
        UserInfo::userVO->getHerosInfoSet().put(id, info);
    }
};
