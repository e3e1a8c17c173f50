#pragma once
// What the main hero's card and a partner's card share: a portrait in a frame, a name
// plate with the name and level, HP and MP bars and a row for buff icons. A card whose
// unit has no record stays empty and ignores every value. Cards take no touches.

#include "engine/iface/IView.h"
#include "platform/display/Container.h"

#include <memory>
#include <string>

class GameBar;
class RoleVO;
class UIImage;
class UILabel;

class HeroCard : public qv::Container, public IView {
public:
    // Sizes and places of one kind of card.
    struct Layout {
        double plateX, plateY, plateW, plateH;
        double portraitSize, portraitScale;
        double nameX, nameY;
        int barWidth;
        double hpX, hpY, mpY;
        double buffY;
    };

    void initInfo() override {}
    void createView() override {}
    void dispose() override {}

    void setHpBarValue(int value);
    void setMpBarValue(int value);
    // Reloads the portrait and re-prints the name line.
    void refView();
    virtual void setNameTxt();

    // The unit's name up to its first middle dot, then " lv." and the level.
    static std::string nameLine(const std::string& name, int level);

    const std::shared_ptr<RoleVO>& roleVO() const { return roleVO_; }
    int level() const { return level_; }
    const std::shared_ptr<UILabel>& nameTxt() const { return nameTxt_; }
    const std::shared_ptr<UIImage>& iconImg() const { return iconImg_; }

    std::shared_ptr<GameBar> hpBar;
    std::shared_ptr<GameBar> mpBar;
    std::shared_ptr<qv::Container> buffBox;

protected:
    HeroCard();
    // Builds the card for the unit; nothing for none. The bars start at the party's spawn
    // values for the hero's level.
    void build(std::shared_ptr<RoleVO> role, const Layout& layout);
    void setIconImg();
    void printName();

    std::shared_ptr<RoleVO> roleVO_;
    int level_ = 1;

private:
    std::shared_ptr<UIImage> iconImg_;
    std::shared_ptr<UILabel> nameTxt_;
};
