#pragma once
// One cell of the hero screen's list: portrait, status, name, level, arms and race, a
// hit area over the whole cell and the yellow selection frame. A press selects the hero
// at once, so a drag of the list that starts on a cell selects it too.

#include "platform/display/Container.h"

#include <memory>
#include <string>

namespace qv {
class Shape;
}
class RoleVO;
class UIImage;
class UILabel;

class HeroItem : public qv::Container {
    struct Token {};

public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 102;
    static constexpr double STEP_X = 204;
    static constexpr double STEP_Y = 130;
    static constexpr std::uint32_t LOCK_TINT = 0x706C6C;
    static constexpr double LOCK_TINT_AMOUNT = 0.5;

    static std::shared_ptr<HeroItem> create();
    explicit HeroItem(Token) {}

    const std::shared_ptr<RoleVO>& roleVO() const { return roleVO_; }
    // Set once per cell: loads the portrait, listens for presses and builds the labels.
    void roleVO(std::shared_ptr<RoleVO> role);
    void setHeroTxt();
    // Frames this cell alone among the cells of its holder.
    void selItem();
    void hideSelBox();
    bool isSelected() const;

    // The unit name up to its first middle dot.
    static std::string shortName(const std::string& name);

    std::shared_ptr<UIImage> iconImg;
    std::shared_ptr<UILabel> statusTxt, nameTxt, levelTxt, armsTxt, raceTxt;
    std::shared_ptr<qv::Shape> selBox;

private:
    void addHeroTxt();
    void onPress();

    std::shared_ptr<RoleVO> roleVO_;
};
