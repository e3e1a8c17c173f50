#pragma once
// The attack, sprint, skill 1, skill 2 and special buttons of the main hero, in an arc at
// the bottom right, over a transparent pad that keeps touches between them off the field.

#include "engine/iface/IView.h"
#include "platform/display/Container.h"

#include <array>
#include <memory>

class Character;
class SkillBtnItem;

class BtnView : public qv::Container, public IView {
    struct Token {};

public:
    static std::shared_ptr<BtnView> create();
    explicit BtnView(Token) {}

    void initInfo() override {}
    void createView() override;
    void dispose() override {}

    // Enables the buttons from the main hero's ability flags; anyone else changes nothing.
    void checkGameBtnStat(const Character& role);
    // Starts the sweep of skill 1, skill 2 or the special; nothing for other kinds.
    void playerSkillCd(int kind);
    // New pictures from the profile's main hero (after a change of main hero).
    void reSkin();

    // The item of a skill kind; none outside 0 to 4.
    std::shared_ptr<SkillBtnItem> item(int kind) const;

private:
    std::array<std::shared_ptr<SkillBtnItem>, 5> items_;  // by skill kind
};
