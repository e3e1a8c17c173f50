#pragma once
// The main hero's card in the top-left corner: the shared card with an experience bar.

#include "game/view/game/ui/HeroCard.h"

class HeadView : public HeroCard {
    struct Token {};

public:
    // Built from the profile's main hero.
    static std::shared_ptr<HeadView> create();
    explicit HeadView(Token) {}

    // The experience within the level over the level's threshold; re-prints the name.
    void setExpBarValue(int exp, int total, int level);

    std::shared_ptr<GameBar> expBar;
};
