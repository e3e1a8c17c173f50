/*
 * Shows the player's figures as ten text lines and an experience bar, and rewrites the lines with
 * the gain or loss an item would bring. The labels are made once in build, which ends with a plain
 * setHeroInfo; later calls only replace their text.
 */
#include "game/view/store/RoleInfoBox.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/ItemConst.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/ResourceUtil.h"
#include "game/model/UserInfo.h"
#include "game/view/common/ScreenText.h"
#include "game/view/game/ui/GameBar.h"

#include <string>

namespace {

using screen_text::caption;

}  // namespace

std::shared_ptr<RoleInfoBox> RoleInfoBox::create() {
    auto box = std::make_shared<RoleInfoBox>(Token{});
    box->build();
    return box;
}

void RoleInfoBox::build() {
    setMouseChildren(false);
    for (int i = 0; i < LINES; ++i) lines[i] = screen_text::label(*this, TEXT_SIZE, 0, LINE_STEP * i);
    const UserVO& user = *UserInfo::userVO;
    expBar = GameBar::create(user.getExp(), user.getNextLvExp(), 200, 16, FontInfoConfig::COLOR_BLOOD_EXP, "", false);
    // Sits beside the second line, at y 40, which holds a caption and no figure.
    expBar->setPosition(70, 46);
    addChild(expBar);
    setHeroInfo();
}

void RoleInfoBox::setHeroInfo(const std::optional<EquipAttrVO>& change) {
    const UserVO& user = *UserInfo::userVO;
    struct Line {
        std::string plain;
        int delta;        // the change shown; 0 for none
        bool percent;     // "%" after the figure and the change
        bool blankOnly;   // a consumable's HP and MP: the blank, no change
    };
    const bool consumable = change && change->type == ItemConst::TYPE_ITEM;
    const EquipAttrVO none;
    // Without a change, c refers to the local blank record, so the table needs no null checks.
    const EquipAttrVO& c = change ? *change : none;
    // Row order is screen order: row i is written to lines[i], so a new row also needs LINES
    // raised.
    const Line table[LINES] = {
        {caption("TXT_LV") + std::to_string(user.getLv()), 0, false, false},
        {caption("TXT_EXP"), 0, false, false},
        {caption("TXT_HP") + std::to_string(user.getHp()), consumable ? 0 : c.hp, false, consumable && c.hp != 0},
        {caption("TXT_MP") + std::to_string(user.getMp()), consumable ? 0 : c.mp, false, consumable && c.mp != 0},
        {caption("TXT_ATK") + std::to_string(user.getAtk()), c.atk, false, false},
        {caption("TXT_DEF") + std::to_string(user.getDef()), c.def, false, false},
        {caption("TXT_SPEED") + std::to_string(user.getSpeed()), c.speed, false, false},
        {caption("TXT_DGE") + std::to_string(user.getDge()) + "%", c.dge, true, false},
        {caption("TXT_CRK") + std::to_string(user.getCrk()) + "%", c.crk, true, false},
        {caption("TXT_HP_STEAL") + std::to_string(user.getHpSteal()), c.hpSteal, false, false},
    };
    for (int i = 0; i < LINES; ++i) {
        const Line& line = table[i];
        // The plain text goes in first, which wipes a change left from the item shown before.
        lines[i]->setTextContent(line.plain);
        if (line.blankOnly) {
            lines[i]->sethtmlText(screen_text::styledLine(line.plain + " ", "", 0x00FF00, TEXT_SIZE));
        } else if (line.delta != 0) {
            const bool gain = line.delta > 0;
            // The minus sign comes from to_string, so only a gain needs its sign added: 5 with
            // percent gives "+5%" in green, -5 gives "-5%" in red.
            const std::string shown = (gain ? "+" : "") + std::to_string(line.delta) + (line.percent ? "%" : "");
            lines[i]->sethtmlText(screen_text::styledLine(line.plain + " ", shown, gain ? 0x00FF00 : 0xFF0000, TEXT_SIZE));
        }
    }
}
