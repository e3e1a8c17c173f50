#pragma once
// A partner's smaller card under the head card: no experience bar, and the level is read
// from the profile each time the name line is printed.

#include "game/view/game/ui/HeroCard.h"

class PartnerView : public HeroCard {
    struct Token {};

public:
    static std::shared_ptr<PartnerView> create() { return std::make_shared<PartnerView>(Token{}); }
    explicit PartnerView(Token) {}

    // Builds the card for the unit; none builds nothing.
    void roleVO(std::shared_ptr<RoleVO> role);
    using HeroCard::roleVO;
    void setNameTxt() override;
};
