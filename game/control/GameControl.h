#pragma once
// The battle flow: the end of a scene (music, the final victory's slow motion, the
// scene-won talk), the walk-off into the next scene or the result window, restarting and
// leaving a stage and freeing its memory, the victory clean-up, the drops of defeated
// enemies, the partners' following in the main menu (GameControlFlow.cpp,
// GameControlClear.cpp); the settlement of a stage and the experience of the party
// (GameControlRewards.cpp); the floating numbers and texts over actors
// (GameControlNumbers.cpp).
//
// Every delay of the end of a scene is a one-shot call that is never cancelled: each tests
// the status it needs when it runs, and does nothing once a later scene has started or the
// battle has been left (FightControl::sceneSerial).

#include "engine/conf/PlayTypeConst.h"
#include "engine/utils/Point.h"

#include <memory>
#include <optional>
#include <string>

namespace qv {
class Container;
class DisplayObject;
}  // namespace qv
class Character;
class GameObject;

class GameControl {
public:
    static constexpr int POPUP_TEXT_RISE_FROM = 50;  // a text starts this far above the actor
    static constexpr int POPUP_TEXT_RISE = 150;
    static constexpr double POPUP_TEXT_ALPHA = 0.2;
    static constexpr int POPUP_ABOVE = 120;  // a number or buff name, inside the actor
    static constexpr int POPUP_GROW_MS = 400;
    static constexpr double POPUP_GROW_FROM = 0.2;
    static constexpr int POPUP_RISE = 100;
    static constexpr double POPUP_ALPHA = 0.1;
    static constexpr int SIGN_SPACING = 15;
    static constexpr int CRIT_SPACING = 25;
    static constexpr int PLAIN_SPACING = 10;
    static constexpr int CRIT_SIGN_DROP = 5;

    // --- the end of a scene and the chaining of scenes ---------------------------------
    static void gameOver();
    static void showGameOver();
    static void enterNextScene();
    static void enterScene();
    static void reStartGame();
    static void exitGame(const std::optional<std::string>& viewName = std::nullopt);
    static void clearGameMemory();
    static void clearHeros();
    static void clearItems();
    // Takes the actor's key out of the registry; the actor itself is left alone.
    static void clearCharacter(const std::shared_ptr<Character>& actor);
    static void npcsDie();
    static void addGameItem(Point point);
    static void partnerFollowHero();

    // --- rewards -------------------------------------------------------------------------
    static void setOverRewardInfo();
    static void setRoleExp(int amount);

    // --- floating numbers and texts --------------------------------------------------
    // A row of digit pictures, with the sign of the kind first, centred on the returned
    // container's origin.
    static std::shared_ptr<qv::Container> getNumberSprite(int kind, int value);
    // Flies the display up from the actor and removes it after `time` ms; then a
    // character may show its next text.
    static void doDisplayMove(const std::shared_ptr<qv::DisplayObject>& display,
                              const std::shared_ptr<GameObject>& actor, int time = 1000,
                              int kind = PlayTypeConst::POPUP_HP);
};
