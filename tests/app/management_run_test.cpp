// The management screens as the built game plays them, once per language, from the menus
// profile: tests/scripts/management_walk.txt run headless in its own folder (its pictures
// land there), its trace checked for the lines in order, then the saved profile.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string instead of an error, so a missing trace shows
// up as the first expected line not being found.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parameter is the language code handed to --lang and worked into the folder name.
class ManagementRun : public ::testing::TestWithParam<const char*> {};

// What the walk changes is checked twice: as events in the trace while the game runs, then as
// values in the profile file it leaves behind.
TEST_P(ManagementRun, TheHeroScreenTheStoreAndTheBottleWindowChangeTheSavedProfile) {
    const std::string lang = GetParam();
    const fs::path folder = fs::temp_directory_path() / ("quorvane-mgmt-" + lang + "-" + std::to_string(::getpid()));
    // The process id can come round again, and copy_file throws when its target exists, so
    // leftovers are cleared before the profile is put in place.
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const fs::path source = QUORVANE_SOURCE_DIR;
    fs::copy_file(source / "tests/app/fixtures/menus_profile.json", folder / "data/zuqArchive.json");
    // The cd comes first because the data folder, the trace and the pictures are all named
    // relative to the run's folder. The trace is the game's standard error; its standard output is
    // dropped.
    const std::string command = "cd '" + folder.string() + "' && '" + QUORVANE_BINARY_DIR +
                                "/quorvane' --headless --simulate --seed 1 --verbose --lang " + lang +
                                " --data-dir data --script '" + (source / "tests/scripts/management_walk.txt").string() +
                                "' >/dev/null 2>trace.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string trace = readFile(folder / "trace.txt");

    // Each after the one before it (other lines may come between); the pour's figures are
    // those of the main hero after a bottle.
    const std::vector<std::string> inOrder{
        "profile loaded", "enter MainView", "show LevelsWin", "close LevelsWin", "enter HeroView",
        "skill 11000030 41010001 level 2", "profile saved", "hero 11000008 joins the party", "profile saved",
        "hero 11000011 bought", "profile saved", "show UIAlert", "profile saved", "close UIAlert", "show StoreWin",
        "status PAUSE", "buy 20100011", "profile saved", "show HeroUseItemView", "pour 11000030",
        "poured 11000030 level 9 exp 310", "use 25500007", "profile saved", "close HeroUseItemView",
        "close StoreWin", "status END", "enter LoadingView", "profile loaded", "enter MainView", "show SettingWin",
        "close SettingWin", "enter HeroView"};
    std::size_t at = 0;
    for (const std::string& words : inOrder) {
        // The leading "] " and the closing newline tie the words to everything after a line's time
        // stamp, so "level 2" cannot match "level 20". The next search starts at this match, not
        // behind it: two equal neighbours in the list would be met by one line, so equal entries
        // such as "profile saved" need another between them.
        at = trace.find("] " + words + "\n", at);
        ASSERT_NE(at, std::string::npos) << words << " missing or out of order:\n" << trace;
    }
    EXPECT_EQ(trace.find("quorvane:"), std::string::npos) << trace;
    for (const char* picture : {"mgmt_hero.png", "mgmt_hero_upgraded.png", "mgmt_hero_locked_slot.png",
                                "mgmt_hero_locked_hero.png", "mgmt_not_play.png", "mgmt_store.png",
                                "mgmt_store_bought.png", "mgmt_store_wand.png", "mgmt_bottle_before.png",
                                "mgmt_bottle_after.png", "mgmt_hero_language.png"})
        EXPECT_TRUE(fs::exists(folder / picture)) << picture;

    const auto saved = nlohmann::json::parse(readFile(folder / "data/zuqArchive.json"));
    const auto& user = saved["userVO"];
    // The balance left is 12850.
    EXPECT_EQ(user["gold"], 50000 - 150 - 36000 - 1000);
    // The key is the hero's id followed directly by the skill's, the two numbers of the trace's
    // skill line: 11000030 and 41010001.
    EXPECT_EQ(user["skillLevelSet"]["1100003041010001"], 2);
    EXPECT_TRUE(user["unlockHeros"].contains("11000011"));
    std::vector<std::string> partners;
    // The JSON object hands out its keys sorted, so the comparison does not depend on the order in
    // which the heroes joined. The bought hero 11000011 is unlocked but must not appear here.
    for (const auto& [key, value] : user["partnerHeros"].items()) partners.push_back(key);
    EXPECT_EQ(partners, (std::vector<std::string>{"11000002", "11000008"}));
    EXPECT_EQ(user["equipSword"], 20100011);
    EXPECT_TRUE(saved["buyEquipList"].contains("20100011"));
    const struct {
        const char* key;
        int value;
    } bonuses[] = {{"hp", 0}, {"mp", 10}, {"speed", 3}, {"atk", 10}, {"def", 0}, {"dge", 0}, {"crk", 1}, {"hpSteal", 0}};
    // The zeros are checked too, so a bonus landing on the wrong attribute fails.
    for (const auto& b : bonuses) EXPECT_EQ(user[b.key], b.value) << b.key;
    EXPECT_EQ(user["expBottle"]["num"], 2);
    // Level and experience must equal the figures of the "poured" line in the trace.
    EXPECT_EQ(user["herosInfoSet"]["11000030"]["lv"], 9);
    EXPECT_EQ(user["herosInfoSet"]["11000030"]["exp"], 310);
    // After a failure the folder stays, with its trace, pictures and profile to look into.
    if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Languages, ManagementRun, ::testing::Values("en", "zh", "tw"));

}  // namespace
