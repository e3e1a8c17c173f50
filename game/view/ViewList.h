#pragma once
// The fourteen screens and windows of the game, in the order the screen manager registers
// them.

class ViewList {
public:
    // Fills ViewManager::views.
    static void install();
};
