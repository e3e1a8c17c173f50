// The menus as the built game plays them, in each language: the scripts of tests/scripts
// run headless in simulated time, each in a folder of its own, with the menus profile
// saved unless a case starts afresh. Each run's trace must hold its lines in order (others
// may come between) and each picture it took must show something.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QUORVANE_SOURCE_DIR;
// Built from kSource, so it has to stay below it: constants of one file are initialised in the
// order they are written.
const fs::path kScripts = kSource / "tests/scripts";

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What one start of the game left behind. The exit code stays -1 when the process did not exit by
// itself, for instance when a signal ended it, so a check for 0 fails then as well.
struct GameRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // the trace, each line as written
    // The same trace in one piece, for searches that ignore line borders and for failure messages.
    std::string text;
};

// A step of the expected lines: one line, or lines that may come in any order.
using Step = std::vector<std::string>;

// Whether every step comes after the one before it. A line matches with its time ("[14000]
// enter GameView") or, given without one, whatever its time.
::testing::AssertionResult inOrder(const GameRun& run, const std::vector<Step>& steps) {
    // For the line "[14000] enter GameView" the "] " is found at 6, so the text from 8 on is
    // compared with the wanted words. The whole remainder must be equal; a part of it is not
    // enough. Wanted words must not be empty, as their first character is read.
    const auto matches = [](const std::string& line, const std::string& want) {
        if (line == want) return true;
        const std::size_t words = line.find("] ");
        // A line without a time, such as one starting with "quorvane:", can only match through the
        // full comparison above.
        return want.front() != '[' && line.front() == '[' && words != std::string::npos && line.substr(words + 2) == want;
    };
    std::size_t from = 0;
    for (const Step& step : steps) {
        // Each line of a step is searched from the same start, and the next step begins behind the
        // furthest match. With from at 10 and matches at 12, 10 and 11, last ends at 13. Equal
        // lines within one step would be met by a single trace line, so repeats belong in steps of
        // their own.
        std::size_t last = from;
        for (const std::string& want : step) {
            std::size_t at = from;
            while (at < run.lines.size() && !matches(run.lines[at], want)) ++at;
            if (at == run.lines.size())
                return ::testing::AssertionFailure() << "no \"" << want << "\" after line " << from << " of:\n" << run.text;
            last = std::max(last, at + 1);
        }
        from = last;
    }
    return ::testing::AssertionSuccess();
}

std::size_t distinctColours(SDL_Surface* s) {
    // Converting first gives four bytes per pixel whatever the picture's format, which the Uint32
    // reads below rely on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    std::set<Uint32> colours;
    // Every fourth pixel of every fourth row is looked at, a sixteenth of the picture, so the
    // result is a sample and may be lower than the true number of colours.
    for (int y = 0; y < argb->h; y += 4) {
        // The pitch counts bytes and may include padding, so the row is found by byte offset
        // before the cast to pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; x += 4) colours.insert(row[x]);
    }
    SDL_FreeSurface(argb);
    return colours.size();
}

::testing::AssertionResult showsSomething(const fs::path& picture) {
    SDL_Surface* surface = IMG_Load(picture.c_str());
    // A file that exists but cannot be decoded ends here too.
    if (!surface) return ::testing::AssertionFailure() << picture.filename() << " was not written";
    const std::size_t colours = distinctColours(surface);
    SDL_FreeSurface(surface);
    // Sixteen sampled colours still count as blank; seventeen pass.
    if (colours <= 16) return ::testing::AssertionFailure() << picture.filename() << " looks blank";
    return ::testing::AssertionSuccess();
}

