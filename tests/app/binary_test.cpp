// Runs build/quorvane the way a user or a check would, headless and in simulated time.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    // Stays -1 when the command did not end by a normal exit, so it matches none of the codes the
    // tests expect.
    int exitCode = -1;
};

// The process id keeps test processes running side by side apart; a folder left by an earlier
// process with the same id is emptied first.
fs::path tempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("quorvane-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The arguments go through the shell as they are, so callers put paths in quotes. The folder of
// stderrFile must exist, because the shell opens that file before it starts the game.
RunResult runGame(const std::string& args, const fs::path& stderrFile) {
    const std::string command = std::string(QUORVANE_BINARY_DIR) + "/quorvane " + args + " >/dev/null 2>'" +
                                stderrFile.string() + "'";
    const int status = std::system(command.c_str());
    RunResult r;
    // std::system returns a wait status, not the exit code: the code has to be unpacked before it
    // can be compared with 1 or 2.
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    return r;
}

// How many distinct colours a picture has: a blank or single-colour frame has one or two.
std::size_t distinctColours(SDL_Surface* s) {
    // Converted first so that a pixel can be read as one 32-bit value whatever format the PNG was
    // loaded in.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    std::set<Uint32> colours;
    // Samples every fourth pixel both ways, 284 x 160 points of a 1136 x 640 frame, so the count
    // is a lower bound.
    for (int y = 0; y < argb->h; y += 4) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; x += 4) colours.insert(row[x]);
    }
    SDL_FreeSurface(argb);
    return colours.size();
}

TEST(Binary, HeadlessRunWritesAScreenshot) {
    const fs::path dir = tempDir("shot");
    const fs::path shot = dir / "shot.png";
    const RunResult r = runGame("--headless --simulate --data-dir '" + (dir / "data").string() +
                                    "' --run-for 3000 --screenshot '" + shot.string() + "'",
                                dir / "stderr.txt");
    // Stops here on a failed run, since there may be no picture to load; the folder with
    // stderr.txt then stays behind for a look.
    ASSERT_EQ(r.exitCode, 0);
    SDL_Surface* picture = IMG_Load(shot.string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1136);
    EXPECT_EQ(picture->h, 640);
    EXPECT_GT(distinctColours(picture), 16u) << "the frame looks blank";
    SDL_FreeSurface(picture);
    fs::remove_all(dir);
}

TEST(Binary, ExitCodesForBadInput) {
    const fs::path dir = tempDir("codes");
    // Code 2 stands for an option or script that cannot be read, code 1 for an assets folder that
    // does not exist.
    EXPECT_EQ(runGame("--no-such-option", dir / "e1.txt").exitCode, 2);
    EXPECT_EQ(runGame("--headless --simulate --assets '" + (dir / "missing").string() + "' --run-for 10",
                      dir / "e2.txt").exitCode, 1);
    const fs::path script = dir / "bad.script";
    { FILE* f = std::fopen(script.c_str(), "w"); std::fputs("at 10 tap 1 2\nat x quit\n", f); std::fclose(f); }
    // The script's first line is well formed; the second has "x" where the time belongs, and that
    // must refuse the whole run.
    EXPECT_EQ(runGame("--headless --simulate --data-dir '" + dir.string() + "' --script '" + script.string() + "'",
                      dir / "e3.txt").exitCode, 2);
    fs::remove_all(dir);
}

TEST(Binary, ScriptQuitEndsTheRun) {
    const fs::path dir = tempDir("quit");
    const fs::path script = dir / "quit.script";
    { FILE* f = std::fopen(script.c_str(), "w"); std::fputs("at 200 tap 568 320\nat 500 quit\n", f); std::fclose(f); }
    // No --run-for is given, so the script's quit at 500 is what has to end the run, with code 0.
    // The tap before it lands in the middle of the 1136 x 640 frame.
    EXPECT_EQ(runGame("--headless --simulate --data-dir '" + dir.string() + "' --script '" + script.string() + "'",
                      dir / "e.txt").exitCode, 0);
    fs::remove_all(dir);
}

}  // namespace
