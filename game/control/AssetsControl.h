#pragma once
// The flows from loading to a screen: the data files at start-up, the main menu with its
// pictures, and a battle with its pictures. Each prepares the spawn lists of the scene to
// come, has a scene preload fill the frame cache and enters its screen when all is loaded.
// A flow cannot be cancelled.

#include <memory>

class TroopVO;

class AssetsControl {
public:
    // Start-up chains started.
    inline static int xmlLoads = 0;

    // Starts the configuration chain; it continues by itself.
    static void loadGameXml();
    // The main menu, behind the loading screen, or behind the logo on the first run.
    static void loadGameMainRes();
    // The battle of that stage, behind the loading screen. The caller has made it the
    // current troop.
    static void loadGameFightRes(const std::shared_ptr<TroopVO>& troop);
};
