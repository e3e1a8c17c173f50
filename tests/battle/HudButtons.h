#pragma once
// The battle buttons of a HUD read back by ability, and put all to one state so that a
// check can tell whether a refresh came since.

#include "engine/conf/SkillConst.h"
#include "engine/ui/UIButton.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/SkillBtnItem.h"
#include "game/view/game/ui/UILayer.h"

struct HudButtons {
    bool attack, skill1, skill2, special, sprint;
};

inline HudButtons hudButtons(const UILayer& hud) {
    auto on = [&hud](int kind) { return hud.btnView->item(kind)->skillBtn()->isEnabled(); };
    return {on(SkillConst::SKILL_ATTACK), on(SkillConst::SKILL_EX1), on(SkillConst::SKILL_EX2),
            on(SkillConst::SKILL_SPL), on(SkillConst::SKILL_SPRINT)};
}

inline void setHudButtons(UILayer& hud, bool enabled) {
    for (int kind : {SkillConst::SKILL_ATTACK, SkillConst::SKILL_EX1, SkillConst::SKILL_EX2, SkillConst::SKILL_SPL,
                     SkillConst::SKILL_SPRINT})
        hud.btnView->item(kind)->skillBtn()->isEnabled(enabled);
}

inline bool allHudButtons(const UILayer& hud, bool enabled) {
    const HudButtons b = hudButtons(hud);
    for (bool on : {b.attack, b.skill1, b.skill2, b.special, b.sprint})
        if (on != enabled) return false;
    return true;
}
