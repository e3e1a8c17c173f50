#pragma once
// The card of the hero chosen on the hero screen: portrait, level, name, experience,
// arms, race and figures with the part the level adds, and the two buttons that make an
// unlocked hero the main hero or take him into the party. Every change is saved at once.

#include "platform/display/Container.h"

#include <memory>

namespace qv {
class Event;
}
class GameBar;
class RoleVO;
class UIButton;
class UIImage;
class UILabel;

class HeroInfoBox : public qv::Container {
    struct Token {};

public:
    static constexpr int MAX_PARTNERS = 2;

    static std::shared_ptr<HeroInfoBox> create();
    explicit HeroInfoBox(Token) {}

    int roleId = 0;
    const std::shared_ptr<RoleVO>& roleVO() const { return roleVO_; }
    // A record also sets roleId and fills the card.
    void roleVO(std::shared_ptr<RoleVO> role);
    void setHeroInfo();
    void onClick(qv::Event& event);

    std::shared_ptr<UIImage> iconImg;
    std::shared_ptr<UILabel> lvTxt, nameTxt, expTxt, armsTxt, raceTxt;
    std::shared_ptr<UILabel> hpTxt, mpTxt, atkTxt, defTxt, speedTxt, dgeTxt, crkTxt;
    std::shared_ptr<GameBar> expBar;
    std::shared_ptr<UIButton> mainHeroBtn, partnerBtn;

private:
    void build();
    void setButtons();

    std::shared_ptr<RoleVO> roleVO_;
};
