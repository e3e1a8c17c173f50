#pragma once
// Healing for 10 s of every living fighter on the bearer's side, the bearer included:
// each gets the aura, 2 % of its own maximum HP a second, and a countdown of its own
// whose end is only the removal. One that already carries it gets no second aura, name
// or icon, but a new heal and a second countdown (the first to end takes the entry).

#include "engine/conf/RoleConst.h"
#include "game/model/GameInfo.h"
#include "game/model/buff/Buff.h"
#include "game/model/role/Character.h"

#include <string>
#include <vector>

class ZhiLiaoBuff : public Buff {
public:
    ZhiLiaoBuff() {
        buffTime = 10000;
        initBuffInfo();
    }
    void startBuff(const std::shared_ptr<Character>& role) override {
        auto list = GameInfo::roleList;
        if (!role || !list) return;
        // The side as it stands now: the starts below must not change whom the walk visits.
        std::vector<std::shared_ptr<Character>> side;
        list->forEach([&](const std::string&, const std::shared_ptr<Character>& actor) {
            if (actor && actor->type == role->type && actor->status != RoleConst::DIE) side.push_back(actor);
        });
        for (const auto& actor : side) {
            if (actor->status == RoleConst::DIE) continue;
            addBuffMc(buffResId, actor);
            if (actor->roleVO) startOverTime(actor, RoleConst::PLUS, percentOf(actor->roleVO->getMaxHp(), 2));
            buffHandle(actor);
        }
    }
    void endBuff(const std::shared_ptr<Character>& role) override { removeRoleBuff(role); }

private:
    void initBuffInfo() { readBuffTexts("ZhiLiaoBuff"); }
};
