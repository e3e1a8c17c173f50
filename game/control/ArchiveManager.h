#pragma once
// The only reader and writer of the local store "zuqArchive": seven named values written
// whole after every change the rules make, read back at each main-menu load.
//
// Saving goes through the store's atomic write: a save that fails leaves the stored file
// as it was, puts the store's values back to what was last written, keeps the state in
// memory and writes a diagnostic. Loading trusts nothing it reads (see ProfileFormat).

class ArchiveManager {
public:
    static constexpr const char* LEVEL_OPEN_ID = "levelOpenId";
    static constexpr const char* HARD_LEVEL_OPEN_ID = "hardLevelOpenId";
    static constexpr const char* LEVEL_STAT_SET = "levelStatSet";
    static constexpr const char* HARD_LEVEL_STAT_SET = "hardLevelStatSet";
    static constexpr const char* ITEM_STAT_SET = "itemStatSet";
    static constexpr const char* USER_VO = "userVO";
    static constexpr const char* BUY_EQUIP_LIST = "buyEquipList";

    // Writes the seven values at once. False when the write failed.
    static bool saveArchive();
    // Reads them back into the game state and the profile when the store holds data;
    // in every case then copies the current mode's results into the stage records.
    static void loadArchive();
    // The reset of a saved game; nothing at all when the store is empty.
    static void delArchive();
    static bool checkHasArchive();
};
