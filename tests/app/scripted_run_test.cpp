// A scripted first start of the game binary, run three times with one seed: twice as the
// checks run it (drawing only the frames a screenshot shows) and once drawing every
// frame. The --verbose trace and every picture are the same bytes each time: the game
// does not depend on chance beyond its seed, nor on whether a frame was drawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kScript = fs::path(QUORVANE_SOURCE_DIR) / "tests/scripts/first_start_into_battle.script";
const std::vector<std::string> kPictures = {"story.png", "battle.png", "end.png", "exit.png"};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the game in its own folder (the script names its pictures relative to it) and
// returns the exit code.
int runScripted(const fs::path& folder, const std::string& extra) {
    fs::create_directories(folder / "data");
    const std::string command = "cd '" + folder.string() + "' && '" + QUORVANE_BINARY_DIR +
                                "/quorvane' --headless --simulate --seed 7 --verbose --data-dir data --script '" +
                                kScript.string() + "' --screenshot exit.png " + extra + " >/dev/null 2>trace.txt";
    return std::system(command.c_str());
}

TEST(ScriptedRun, SameSeedGivesTheSameTraceAndPicturesWhetherOrNotEveryFrameIsDrawn) {
    const fs::path base = fs::temp_directory_path() / ("quorvane-scripted-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path first = base / "first", second = base / "second", drawn = base / "drawn";
    ASSERT_EQ(runScripted(first, ""), 0) << readFile(first / "trace.txt");
    ASSERT_EQ(runScripted(second, ""), 0) << readFile(second / "trace.txt");
    ASSERT_EQ(runScripted(drawn, "--draw-all"), 0) << readFile(drawn / "trace.txt");

    const std::string trace = readFile(first / "trace.txt");
    ASSERT_NE(trace.find("enter GameView"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("quorvane: "), std::string::npos) << trace;
    for (const fs::path& other : {second, drawn}) {
        EXPECT_EQ(readFile(other / "trace.txt"), trace) << other.filename();
        for (const std::string& picture : kPictures) {
            const std::string bytes = readFile(first / picture);
            EXPECT_FALSE(bytes.empty()) << picture << " was not written";
            EXPECT_TRUE(readFile(other / picture) == bytes) << picture << " differs in " << other.filename();
        }
    }
    // The screen at the end is the battle screen, not the story still fading.
    EXPECT_FALSE(readFile(first / "story.png") == readFile(first / "end.png"));
    fs::remove_all(base);
}

}  // namespace
