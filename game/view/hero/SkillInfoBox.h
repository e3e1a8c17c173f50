#pragma once
// The hero screen's skill panel: the four skill buttons with their levels, the details of
// the chosen slot, its buff and debuff, and the cost with the upgrade or unlock button and
// the store button.

#include "platform/display/Container.h"

#include <array>
#include <memory>

namespace qv {
class Event;
class Shape;
}
class GoldItem;
class RoleVO;
class UIButton;
class UIImage;
class UILabel;

class SkillInfoBox : public qv::Container {
    struct Token {};

public:
    static constexpr int SLOTS = 4;
    static constexpr double BUTTON_STEP = 100;
    static constexpr double BUTTON_Y = 44;
    static constexpr double DESC_WIDTH = 360;
    static constexpr std::uint32_t LOCK_TINT = 0x706C6C;
    static constexpr double LOCK_TINT_AMOUNT = 0.8;

    static std::shared_ptr<SkillInfoBox> create();
    explicit SkillInfoBox(Token) {}

    const std::shared_ptr<RoleVO>& roleVO() const { return roleVO_; }
    // Builds the panel the first time, re-skins the buttons afterwards, then shows the
    // attack slot.
    void roleVO(std::shared_ptr<RoleVO> role);
    int currSkillId = 0;
    // The slot shown last.
    int currSlot = 0;

    void createView();
    void refView();
    void setSkillInfo(int slot);
    void onClick(qv::Event& event);

    std::array<std::shared_ptr<UIButton>, SLOTS> skillBtns;
    std::array<std::shared_ptr<UILabel>, SLOTS> skillLvTxts;
    std::shared_ptr<qv::Shape> selRing;
    std::shared_ptr<UILabel> nameTxt, skillLvTxt, unlockLvTxt, effectTypeTxt, distTxt, cdTxt, mpTxt, damageTxt,
        modeTxt, buffTxt, debuffTxt, buffDescTxt, debuffDescTxt;
    std::shared_ptr<UIImage> buffIcon, debuffIcon;
    std::shared_ptr<GoldItem> costGold;
    std::shared_ptr<UIButton> upgradeBtn, unlockBtn, storeBtn;

private:
    // A buff line with its icon and description; both cleared for no buff.
    void showBuff(int buffId, const char* prefix, UILabel& line, UIImage& icon, UILabel& desc);
    void clearDetails();
    std::shared_ptr<UIButton> button(const char* name, const char* key, bool small, double x, double y);

    std::shared_ptr<RoleVO> roleVO_;
    bool built_ = false;
};
