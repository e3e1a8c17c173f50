#pragma once
// What the battle windows ask of the battle screen and the battle flow, in one place, so
// the windows stay the same while the flow and the HUD take shape behind it.

class BattleLink {
public:
    // Shows or hides the battle screen's HUD layer, when there is one.
    static void showHud(bool shown);
    // The end of a scene once its won-scene talk has been read: the walk-off or the result.
    static void showGameOver();
    // Scene 1 of the stage set up again with a fresh reward record.
    static void reStartGame();
    // The battle released, the status END.
    static void exitGame();
    // The loading screen, then the main menu.
    static void loadGameMainRes();
};
