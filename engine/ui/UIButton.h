#pragma once
// A skinned button of three kinds: a plain button that calls back at the release, a tab
// that calls back at the press, and a game button that grows while pressed and never
// changes its skin or makes a sound. A game button with a skill slot calls back at the
// press with the main hero and the slot instead of the event.
//
// Input is registered through EventManager, so a button stops answering for good once
// it has left the display tree; screens make new buttons each time they build.

#include "engine/utils/Point.h"
#include "platform/display/Container.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {
class Event;
}
class Hero;  // the battle's hero; buttons only pass it on
class UILabel;

class UIButton : public qv::Container {
    struct Token {};

public:
    static constexpr int TYPE_BTN = 0;
    static constexpr int TYPE_GAME = 1;
    static constexpr int TYPE_TAB = 2;

    using Skins = std::vector<std::shared_ptr<qv::DisplayObject>>;
    using ClickCallback = std::function<void(qv::Event&)>;
    using SkillCallback = std::function<void(const std::shared_ptr<Hero>&, int)>;

    // Where a skill button finds the main hero at the moment of a press; the battle sets
    // it. Without it (or outside a battle) skill buttons pass no hero.
    inline static std::function<std::shared_ptr<Hero>()> mainHeroSource;

    static std::shared_ptr<UIButton> create(Skins skins, ClickCallback callback);
    static std::shared_ptr<UIButton> create(Skins skins, SkillCallback callback);
    UIButton(Token, Skins skins, ClickCallback click, SkillCallback skill);

    int btnType() const { return btnType_; }
    void btnType(int type);
    int skillType() const { return skillType_; }
    void skillType(int slot) { skillType_ = slot; }
    bool isEnabled() const { return isEnabled_; }
    void isEnabled(bool enabled);

    // A caption centred on the skin; bold unless told false.
    void setTxtLabel(const std::string& text, int size = 12, std::uint32_t color = 0xFFFFFF,
                     std::optional<bool> bold = std::nullopt);
    // Selects this tab in its row: the others come back, this one stays pressed and inert.
    void resetTabSelect();
    // A new skin list (none leaves the holder empty at the next skin change).
    void resetSkins(std::optional<Skins> skins);
    void addSelBox() {}
    // Forgets the skins; clearing a subtree calls it on every button inside, once the hook
    // is installed (DisposeHooks::install).
    void dispose() { skins_.reset(); }
    static void installDisposeHook();

    const std::shared_ptr<qv::Container>& skinSp() const { return skinSp_; }
    const std::shared_ptr<UILabel>& txtLalel() const { return txtLalel_; }
    Point btnSize() const { return btnSize_; }

private:
    void listen();
    void onPress(qv::Event& event);
    void onOut(qv::Event& event);
    void onRelease(qv::Event& event);
    void showSkin(std::size_t index);
    bool isSkillButton() const { return btnType_ == TYPE_GAME && skillType_ != -1; }

    std::optional<Skins> skins_;
    ClickCallback click_;
    SkillCallback skill_;
    std::shared_ptr<qv::Container> skinSp_;
    std::shared_ptr<UILabel> txtLalel_;
    std::shared_ptr<qv::DisplayObject> shownSkin_;
    int btnType_ = TYPE_BTN;
    int skillType_ = 0;
    bool isEnabled_ = true;
    Point btnSize_{0, 0};
};