// The test framework builds a new object for each case and language, so no case sees the profile
// or pictures of another.
class MenusRun : public ::testing::TestWithParam<const char*> {
protected:
    MenusRun() {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string safe;
        // A parameterised test's name ends in a slash and an index, which would be read as a
        // subfolder; "/0" becomes "-0". The index keeps the languages apart. The cast is needed
        // because isalnum is undefined for negative characters.
        for (char c : name) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
        folder = fs::temp_directory_path() / ("quorvane-menus-" + safe + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    ~MenusRun() override {
        // A failed case leaves its folder behind with the trace and pictures.
        if (!HasFailure()) fs::remove_all(folder);
    }

    std::string lang() const { return GetParam(); }
    // Call it once at most and before the first play: copy_file throws if the profile is already
    // there. Without it the data folder is empty and the game makes a first start.
    void saveProfile() { fs::copy_file(kSource / "tests/app/fixtures/menus_profile.json", folder / "data/zuqArchive.json"); }

    // The game started in the run's folder with the common options and these.
    GameRun play(const std::string& extra) {
        // The folder is not cleared between calls, so a second play in one case continues from the
        // profile the first one saved, while trace.txt is written anew. The extra options go in
        // unquoted, so one string can carry several.
        const std::string command = "cd '" + folder.string() + "' && '" + QUORVANE_BINARY_DIR +
                                    "/quorvane' --headless --simulate --seed 1 --verbose --lang " + lang() +
                                    " --data-dir data " + extra + " >/dev/null 2>trace.txt";
        const int status = std::system(command.c_str());
        GameRun run;
        // system returns a wait status, not the exit code, so it has to be unpacked.
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        run.text = readFile(folder / "trace.txt");
        std::istringstream in(run.text);
        // getline drops the newline, so the expected lines are written without one.
        for (std::string line; std::getline(in, line);) run.lines.push_back(line);
        return run;
    }
    GameRun playScript(const std::string& script, const std::string& extra = "") {
        return play("--script '" + (kScripts / script).string() + "' " + extra);
    }
    // A copy of the built assets in the run's folder, to damage.
    fs::path copyAssets() {
        const fs::path assets = folder / "assets";
        // The copy must be recursive, as the languages keep their files in subfolders. The game
        // only uses it when the run is given "--assets assets".
        fs::copy(fs::path(QUORVANE_BINARY_DIR) / "assets", assets, fs::copy_options::recursive);
        return assets;
    }
    static void replaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = readFile(file);
        const std::size_t at = text.find(from);
        // Without this check a change in the data file's wording would leave the copy undamaged
        // and the case would test nothing. ASSERT needs a void function and leaves only this
        // helper, not the calling test.
        ASSERT_NE(at, std::string::npos) << from;
        // Only the first occurrence is replaced.
        text.replace(at, from.size(), to);
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path folder;
};

// The language cycle from `first`: the next three codes.
std::vector<std::string> cycleFrom(const std::string& first) {
    // The order is the one in which the settings window steps through the languages. `first` must
    // be one of these codes, or the search below would run past the end. For "zh" the result is
    // "tw", "en", "zh".
    const std::vector<std::string> codes{"en", "zh", "tw"};
    std::size_t at = 0;
    while (codes[at] != first) ++at;
    return {codes[(at + 1) % 3], codes[(at + 2) % 3], codes[at]};
}

TEST_P(MenusRun, TheWalkThroughEveryMenuAndBack) {
    saveProfile();
    const GameRun run = playScript("menus_walk.txt");
    ASSERT_EQ(run.exitCode, 0) << run.text;
    // The weather is the snowfield's: stage 16 lies there.
    std::vector<Step> steps{{"profile loaded"}, {"enter MainView"}, {"weather SNOW"}, {"status END"},
                            {"spawn 1110000300"}, {"spawn 1110000021"},
                            // the chooser
                            {"show LevelsWin"}, {"frame rate 60"}, {"page 2/2"}, {"page 1/2"}, {"mode hard"},
                            {"page 1/2"}, {"mode normal"}, {"page 2/2"}, {"frame rate 50"}, {"close LevelsWin"},
                            // the hero screen and back, the store and back
                            {"enter HeroView"}, {"enter LoadingView"}, {"profile loaded"}, {"enter MainView"},
                            {"show StoreWin"}, {"status PAUSE"}, {"close StoreWin"}, {"status END"},
                            // the settings
                            {"show SettingWin"}, {"music off"}, {"music on"}, {"sound effects off"},
                            {"sound effects on"}};
    // Three changes bring the game back to the language it started in. Each must reload that
    // language's three files, in whatever order, before the next change is logged.
    for (const std::string& code : cycleFrom(lang())) {
        steps.push_back({"language " + code});
        Step loads;
        for (const char* file : {"unit.xml", "item.xml", "plots.xml"}) loads.push_back("load assets/" + code + "/conf/" + file);
        steps.push_back(loads);
    }
    for (const char* line : {"close SettingWin", "show AboutWin", "close AboutWin", "show SettingWin", "show UIAlert",
                             "close UIAlert", "close SettingWin"})
        steps.push_back({line});
    // Not fatal, so the pictures are still checked when a line is missing.
    EXPECT_TRUE(inOrder(run, steps));
    EXPECT_EQ(run.text.find("quorvane:"), std::string::npos) << run.text;
    for (const char* picture : {"menus_main.png", "menus_chooser_page2.png", "menus_chooser_page1.png",
                                "menus_chooser_hard.png", "menus_settings_1.png", "menus_settings_2.png",
                                "menus_settings_3.png", "menus_credits.png", "menus_reset_box.png"})
        EXPECT_TRUE(showsSomething(folder / picture));
}

TEST_P(MenusRun, TheFirstCellOfTheOpeningPageStartsItsStage) {
    saveProfile();
    const GameRun run = playScript("menus_battle_entry.txt");
    ASSERT_EQ(run.exitCode, 0) << run.text;
    // The chooser must open on its second page with this profile; the stage is then entered
    // through the loading screen.
    EXPECT_TRUE(inOrder(run, {{"show LevelsWin"}, {"page 2/2"}, {"stage 16"}, {"frame rate 50"}, {"close LevelsWin"},
                              {"enter LoadingView"}, {"enter GameView"}}));
}

TEST_P(MenusRun, AConfirmedResetStartsANewProfileWhoseNextStartTellsTheStory) {
    saveProfile();
    const GameRun run = playScript("menus_reset.txt");
    ASSERT_EQ(run.exitCode, 0) << run.text;
    EXPECT_TRUE(inOrder(run, {{"show UIAlert"}, {"close UIAlert"}, {"profile reset"}, {"close SettingWin"},
                              {"enter LoadingView"}, {"profile new"}, {"enter MainView"}, {"show LevelsWin"},
                              {"page 1/2"}}));
    // A second process in the same folder: it finds only what the reset run saved, which shows
    // that the reset reached the disk and not just the running game.
    const GameRun again = play("--run-for 500");
    ASSERT_EQ(again.exitCode, 0) << again.text;
    EXPECT_TRUE(inOrder(again, {{"enter PlotView"}}));
}

TEST_P(MenusRun, TheStoryOfAFirstStartEndsInStageOneFourteenSecondsLater) {
    const GameRun run = playScript("menus_story.txt");
    ASSERT_EQ(run.exitCode, 0) << run.text;
    // Simulated time makes the stamps exact, so the two lines are expected at 14000 sharp, with
    // the loading screen taking no time of its own.
    EXPECT_TRUE(inOrder(run, {{"enter PlotView"}, {"[14000] enter LoadingView"}, {"[14000] enter GameView"}}));
    EXPECT_TRUE(showsSomething(folder / "menus_story.png"));
}

TEST_P(MenusRun, AStageFileThatDoesNotParseHoldsStartUpOnTheLogo) {
    const fs::path assets = copyAssets();
    // The text breaks off inside a tag, so the file can be opened but not parsed.
    std::ofstream(assets / "conf/levels.xml", std::ios::binary) << "<Troops>\n  <Troop id=\"1\"\n";
    const GameRun run = playScript("menus_logo.txt", "--assets assets");
    // The run still has to end normally: bad data keeps the game on its first screen and does not
    // make it exit with an error.
    ASSERT_EQ(run.exitCode, 0) << run.text;
    EXPECT_TRUE(inOrder(run, {{"enter InitView"}}));
    // The message names the path as given by --assets, relative to the run's folder.
    EXPECT_NE(run.text.find("quorvane: data file assets/conf/levels.xml"), std::string::npos) << run.text;
    EXPECT_EQ(run.text.find("enter PlotView"), std::string::npos) << run.text;
    EXPECT_TRUE(showsSomething(folder / "menus_logo.png"));
}

TEST_P(MenusRun, ABattleLoadWithoutAStageStaysOnTheLoadingScreen) {
    const fs::path assets = copyAssets();
    // The file still parses, unlike in the case above, but no stage answers to id 1 when the story
    // ends. The space after the quote keeps the match to the whole id attribute.
    replaceInFile(assets / "conf/levels.xml", "<Troop id=\"1\" ", "<Troop id=\"100\" ");
    const GameRun run = playScript("menus_loading.txt", "--assets assets");
    ASSERT_EQ(run.exitCode, 0) << run.text;
    EXPECT_TRUE(inOrder(run, {{"enter PlotView"}, {"enter LoadingView"},
                              {"quorvane: battle load without a stage: the data has no such stage"}}));
    EXPECT_EQ(run.text.find("enter GameView"), std::string::npos) << run.text;
    EXPECT_TRUE(showsSomething(folder / "menus_loading.png"));
}

INSTANTIATE_TEST_SUITE_P(Languages, MenusRun, ::testing::Values("en", "zh", "tw"));

// Kept outside the parameterised cases because it needs the pictures of all three languages side
// by side.
TEST(MenusRunLanguages, TheMainMenuOfEachLanguageLooksDifferent) {
    const fs::path base = fs::temp_directory_path() / ("quorvane-menus-languages-" + std::to_string(::getpid()));
    fs::remove_all(base);
    std::vector<std::string> pictures;
    for (const char* lang : {"en", "zh", "tw"}) {
        const fs::path folder = base / lang;
        fs::create_directories(folder / "data");
        fs::copy_file(kSource / "tests/app/fixtures/menus_profile.json", folder / "data/zuqArchive.json");
        const std::string command = "cd '" + folder.string() + "' && '" + QUORVANE_BINARY_DIR +
                                    "/quorvane' --headless --simulate --seed 1 --verbose --lang " + lang +
                                    " --data-dir data --run-for 3000 --screenshot menu.png >/dev/null 2>trace.txt";
        // A fatal check here or below returns before the clean-up at the end, so the folders stay
        // for a look.
        ASSERT_EQ(std::system(command.c_str()), 0) << lang;
        ASSERT_TRUE(showsSomething(folder / "menu.png")) << lang;
        pictures.push_back(readFile(folder / "menu.png"));
    }
    // The files are compared byte by byte. All three pairs are needed: two languages could share a
    // picture while both differ from the third.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], pictures[2]);
    EXPECT_NE(pictures[1], pictures[2]);
    fs::remove_all(base);
}

}  // namespace
