#pragma once
// Prepares the main menu: loads the save, picks the current stage and builds the spawn list
// of the party that walks in on the menu's live scene. Also gives the pictures of a hero's
// four skill buttons.

#include "game/model/record/RoleLoadVO.h"

#include <memory>
#include <vector>

class ImgLoader;

class MainControl {
public:
    static constexpr int HERO_START_X = 500;
    static constexpr int HERO_START_Y = 400;
    static constexpr int HERO_ROW_GAP = 40;
    static constexpr const char* ATTACK_BUTTON = "assets/resource/ui/button/attack.png";
    static constexpr const char* ATTACK_BUTTON_UI = "assets/resource/ui/button/attack_ui.png";

    // The main menu's party in party order, the main hero first.
    inline static std::vector<std::shared_ptr<RoleLoadVO>> playerRoleList;

    static void initLoadInfo();
    // Loaders of the skill-button pictures in the order attack, first extra, second extra,
    // special; none for a slot without a skill record. The hero screen asks for its variant.
    static std::vector<std::shared_ptr<ImgLoader>> getIconArr(int roleId, bool heroScreen = false);
};
