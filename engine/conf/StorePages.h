#pragma once
// The game's page in the shop of each store build and edition, opened by the main menu's
// rating button. They are build settings (QUORVANE_STORE_PAGE_*, see the README).

#include <string>

class StorePages {
public:
    // os: 1 iOS, 2 Android, 3 Amazon; releaseType: 1 free, 2 full. Empty for any other pair.
    static std::string page(int os, int releaseType);
};
